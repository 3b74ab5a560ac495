// Draws the home-screen icons from the site's icon: node web/icons.mjs, from the top of the
// tree, writes web/site/icon-192.png and web/site/icon-512.png. The PNGs are kept in the tree,
// so building the site needs no browser; run this again after changing web/site/icon.svg.
import { readFile } from 'node:fs/promises';

import { launchChromium } from './chromium.mjs';

const svg = await readFile('web/site/icon.svg', 'utf8');
const browser = await launchChromium();
try {
  for (const size of [192, 512]) {
    const page = await browser.newPage({ viewport: { width: size, height: size } });
    await page.setContent(`<body style="margin:0">${svg.replace('<svg ',
      `<svg width="${size}" height="${size}" `)}</body>`);
    const file = `web/site/icon-${size}.png`;
    await page.screenshot({ path: file, omitBackground: true });
    console.log(`wrote ${file}`);
  }
} finally {
  await browser.close();
}
