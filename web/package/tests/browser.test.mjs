// The installed package in Debian's Chromium, as a bundler hands it to a browser: an ES module
// loaded from a static server, which needs nothing but its own files (the WebAssembly is
// inlined), writing the native program's bytes. Run from web/, where playwright-core is
// installed, with XENOGEN_PACKAGE naming the installed package's folder.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { cp, mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { test } from 'node:test';

import { launchChromium } from '../../chromium.mjs';
import { serveSite } from '../../serve.mjs';

test('the package runs in Chromium as an ES module', async () => {
  const site = await mkdtemp(path.join(tmpdir(), 'xenogen-package-'));
  const browser = await launchChromium();
  const { server, url } = await serveSite(site, { port: 0 });
  try {
    await cp(process.env.XENOGEN_PACKAGE, path.join(site, 'xenogen'), { recursive: true });
    await writeFile(path.join(site, 'index.html'), '<!DOCTYPE html><title>xenogen</title>');
    const page = await browser.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await page.goto(url);
    const reports = await page.evaluate(async () => {
      const xenogen = await import('./xenogen/index.js');
      return xenogen.formats.map((format) =>
        xenogen.render(18446744073709551615n, { name: 'Zorg', format }));
    });
    const formats = ['text', 'markdown', 'json', 'html', 'svg'];
    formats.forEach((format, k) => assert.equal(reports[k],
      execFileSync(process.env.XENOGEN_NATIVE, ['--seed', '18446744073709551615', '--name', 'Zorg',
        '--stdout', '-f', format]).toString(), format));
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
    server.close();
    await rm(site, { recursive: true, force: true });
  }
});
