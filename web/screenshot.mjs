// Takes the README's pictures of the page, after make web: node web/screenshot.mjs [FOLDER]
// writes web-page.png (a laptop), web-page-phone.png (360 x 740) and web-page-tablet.png
// (768 x 1024) into FOLDER (docs by default), at 1 CSS pixel to the image's pixel. The phone's
// window is scrolled to the search, to show the filters and the top of the card.
import path from 'node:path';

import { launchChromium } from './chromium.mjs';
import { serveSite } from './serve.mjs';

const folder = process.argv[2] ?? 'docs';
const screens = [
  { file: 'web-page.png', width: 1100, height: 860 },
  { file: 'web-page-phone.png', width: 360, height: 740, top: '#search-form' },
  { file: 'web-page-tablet.png', width: 768, height: 1024 },
];
const { server, url } = await serveSite('build/web', { port: 0 });
const browser = await launchChromium();
try {
  for (const { file, width, height, top } of screens) {
    const page = await browser.newPage({ viewport: { width, height } });
    await page.goto(`${url}#seed=7&name=Zorg`);
    await page.waitForSelector('#card > :not(noscript)');
    const overflow = await page.evaluate(() =>
      document.documentElement.scrollWidth - window.innerWidth);
    if (overflow > 0) throw new Error(`the page is ${overflow} px wider than ${width} px`);
    if (top) await page.locator(top).evaluate((element) => element.scrollIntoView());
    await page.screenshot({ path: path.join(folder, file) });
    console.log(`wrote ${path.join(folder, file)}`);
    await page.close();
  }
} finally {
  await browser.close();
  server.close();
}
