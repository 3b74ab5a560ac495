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
