// Takes the README's picture of the page: node web/screenshot.mjs [FILE], after make web.
import { serveSite } from './serve.mjs';
import { launchChromium } from './chromium.mjs';

const file = process.argv[2] ?? 'docs/web-page.png';
const { server, url } = await serveSite('build/web', { port: 0 });
const browser = await launchChromium();
try {
  const page = await browser.newPage({ viewport: { width: 1100, height: 860 } });
  await page.goto(`${url}#seed=7&name=Zorg`);
  await page.waitForSelector('#card > :not(noscript)');
  await page.screenshot({ path: file });
  console.log(`wrote ${file}`);
} finally {
  await browser.close();
  server.close();
}
