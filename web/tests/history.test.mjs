// The history of species shown, in Debian's Chromium: kept on the device across reloads, newest
// first, a starred species kept past the last 50, cleared on request, exported in the bytes the
// native program writes, and undisturbed by storage that holds something else.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFile } from 'node:fs/promises';
import { after, before, test } from 'node:test';

import { launchChromium } from '../chromium.mjs';
import { serveSite } from '../serve.mjs';
import { nativeProgram, siteFolder } from './engine.mjs';

let browser;
let server;
let siteUrl;

before(async () => {
  ({ server, url: siteUrl } = await serveSite(siteFolder, { port: 0 }));
  browser = await launchChromium();
});

after(async () => {
  await browser?.close();
  server?.close();
});

const addressOf = (seed, name) => `#${new URLSearchParams(name ? { seed, name } : { seed })}`;

// A fresh profile, its storage holding `stored` under the history's key when given, at the
// species of `seed` named `name`; any script error fails the test.
async function openPage(seed, name, stored) {
  const context = await browser.newContext();
  if (stored !== undefined) {
    await context.addInitScript((value) => {
      if (!sessionStorage.getItem('planted')) localStorage.setItem('xenogen.history', value);
      sessionStorage.setItem('planted', 'yes');
    }, stored);
  }
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(siteUrl + addressOf(seed, name));
  await page.waitForSelector('#card > :not(noscript)');
  await page.getByRole('button', { name: 'History' }).click();
  return { page, errors, close: () => context.close() };
}

// Shows a species through the form, as a user does.
async function show(page, seed, name) {
  await page.locator('#seed').fill(seed);
  await page.locator('#name').fill(name);
  await page.locator('#name').press('Enter');
  await page.waitForURL((url) => url.hash === addressOf(seed, name));
}

// The history as listed: [seed, name shown, starred] for each species.
const listed = (page) => page.locator('#history-list li').evaluateAll((items) => items.map(
  (item) => [item.dataset.seed, item.querySelector('.recall span').textContent,
    item.querySelector('.star').getAttribute('aria-pressed') === 'true']));

const starOf = (page, name, seed) =>
  page.getByRole('button', { name: `Star ${name}, seed ${seed}`, exact: true });

test('the species shown are listed newest first after a reload, and one click shows one again',
  async () => {
    const names = ['Zorg', 'Ǩ’ṭa & <b>bold<b>', '', 'Vell'];
    const species = Array.from({ length: 10 },
      (_, k) => [String(100 + k), names[k % names.length] || `Species ${k}`]);
    species[9] = ['9007199254740993', '']; // past 2^53, with the default name
    const { page, errors, close } = await openPage(...species[0]);
    assert.equal(await page.locator('#history-toggle').getAttribute('aria-expanded'), 'true');
    for (const [seed, name] of species.slice(1)) await show(page, seed, name);
    await page.reload();
    await page.waitForSelector('#card > :not(noscript)');
    const expected = species.map(([seed, name]) => [seed, name || 'Kesh_Species', false]);
    assert.deepEqual(await listed(page), expected.toReversed());
    // The history opens closed on a new visit.
    assert.equal(await page.locator('#history-panel').isHidden(), true);
    await page.getByRole('button', { name: 'History' }).click();

    // Showing one again brings it back to the top; a species is its seed, so a new name for it
    // renames it rather than listing it twice.
    await page.getByRole('button', { name: 'Ǩ’ṭa & <b>bold<b> seed 101' }).click();
    await page.waitForURL((url) => url.hash === addressOf('101', 'Ǩ’ṭa & <b>bold<b>'));
    assert.equal(await page.locator('#history-list b').count(), 0);
    await show(page, '00107', 'Renamed');
    const now = await listed(page);
    assert.deepEqual(now.slice(0, 3), [['107', 'Renamed', false], expected[1], expected[9]]);
    assert.equal(now.length, 10);
    assert.deepEqual(errors, []);
    await close();
  });

test('a starred species outlives 60 more, and the list keeps the last 50', async () => {
  const { page, errors, close } = await openPage('5000', 'Keeper');
  await starOf(page, 'Keeper', '5000').click();
  // The star keeps the focus as the list is drawn again.
  assert.equal(await page.evaluate(() => document.activeElement.getAttribute('aria-pressed')),
    'true');
  for (let k = 1; k <= 60; ++k) await show(page, String(5000 + k), `Filler ${k}`);
  await page.reload();
  await page.waitForSelector('#card > :not(noscript)');
  const kept = await listed(page);
  assert.equal(kept.length, 51);
  assert.deepEqual(kept[0], ['5060', 'Filler 60', false]);
  assert.deepEqual(kept[49], ['5011', 'Filler 11', false]);
  assert.deepEqual(kept[50], ['5000', 'Keeper', true]);

  // Unstarred, it stays listed until the next species is shown.
  await page.getByRole('button', { name: 'History' }).click();
  await starOf(page, 'Keeper', '5000').click();
  assert.deepEqual((await listed(page))[50], ['5000', 'Keeper', false]);
  await show(page, '6000', 'Newcomer');
  const seeds = (await listed(page)).map(([seed]) => seed);
  assert.deepEqual([seeds.length, ...seeds.slice(-2)], [50, '5013', '5012']);

  // Clear asks first: dismissed, nothing is lost; accepted, the list is empty, also on storage.
  const clearAnswering = async (accept) => {
    page.once('dialog', (dialog) => (accept ? dialog.accept() : dialog.dismiss()));
    await page.getByRole('button', { name: 'Clear' }).click();
  };
  await clearAnswering(false);
  assert.equal((await listed(page)).length, 50);
  await clearAnswering(true);
  assert.deepEqual(await listed(page), []);
  assert.equal(await page.getByRole('button', { name: 'Export .md' }).isDisabled(), true);
  assert.equal(await page.evaluate(() => localStorage.getItem('xenogen.history')),
    '{"species":[]}');
  assert.deepEqual(errors, []);
  await close();
});

test('the exports are what xenogen --stdout writes for the species listed', async () => {
  const species = [['7', 'Zorg: the "Great"'], ['18446744073709551615', 'Last'], ['42', ''],
    ['1', 'Ǩ’ṭa & <b>']];
  const { page, errors, close } = await openPage(...species[0]);
  for (const [seed, name] of species.slice(1)) await show(page, seed, name);
  const native = (format) => species.toReversed().map(([seed, name]) => String(execFileSync(
    nativeProgram, ['--seed', seed, ...(name ? ['--name', name] : []), '--format', format,
      '--stdout'])));
  // A batch on standard output: Markdown reports with an empty line between, JSON one object a
  // line.
  const exports = [['Export .md', 'xenogen-history.md', native('markdown').join('\n')],
    ['Export .jsonl', 'xenogen-history.jsonl', native('json').join('')]];
  for (const [button, file, expected] of exports) {
    const [download] = await Promise.all([page.waitForEvent('download'),
      page.getByRole('button', { name: button }).click()]);
    assert.equal(download.suggestedFilename(), file);
    assert.equal(await readFile(await download.path(), 'utf8'), expected, button);
  }
  assert.deepEqual(errors, []);
  await close();
});

test('storage holding something else is ignored, and what in it reads as history is kept',
  async () => {
    const valid = { seed: '5', name: 'Kept', starred: true };
    const cases = [
      ['not JSON', []],
      ['null', []],
      ['[1, 2]', []],
      ['{"species": 5}', []],
      [JSON.stringify({
        species: [null, 7, 'seed', { seed: 7, name: 'Number' }, { seed: '-1', name: 'Minus' },
          { seed: '18446744073709551616', name: 'Too big' }, { seed: '8', name: 'a/b' },
          { seed: '9', name: 5 }, { seed: '10', name: 'Twice', starred: 'yes' },
          { seed: '10', name: 'Second' }, valid],
      }), [['10', 'Twice', false], ['5', 'Kept', true]]],
    ];
    for (const [stored, expected] of cases) {
      const { page, errors, close } = await openPage('3', 'Fresh', stored);
      assert.deepEqual(await listed(page), [['3', 'Fresh', false], ...expected], stored);
      const kept = JSON.parse(await page.evaluate(() => localStorage.getItem('xenogen.history')));
      assert.equal(kept.species.length, expected.length + 1, stored);
      assert.deepEqual(errors, [], stored);
      await close();
    }
  });

// The history as an older build kept it, all under one key: `recent` species shown, then `count`
// starred ones.
const storedHistory = (recent, count) => JSON.stringify({
  species: Array.from({ length: recent }, (_, k) => ({ seed: String(500 + k), name: `Seen ${k}` }))
    .concat(Array.from({ length: count }, (_, k) =>
      ({ seed: String(100000 + k), name: `Starred ${k}`, starred: true }))),
});

// A benchmark rather than a timed test: it prints what a species shown costs with 10,000
// starred species and with none, and checks what each show does, which a list drawn again or a
// history written whole would multiply: the nodes the list gains and loses, and the bytes
// written to storage.
test('showing a species costs the same with 10,000 starred species as with none', async (t) => {
  const shows = 40;
  const costs = [];
  for (const starred of [0, 10000]) {
    // the last 50 full, so that each show drops one in either case
    const { page, errors, close } = await openPage('1', 'First', storedHistory(49, starred));
    costs.push(await page.evaluate(async (count) => {
      let nodes = 0;
      const counted = (records) => records.reduce(
        (sum, record) => sum + record.addedNodes.length + record.removedNodes.length, 0);
      const observer = new MutationObserver((records) => { nodes += counted(records); });
      observer.observe(document.querySelector('#history-list'), { childList: true, subtree: true });
      let written = 0;
      const setItem = Storage.prototype.setItem;
      Storage.prototype.setItem = function (key, value) {
        written += key.length + value.length;
        return setItem.call(this, key, value);
      };
      const form = document.querySelector('#species-form');
      const times = [];
      for (let k = 0; k < count; ++k) {
        document.querySelector('#seed').value = String(900 + k);
        document.querySelector('#name').value = `Shown ${k}`;
        const start = performance.now();
        form.requestSubmit(); // the species is shown before this returns
        document.body.offsetHeight; // and the page laid out
        times.push(performance.now() - start);
        await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));
      }
      nodes += counted(observer.takeRecords());
      observer.disconnect();
      Storage.prototype.setItem = setItem;
      times.sort((one, other) => one - other);
      return { nodes, written, median: times[times.length >> 1],
        listed: document.querySelectorAll('#history-list li').length };
    }, shows));
    assert.deepEqual(errors, []);
    await close();
  }
  const [none, many] = costs;
  t.diagnostic(`a species shown and laid out, median of ${shows}: ${none.median.toFixed(1)} ms ` +
    `with no starred species, ${many.median.toFixed(1)} ms with 10,000`);
  // The last 50, then some 50 of the starred ones, until more are asked for.
  assert.deepEqual([none.listed, many.listed], [50, 101]);
  assert.equal(many.nodes, none.nodes);
  // The last 50 are written, not the starred ones past them (some 600 KB a show).
  assert.equal(many.written, none.written);
});

test('the starred species past the last 50 are listed 50 at a time', async () => {
  const { page, errors, close } = await openPage('1', 'First', storedHistory(0, 200));
  const more = page.locator('#history-more');
  assert.equal((await listed(page)).length, 101);
  assert.equal(await more.textContent(), 'Show 50 more of the 100 starred earlier');
  await more.click();
  assert.equal(await page.evaluate(() => document.activeElement.textContent),
    'Starred 100 seed 100100');
  await more.click();
  const all = await listed(page);
  assert.deepEqual([all.length, all.at(-1)], [201, ['100199', 'Starred 199', true]]);
  assert.equal(await more.isHidden(), true);
  assert.deepEqual(errors, []);
  await close();
});

test('stars past 1,000 are refused with a message, until one is taken off', async () => {
  const { page, errors, close } = await openPage('7', 'Fresh', storedHistory(0, 1000));
  await starOf(page, 'Fresh', '7').click();
  await page.locator('#message').filter({ hasText: 'At most 1,000 species can be starred' })
    .waitFor();
  assert.equal(await starOf(page, 'Fresh', '7').getAttribute('aria-pressed'), 'false');
  await starOf(page, 'Starred 0', '100000').click();
  await starOf(page, 'Fresh', '7').click();
  assert.equal(await starOf(page, 'Fresh', '7').getAttribute('aria-pressed'), 'true');
  // Each starred species is kept under a key of its own, and is there after a reload.
  await page.reload();
  await page.waitForSelector('#card > :not(noscript)');
  const stars = await page.evaluate(() => Object.keys(localStorage)
    .filter((key) => key.startsWith('xenogen.starred.')).sort());
  assert.equal(stars.length, 1000);
  assert.ok(stars.includes('xenogen.starred.7') && !stars.includes('xenogen.starred.100000'));
  assert.deepEqual((await listed(page))[0], ['7', 'Fresh', true]);
  assert.deepEqual(errors, []);
  await close();
});
