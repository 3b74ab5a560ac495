// Debian's Chromium, headless, for the browser tests and the README's screenshot. playwright-core
// drives it; it gives each launch a fresh profile of its own.
import { chromium } from 'playwright-core';

const executablePath = process.env.XENOGEN_CHROMIUM ?? '/usr/bin/chromium';
// Without the networking switches Chromium keeps trying to reach its services, which is slow on a
// machine without the wider network.
const args = ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync'];

export function launchChromium() {
  return chromium.launch({ executablePath, args });
}

// A browser with an ordinary profile in `folder` rather than the private ones of launchChromium,
// in which Chromium offers no site to install: its one context.
export function launchChromiumProfile(folder) {
  return chromium.launchPersistentContext(folder, { executablePath, args });
}
