// Finds the cards that print longest: lays out the HTML card of every seed from FIRST to
// FIRST + COUNT - 1 (0 to 99,999 by default) as Chromium prints it, on the width of an A4 page,
// and lists the tallest with their height against the height of a Letter page, the shorter of
// both papers. The card's type size is the largest at which the tallest still fits; --type SIZE
// (as `8.5pt`) lays the cards out at another size, and --seeds lays out only the seeds listed,
// to try sizes on the tallest cards found.
//
//   node web/longest-card.mjs [COUNT] [--from FIRST] [--type SIZE] [--seeds 1,2,3]
//                             [--program PATH]     after make build
//
// Chromium lays out about fifty cards a second on a quiet machine; the whole run is long, so it
// may be run in parts with --from; it tells how far it got on the standard error after each
// batch. Printed, a card is as tall as the page and its portrait takes what the text leaves;
// here each card is laid out at its own height with its portrait at its smallest, 48 by 36 mm
// (an empty box of that size), which is what must fit the page.
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { launchChromium } from './chromium.mjs';

const sourceRoot = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const batchSize = 500;
const shown = 30;
// The page less its 10 mm margins: the width of A4 and the height of Letter.
const printWidthMm = 210 - 20;
const printHeightMm = 279.4 - 20;
const pixelsPerMm = 96 / 25.4;

function readArguments(args) {
  const options = {
    count: 100000, first: 0, type: null, seeds: null,
    program: path.join(sourceRoot, 'build/default/xenogen'),
  };
  for (let i = 0; i < args.length; ++i) {
    if (args[i] === '--type') options.type = args[++i];
    else if (args[i] === '--program') options.program = args[++i];
    else if (args[i] === '--from') options.first = Number(args[++i]);
    else if (args[i] === '--seeds') options.seeds = args[++i].split(',').map(Number);
    else options.count = Number(args[i]);
  }
  const seeds = [options.count, options.first, ...(options.seeds ?? [])];
  if (!seeds.every((number) => Number.isSafeInteger(number) && number >= 0) || options.count < 1) {
    throw new Error(`longest-card: seeds and COUNT are whole numbers, not '${args.join(' ')}'`);
  }
  if (options.type !== null && !/^\d+(\.\d+)?(pt|px)$/.test(options.type)) {
    throw new Error(`longest-card: --type is a size in pt or px (as 8.5pt), not '${options.type}'`);
  }
  return options;
}

function cardsOf(program, seed, count) {
  const args = ['--seed', String(seed), '--count', String(count), '--format', 'html', '--stdout'];
  return String(execFileSync(program, args, { maxBuffer: 1 << 30 }));
}

// One document of the cards of `seeds` (each a run of consecutive seeds: [first, count]).
function cards(program, runs) {
  const documents = runs.map(([seed, count]) => cardsOf(program, seed, count));
  const [head] = documents[0].split('<body>');
  const bodies = documents.map((html) => html.split('<body>')[1].split('</body>')[0]);
  const html = `${head}<body>${bodies.join('')}</body></html>`;
  return html.replace(/<svg\b[^>]*>[\s\S]*?<\/svg>/g, '<svg class="portrait"></svg>');
}

// The height in mm of each card of the document, in order, laid out for print.
async function cardHeights(page, html, type) {
  // A thousand cards may take a minute on a busy machine: no time limit.
  await page.setContent(html, { waitUntil: 'domcontentloaded', timeout: 0 });
  const extra = `body { width: ${printWidthMm}mm; }` +
    ' .card { height: auto; display: block; } .lead { container-type: normal; }' +
    ' .portrait { width: 48mm; height: 36mm; }' +
    (type ? ` html { font-size: ${type}; }` : '');
  await page.addStyleTag({ content: extra });
  const pixels = await page.evaluate(() =>
    Array.from(document.querySelectorAll('.card'), (card) => card.getBoundingClientRect().height));
  return pixels.map((height) => height / pixelsPerMm);
}

// The batches to lay out, each a list of seeds and the runs that make them.
function batches(options) {
  if (options.seeds) {
    return [{ seeds: options.seeds, runs: options.seeds.map((seed) => [seed, 1]) }];
  }
  const list = [];
  for (let first = options.first; first < options.first + options.count; first += batchSize) {
    const count = Math.min(batchSize, options.first + options.count - first);
    list.push({ seeds: Array.from({ length: count }, (_, k) => first + k), runs: [[first, count]] });
  }
  return list;
}

const options = readArguments(process.argv.slice(2));
const browser = await launchChromium();
try {
  const page = await browser.newPage();
  await page.emulateMedia({ media: 'print' });
  let tallest = [];
  for (const { seeds, runs } of batches(options)) {
    const heights = await cardHeights(page, cards(options.program, runs), options.type);
    tallest = tallest.concat(heights.map((height, k) => ({ seed: seeds[k], height })))
      .sort((one, other) => other.height - one.height)
      .slice(0, shown);
    const [top] = tallest;
    console.error(`to seed ${seeds.at(-1)}: tallest seed ${top.seed}, ${top.height.toFixed(1)} mm`);
  }
  const which = options.seeds ? `seeds ${options.seeds.join(', ')}`
    : `seeds ${options.first} to ${options.first + options.count - 1}`;
  console.log(`The tallest cards among ${which}${options.type ? ` at ${options.type}` : ''},` +
    ` of ${printHeightMm} mm:`);
  for (const { seed, height } of tallest) {
    console.log(`  seed ${seed}: ${height.toFixed(1)} mm (${(printHeightMm - height).toFixed(1)} mm to spare)`);
  }
} finally {
  await browser.close();
}
