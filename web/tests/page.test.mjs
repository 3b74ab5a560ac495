// The page in a real browser: Debian's Chromium, headless, driven by playwright-core against the
// site served on 127.0.0.1, as a game master would use it.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFile } from 'node:fs/promises';
import { after, before, test } from 'node:test';

import { launchChromium } from '../chromium.mjs';
import { serveSite } from '../serve.mjs';
import { accessibilityViolations } from './axe.mjs';
import { loadEngine, nativeProgram, siteFolder } from './engine.mjs';

let browser;
let server;
let siteUrl;
let engine;

before(async () => {
  ({ server, url: siteUrl } = await serveSite(siteFolder, { port: 0 }));
  engine = await loadEngine();
  browser = await launchChromium();
});

after(async () => {
  await browser?.close();
  server?.close();
});

// A fresh page (a fresh profile each time) that fails the test on any script error.
async function openPage(hash = '', { viewport, initScript } = {}) {
  const context = await browser.newContext(viewport ? { viewport } : {});
  if (initScript) await context.addInitScript(initScript);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  await page.goto(siteUrl + hash);
  await page.waitForSelector('#card > :not(noscript)');
  return { page, context, errors, close: () => context.close() };
}

function addressOf(page) {
  return new URLSearchParams(new URL(page.url()).hash.slice(1));
}

const cardHtml = (page) => page.locator('#card').innerHTML();

function nativeReport(seed, name, format) {
  const args = ['--seed', seed, '--name', name, '--format', format, '--stdout'];
  return String(execFileSync(nativeProgram, args));
}

// What the page should show for a species: the card from the same renderer as --format html.
function expectedCard(page, seed, name) {
  return page.evaluate(
    (html) => new DOMParser().parseFromString(html, 'text/html').body.innerHTML.trim(),
    nativeReport(seed, name, 'html'));
}

async function shownCard(page) {
  return (await cardHtml(page)).trim();
}

test('New species makes a species and puts its seed in the address', async () => {
  const { page, errors, close } = await openPage();
  const firstSeed = addressOf(page).get('seed');
  assert.match(firstSeed, /^\d+$/);

  await page.getByRole('button', { name: 'New species' }).click();
  await page.waitForURL((url) => new URLSearchParams(url.hash.slice(1)).get('seed') !== firstSeed);
  const seed = addressOf(page).get('seed');
  assert.match(seed, /^\d+$/);
  assert.ok(BigInt(seed) < 2n ** 64n);
  assert.equal(await page.locator('#seed').inputValue(), seed);
  assert.equal(await shownCard(page), await expectedCard(page, seed, 'Kesh_Species'));

  // A seed past the last one makes no species: the page says why and keeps the species it had.
  const card = await cardHtml(page);
  await page.locator('#seed').fill('18446744073709551616');
  await page.locator('#seed').press('Enter');
  await page.locator('#message').filter({ hasText: 'is not a whole number' }).waitFor();
  assert.equal(await page.locator('#message').textContent(),
    "the seed '18446744073709551616' is not a whole number from 0 to 18446744073709551615");
  assert.equal(addressOf(page).get('seed'), seed);
  assert.equal(await cardHtml(page), card);
  assert.deepEqual(errors, []);
  await close();
});

test('an address shows the same card, for seeds past 2^53 and the last seed too', async () => {
  for (const seed of ['7', '9007199254740993', '18446744073709551615']) {
    const hash = `#${new URLSearchParams({ seed, name: 'Zorg the Great' })}`;
    const first = await openPage(hash);
    const expected = await expectedCard(first.page, seed, 'Zorg the Great');
    assert.equal(await shownCard(first.page), expected);
    // the card shows the species' portrait beside its summary
    const portrait = await first.page.locator('#card svg.portrait').boundingBox();
    assert.ok(portrait.width > 150 && portrait.height > 100, JSON.stringify(portrait));
    await first.page.reload();
    await first.page.waitForSelector('#card > :not(noscript)');
    assert.equal(await shownCard(first.page), expected);

    const second = await openPage(hash);
    assert.equal(await cardHtml(second.page), await cardHtml(first.page));
    assert.equal(await second.page.locator('#name').inputValue(), 'Zorg the Great');

    // The JSON download carries the whole seed as a string of digits.
    const [download] = await Promise.all([
      second.page.waitForEvent('download'),
      second.page.getByRole('button', { name: 'Download .json' }).click(),
    ]);
    assert.equal(download.suggestedFilename(), 'Zorg the Great.json');
    const species = JSON.parse(await readFile(await download.path(), 'utf8'));
    assert.deepEqual([species.seed, species.name], [seed, 'Zorg the Great']);
    assert.deepEqual([...first.errors, ...second.errors], []);
    await first.close();
    await second.close();
  }
});

test('a name with markup shows as text and runs nothing', async () => {
  // (no "/": the program refuses a name with one, since it names a file)
  const name = '<img src=x onerror="window.injected = 2"><script>window.injected = 1 & "Zorg"';
  const { page, errors, close } = await openPage(`#${new URLSearchParams({ seed: '7', name })}`);
  assert.ok((await page.locator('#card').textContent()).includes(name));
  assert.equal(await page.locator('#card script, #card img').count(), 0);
  assert.equal(await page.evaluate(() => window.injected), undefined);
  assert.equal(await page.locator('#name').inputValue(), name);
  assert.equal(await page.title(), `${name}: xenogen`);

  // A name typed into the form travels into the address encoded, and back out unchanged.
  await page.locator('#name').fill('Ǩ’ṭa & <b>bold<b> #1');
  await page.locator('#name').press('Enter');
  await page.waitForURL((url) => url.hash.includes('name='));
  assert.equal(addressOf(page).get('name'), 'Ǩ’ṭa & <b>bold<b> #1');
  assert.equal(await page.locator('#card b').count(), 0);
  assert.deepEqual(errors, []);
  await close();
});

test('a typed name is trimmed or refused as the program does it', async () => {
  const { page, errors, close } = await openPage('#seed=7');
  await page.locator('#name').fill('  Zorg ');
  await page.locator('#name').press('Enter');
  await page.waitForURL((url) => url.hash === '#seed=7&name=Zorg');
  assert.equal(await page.locator('#name').inputValue(), 'Zorg');
  assert.equal(await shownCard(page), await expectedCard(page, '7', 'Zorg'));
  // A byte-order mark and no-break spaces go as spaces go.
  await page.locator('#name').fill('\uFEFF\u00A0Vell\u3000');
  await page.locator('#name').press('Enter');
  await page.waitForURL((url) => url.hash === '#seed=7&name=Vell');
  assert.equal(await page.locator('#name').inputValue(), 'Vell');

  // A name the program refuses leaves the species and the address as they were.
  const card = await cardHtml(page);
  await page.locator('#name').fill('Zorg/Prime');
  await page.locator('#name').press('Enter');
  await page.locator('#message').filter({ hasText: "'/'" }).waitFor();
  assert.equal(await page.locator('#message').textContent(),
    "a name may not contain '/', as the report is written in the current directory");
  assert.equal(addressOf(page).get('name'), 'Vell');
  assert.equal(await cardHtml(page), card);
  // So does a noncharacter, which would make the portrait no XML.
  await page.locator('#name').fill('Zorg\uFFFF');
  await page.locator('#name').press('Enter');
  await page.locator('#message').filter({ hasText: 'noncharacters' }).waitFor();
  assert.equal(addressOf(page).get('name'), 'Vell');
  assert.deepEqual(errors, []);
  await close();
});

test('Suggest names the species as Tab does at the prompt, and again with the next name',
  async () => {
    const { page, errors, close } = await openPage('#seed=7');
    const suggested = (seed) =>
      String(execFileSync(nativeProgram, ['--seed', seed, '--suggest', '2'])).split('\n');
    const nameInAddress = (name) => (url) =>
      new URLSearchParams(url.hash.slice(1)).get('name') === name;
    for (const name of suggested('7').slice(0, 2)) {
      await page.getByRole('button', { name: 'Suggest' }).click();
      await page.waitForURL(nameInAddress(name));
      assert.equal(await page.locator('#name').inputValue(), name);
      assert.equal(await shownCard(page), await expectedCard(page, '7', name));
    }

    // Another species starts again from its own first name.
    await page.locator('#seed').fill('8');
    await page.locator('#seed').press('Enter');
    await page.waitForURL((url) => new URLSearchParams(url.hash.slice(1)).get('seed') === '8');
    const [first] = suggested('8');
    await page.getByRole('button', { name: 'Suggest' }).click();
    await page.waitForURL(nameInAddress(first));
    assert.equal(await shownCard(page), await expectedCard(page, '8', first));
    assert.deepEqual(errors, []);
    await close();
  });

// The species' seed and the name the address gives it, null for the default name.
const speciesIn = (page) => [addressOf(page).get('seed'), addressOf(page).get('name')];

const seedChanged = (from) => (url) => new URLSearchParams(url.hash.slice(1)).get('seed') !== from;

test('a species made by New species, Find or a typed seed never takes the name before it',
  async () => {
    const { page, errors, close } = await openPage('#seed=7&name=Zorg');
    await page.getByRole('button', { name: 'New species' }).click();
    await page.waitForURL(seedChanged('7'));
    const [rolled, rolledName] = speciesIn(page);
    assert.equal(rolledName, null);
    assert.equal(await page.locator('#name').inputValue(), '');
    assert.equal(await shownCard(page), await expectedCard(page, rolled, 'Kesh_Species'));

    // Suggest names it; Find then makes another species, with the default name again.
    const [suggestion] = String(execFileSync(nativeProgram, ['--seed', rolled, '--suggest', '1']))
      .split('\n');
    await page.getByRole('button', { name: 'Suggest' }).click();
    await page.waitForURL((url) => url.hash === `#${new URLSearchParams({ seed: rolled, name: suggestion })}`);
    await page.locator('#conditions').fill('society=hive');
    await page.getByRole('button', { name: 'Find' }).click();
    await page.waitForURL(seedChanged(rolled));
    const [found, foundName] = speciesIn(page);
    assert.equal(foundName, null);
    assert.equal(await shownCard(page), await expectedCard(page, found, 'Kesh_Species'));

    // A seed typed alone takes its own suggestion where Suggest gave one, and the default name
    // otherwise; typed with a name, it takes that name.
    for (const [seed, name, expected] of [[rolled, null, suggestion], ['8', null, null],
      ['9', 'Vell', 'Vell']]) {
      const before = addressOf(page).get('seed');
      await page.locator('#seed').fill(seed);
      if (name !== null) await page.locator('#name').fill(name);
      await page.locator('#seed').press('Enter');
      await page.waitForURL(seedChanged(before));
      assert.deepEqual(speciesIn(page), [seed, expected]);
    }

    // The history holds each species under its own name, Zorg once.
    const history = await page.evaluate(() =>
      JSON.parse(localStorage.getItem('xenogen.history')).species.map(({ seed, name }) => [seed, name]));
    assert.deepEqual(history, [['9', 'Vell'], ['8', ''], [rolled, suggestion], [found, ''],
      ['7', 'Zorg']]);
    assert.deepEqual(errors, []);
    await close();
  });

test('the Conditions field searches as --where does, refusing at once what no species meets',
  async () => {
    const { page, errors, close } = await openPage('#seed=7');
    const conditions = page.locator('#conditions');
    const offered = () => page.locator('#condition-completions option')
      .evaluateAll((options) => options.map((option) => option.value));

    // Keys and values are offered as they are typed; the quick filters write into the field and
    // show what it holds.
    await conditions.pressSequentially('socie');
    assert.deepEqual(await offered(), ['society=']);
    await conditions.pressSequentially('ty=hive|h');
    assert.deepEqual(await offered(), ['society=hive|Herd', 'society=hive|Hive']);
    await conditions.pressSequentially('erd & size>');
    assert.ok((await offered()).includes('society=hive|herd & size>Tall'));
    await page.locator('select[data-key="size"]').selectOption('Huge');
    await page.locator('select[data-key="diet"]').selectOption('Herbivore');
    assert.equal(await conditions.inputValue(), 'society=hive|herd & size=Huge & diet=Herbivore');
    await page.locator('select[data-key="diet"]').selectOption('');
    await conditions.fill('society=hive|herd & size>=big');
    assert.equal(await page.locator('select[data-key="size"]').inputValue(), '');
    await conditions.fill('Society = herd');
    assert.equal(await page.locator('select[data-key="society"]').inputValue(), 'Herd');

    // The species found meets the conditions, by the native program's own report.
    await conditions.fill('society=hive|herd & size>=big');
    await conditions.press('Enter');
    await page.waitForURL(seedChanged('7'));
    const found = addressOf(page).get('seed');
    const species = JSON.parse(nativeReport(found, 'X', 'json'));
    assert.ok(['Hive', 'Herd'].includes(species.society), species.society);
    assert.ok(['Big', 'Huge'].includes(species.size), species.size);

    // Conditions no species meets are refused with the program's reason, and no search runs.
    const refusal = (conditions) => {
      try {
        execFileSync(nativeProgram, conditions.flatMap((each) => ['--where', each]),
          { stdio: 'pipe' });
      } catch (error) {
        return String(error.stderr);
      }
      return assert.fail(`the program took ${conditions}`);
    };
    for (const typed of [['iq>=12'], ['size>big', 'diet=herbivore', 'size<tall']]) {
      await conditions.fill(typed.join(' & '));
      await page.getByRole('button', { name: 'Find' }).click();
      const reason = await page.locator('#search-status').textContent();
      assert.equal(`xenogen: --where: ${reason} (see xenogen --help)\n`, refusal(typed));
      assert.equal(await conditions.getAttribute('aria-invalid'), 'true');
      assert.equal(await page.evaluate(() => document.activeElement.id), 'conditions');
      assert.equal(await page.locator('#cancel-search').isHidden(), true);
      assert.equal(addressOf(page).get('seed'), found);
    }
    await conditions.press('End');
    await conditions.pressSequentially('=');
    assert.equal(await conditions.getAttribute('aria-invalid'), null);
    assert.deepEqual(errors, []);
    await close();
  });

// Whether the whole of the element is inside the window, to the nearest pixel.
const inView = (page, selector) => page.locator(selector).evaluate((element) => {
  const box = element.getBoundingClientRect();
  return Math.round(box.top) >= 0 && Math.round(box.bottom) <= window.innerHeight;
});

test('on a phone the species comes into view after New species, Suggest and Find', async () => {
  const { page, errors, close } =
    await openPage('#seed=7&name=Zorg', { viewport: { width: 360, height: 740 } });
  assert.equal(await inView(page, '#card h1'), false);
  const actions = [
    () => page.getByRole('button', { name: 'New species' }).click(),
    () => page.getByRole('button', { name: 'Suggest' }).click(),
    async () => {
      await page.locator('#conditions').fill('society=hive|herd & size>=big');
      await page.getByRole('button', { name: 'Find' }).click();
    },
  ];
  for (const act of actions) {
    await page.evaluate(() => window.scrollTo(0, 0));
    const before = page.url();
    await act();
    await page.waitForURL((url) => url.href !== before);
    assert.equal(await inView(page, '#card h1'), true);
    assert.equal(await inView(page, '#card .summary'), true);
  }
  assert.deepEqual(errors, []);
  await close();
});

test('on a phone a search that finds no species says so in view', async () => {
  // The search tries five million seeds here, a second or so, not a hundred million.
  const fewerTries = () => {
    let create;
    Object.defineProperty(window, 'createXenogen', {
      configurable: true,
      set: (value) => { create = value; },
      get: () => (options) => create(options).then((engine) => {
        const defaults = engine.defaults;
        engine.defaults = () => ({ ...defaults(), maxTries: 5000000 });
        return engine;
      }),
    });
  };
  const { page, errors, close } =
    await openPage('#seed=7', { viewport: { width: 360, height: 740 }, initScript: fewerTries });
  // each condition alone can be met, but no species of an exotic environment is a herbivore
  await page.locator('#conditions').fill('environment=exotic environment & diet=herbivore');
  await page.locator('#find').click();
  // the user reads the card while it searches, Cancel no longer in focus
  await page.waitForFunction(() => document.querySelector('#search-progress').value > 0);
  await page.evaluate(() => {
    document.activeElement.blur();
    window.scrollTo(0, document.body.scrollHeight);
  });
  assert.equal(await inView(page, '#search-form'), false);
  await page.getByRole('status')
    .filter({ hasText: 'No species has all these traits in 5,000,000 seeds.' }).waitFor();
  assert.equal(await inView(page, '#search-status'), true);
  assert.deepEqual(errors, []);
  await close();
});

// The seed whose report has the most lines among the first thousand: the longest card to print.
function longestSeed() {
  let longest = { seed: '0', lines: 0 };
  for (let seed = 0; seed < 1000; ++seed) {
    const lines = engine.render(String(seed), 'Kesh_Species', 'text').split('\n').length;
    if (lines > longest.lines) longest = { seed: String(seed), lines };
  }
  return longest.seed;
}

const pageCount = (pdf) =>
  String(pdf.toString('latin1').match(/\/Type\s*\/Page\b(?!s)/g)?.length ?? 0);

test('printing gives the card alone, on one page of A4 and of Letter', async () => {
  const { page, errors, close } = await openPage();
  // the longest report of the first thousand, and the tallest card of seeds 0 to 99,999
  for (const seed of [longestSeed(), '88994']) {
    const hash = `#${new URLSearchParams({ seed, name: 'A Rather Long Species Name' })}`;
    await page.goto(siteUrl + hash);
    await page.waitForFunction((shown) => document.querySelector('#seed').value === shown, seed);
    for (const format of ['A4', 'Letter']) {
      assert.equal(pageCount(await page.pdf({ format })), '1', `${format}, seed ${seed}`);
    }
  }
  await page.emulateMedia({ media: 'print' });
  assert.equal(await page.locator('.controls').isVisible(), false);
  assert.equal(await page.locator('#card').isVisible(), true);
  assert.deepEqual(errors, []);
  await close();
});

test('Copy Markdown and the downloads hand out what xenogen --format writes', async () => {
  const name = 'Zorg: the "Great"';
  const { page, context, errors, close } =
    await openPage(`#${new URLSearchParams({ seed: '7', name })}`);
  await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: siteUrl });
  await page.locator('#copy-markdown').click();
  await page.waitForFunction(() => document.querySelector('#message').textContent !== '');
  assert.equal(await page.locator('#message').textContent(), 'The Markdown is on the clipboard.');
  const copied = await page.evaluate(() => navigator.clipboard.readText());
  assert.equal(copied, nativeReport('7', name, 'markdown'));

  // The file name keeps the name but for the characters no file system takes.
  const downloads = [['Download .txt', 'text', '.txt'], ['Download .md', 'markdown', '.md'],
                     ['Download .json', 'json', '.json'], ['Download .svg', 'svg', '.svg']];
  for (const [button, format, extension] of downloads) {
    const [download] = await Promise.all([
      page.waitForEvent('download'),
      page.getByRole('button', { name: button }).click(),
    ]);
    assert.equal(download.suggestedFilename(), `Zorg_ the _Great_${extension}`);
    const text = await readFile(await download.path(), 'utf8');
    const expected = nativeReport('7', name, format);
    if (format === 'json') {
      assert.deepEqual(JSON.parse(text), JSON.parse(expected));
    } else {
      assert.equal(text, expected);
    }
  }
  assert.deepEqual(errors, []);
  await close();
});

function nativeCast(args, format) {
  return String(execFileSync(nativeProgram, [...args, '--format', format, '--stdout'],
    { maxBuffer: 1 << 26 }));
}

test('the Cast panel makes the program\'s cast, shows its map and index, opens each card and hands out its files',
  async () => {
  const { page, errors, close } = await openPage('#seed=7&name=Zorg');
  await page.locator('#conditions').fill('society=hive & size>=big');
  await page.locator('#cast-count').fill('4');
  await page.locator('#cast-seed').fill('7');
  await page.locator('#cast-name').fill('Vaelin Drift');
  await page.getByRole('button', { name: 'Add the conditions as a role' }).click();
  assert.equal(await page.locator('#cast-roles').inputValue(), 'society=hive & size>=big');
  await page.getByRole('button', { name: 'Make cast' }).click();
  await page.locator('#cast .sector-map').waitFor();

  const args = ['--cast', '4', '--seed', '7', '--role', 'society=hive & size>=big', '--name',
                'Vaelin Drift'];
  const cast = JSON.parse(nativeCast(args, 'json'));
  assert.equal(await page.locator('#cast .sector-map .system').count(), 4);
  assert.equal(await page.locator('#cast .sector-map [class^="relation "]').count(),
    cast.relations.length);
  assert.deepEqual(await page.locator('#cast .index tbody .name').allTextContents(),
    cast.species.map((species) => species.name));
  assert.equal(await page.locator('#cast-status').textContent(),
    `Vaelin Drift: 4 species, ${cast.relations.length} relations.`);
  assert.deepEqual(await accessibilityViolations(page), [], 'the cast shown');

  // Its files are the program's.
  for (const [button, format, extension] of [['Download cast .html', 'html', '.html'],
                                               ['Download cast .json', 'json', '.json']]) {
    const [download] = await Promise.all([
      page.waitForEvent('download'),
      page.getByRole('button', { name: button }).click(),
    ]);
    assert.equal(download.suggestedFilename(), `Vaelin Drift${extension}`);
    const text = await readFile(await download.path(), 'utf8');
    if (format === 'json') {
      assert.deepEqual(JSON.parse(text), cast);
    } else {
      assert.equal(text, nativeCast(args, 'html'));
    }
  }

  // A species' name in the index shows its card.
  const second = cast.species[1];
  await page.locator('#cast .index a').nth(1).click();
  await page.waitForURL((url) => new URLSearchParams(url.hash.slice(1)).get('seed') === second.seed);
  assert.equal(await shownCard(page), await expectedCard(page, second.seed, second.name));

  // A role the engine refuses says why; one that takes long can be cancelled.
  await page.locator('#cast-roles').fill('iq>9');
  await page.getByRole('button', { name: 'Make cast' }).click();
  await page.waitForFunction(() => document.querySelector('#cast-status').textContent.includes('iq>9'));
  assert.match(await page.locator('#cast-status').textContent(), /no species has iq>9/);
  await page.locator('#cast-roles').fill(
    'galactic_standing=Major Race (Tandu, Soro or Lesh level) & society=hive & iq>=7 & st>=18');
  await page.getByRole('button', { name: 'Make cast' }).click();
  await page.getByRole('button', { name: 'Cancel' }).and(page.locator('#cancel-cast')).click();
  assert.equal(await page.locator('#cast-status').textContent(), 'Cast cancelled.');
  assert.ok(await page.getByRole('button', { name: 'Make cast' }).isEnabled());

  await page.getByRole('button', { name: 'Close cast' }).click();
  assert.ok(await page.locator('#cast').isHidden());
  assert.deepEqual(errors, []);
  await close();
});

test('the page works with the keyboard alone', async () => {
  const { page, errors, close } = await openPage();
  const focused = () =>
    page.evaluate(() => document.activeElement?.id || document.activeElement?.dataset.key || '');
  // The width of the outline that shows where the keyboard is, 0 for none.
  const focusOutline = () => page.evaluate(() => {
    const style = getComputedStyle(document.activeElement);
    return style.outlineStyle === 'none' ? 0 : parseFloat(style.outlineWidth);
  });
  // Going round to a control before the focused one passes every control and link of the page.
  async function tabTo(id) {
    for (let presses = 0; presses < 40 && (await focused()) !== id; ++presses) {
      await page.keyboard.press('Tab');
    }
    assert.equal(await focused(), id);
    assert.ok(await focusOutline() >= 2, `no visible focus on ${id}`);
  }

  const firstSeed = addressOf(page).get('seed');
  await tabTo('new-species');
  await page.keyboard.press('Enter');
  await page.waitForURL((url) => new URLSearchParams(url.hash.slice(1)).get('seed') !== firstSeed);

  await tabTo('seed');
  await page.keyboard.press('Control+A');
  await page.keyboard.type('42');
  await page.keyboard.press('Tab');
  await page.keyboard.type('Keyed');
  await page.keyboard.press('Enter');
  await page.waitForURL((url) => url.hash === '#seed=42&name=Keyed');
  assert.equal(await shownCard(page), await expectedCard(page, '42', 'Keyed'));

  // A filter chosen by typing, a search started with Enter: the species found has the trait.
  await tabTo('diet');
  await page.keyboard.type('Herbivore');
  assert.equal(await page.locator('select[data-key="diet"]').inputValue(), 'Herbivore');
  await tabTo('find');
  await page.keyboard.press('Enter');
  await page.waitForURL((url) => url.hash !== '#seed=42&name=Keyed');
  const found = addressOf(page).get('seed');
  assert.equal(await page.locator('#conditions').inputValue(), 'diet=Herbivore');
  assert.deepEqual(engine.searchSeeds(found, 'diet=Herbivore', 0, 1), [found]);
  assert.equal(addressOf(page).get('name'), null);
  assert.match(await page.locator('#search-status').textContent(), /^Found at seed \d+/);

  // A search that cannot succeed (a species of an exotic environment is always a carnivore, and
  // the diet is still Herbivore) shows its progress until Escape.
  await tabTo('environment');
  await page.keyboard.type('Exotic');
  assert.equal(await page.locator('select[data-key="environment"]').inputValue(),
    'Exotic Environment');
  // Its progress is read out from the status region now and then, not at every step.
  await page.evaluate(() => {
    window.changes = { status: 0, progress: 0 };
    const count = (kind) => (records) => { window.changes[kind] += records.length; };
    new MutationObserver(count('status')).observe(document.querySelector('#search-status'),
      { childList: true, characterData: true, subtree: true });
    new MutationObserver(count('progress')).observe(document.querySelector('#search-progress'),
      { attributeFilter: ['aria-valuetext'] });
  });
  await tabTo('find');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.querySelector('#search-progress').value > 0);
  assert.equal(await focused(), 'cancel-search');
  await page.getByRole('status').filter({ hasText: /^Searching… [\d,]+ seeds tried$/ }).waitFor();
  const changes = await page.evaluate(() => window.changes);
  assert.ok(changes.status < changes.progress, JSON.stringify(changes));
  await page.keyboard.press('Escape');
  assert.equal(await page.locator('#search-status').textContent(), 'Search cancelled.');
  assert.equal(await page.locator('#cancel-search').isHidden(), true);
  assert.equal(await focused(), 'find');
  assert.deepEqual(errors, []);
  await close();
});

// A name that cannot wrap, for the longest card.
const longName = 'Quetzalcoatlusmegatheriumdinotheriumparaceratherium';

test('from 320 px wide up nothing scrolls sideways, controls fit a finger, text reads', async () => {
  const seed = longestSeed();
  const hash = `#${new URLSearchParams({ seed, name: longName })}`;
  const widths = [[320, 1], [360, 1], [390, 1], [768, 2], [1100, 2]];
  for (const [width, columns] of widths) {
    const { page, errors, close } = await openPage(hash, { viewport: { width, height: 740 } });
    const layout = await page.evaluate(() => {
      const shown = (element) => element.getClientRects().length > 0;
      const controls = Array.from(document.querySelectorAll('button, input, select'), (control) =>
        ({ control, box: control.getBoundingClientRect() })).filter(({ control }) => shown(control));
      const texts = Array.from(document.querySelectorAll('#card *')).filter((element) =>
        Array.from(element.childNodes).some((node) => node.nodeType === 3 && node.data.trim()));
      return {
        overflow: document.documentElement.scrollWidth - window.innerWidth,
        small: controls.filter(({ box }) => box.width < 44 || box.height < 44)
          .map(({ control }) => control.id || control.textContent),
        smallestText: Math.min(...texts.map((element) => parseFloat(getComputedStyle(element).fontSize))),
        columns: getComputedStyle(document.querySelector('#card .sections')).columnCount,
      };
    });
    assert.ok(layout.overflow <= 0, `${width} px: ${layout.overflow} px too wide`);
    assert.deepEqual(layout.small, [], `${width} px: controls under 44 px`);
    assert.ok(layout.smallestText >= 14, `${width} px: text of ${layout.smallestText} px`);
    assert.equal(layout.columns, String(columns), `${width} px`);
    assert.deepEqual(errors, []);
    await close();
  }

  // The HTML file opened on its own reads as large.
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.setContent(nativeReport(seed, longName, 'html'));
  const sizes = await page.locator('th, td, li, p, h2, footer, code')
    .evaluateAll((elements) => elements.map((element) => parseFloat(getComputedStyle(element).fontSize)));
  assert.ok(Math.min(...sizes) >= 14, `the HTML file's card: ${Math.min(...sizes)} px`);
  await context.close();
});

test('axe-core finds nothing to fault with a species shown, the history open and during a search',
  async () => {
  for (const width of [360, 1100]) {
    const { page, errors, close } =
      await openPage('#seed=7&name=Zorg', { viewport: { width, height: 740 } });
    assert.deepEqual(await accessibilityViolations(page), [], `a species shown, ${width} px`);

    // The history open, with a second species in it and one of them starred.
    await page.locator('#seed').fill('8');
    await page.locator('#seed').press('Enter');
    await page.waitForURL((url) => url.hash === '#seed=8&name=Zorg' || url.hash === '#seed=8');
    await page.getByRole('button', { name: 'History' }).click();
    await page.locator('#history-list .star').first().click();
    assert.deepEqual(await accessibilityViolations(page), [], `the history open, ${width} px`);
    await page.getByRole('button', { name: 'History' }).click();

    // A search that cannot succeed, with its progress and Cancel showing.
    await page.locator('select[data-key="environment"]').selectOption('Exotic Environment');
    await page.locator('select[data-key="diet"]').selectOption('Herbivore');
    await page.locator('#find').click();
    await page.waitForFunction(() => document.querySelector('#search-progress').value > 0);
    assert.deepEqual(await accessibilityViolations(page), [], `during a search, ${width} px`);
    await page.locator('#cancel-search').click();

    // Conditions refused, the field marked and the reason beside it.
    await page.locator('#conditions').fill('iq>=12');
    await page.locator('#find').click();
    await page.locator('#conditions[aria-invalid="true"]').waitFor();
    assert.deepEqual(await accessibilityViolations(page), [], `conditions refused, ${width} px`);
    assert.deepEqual(errors, []);
    await close();
  }
});

test('Share copies the link where the browser cannot share, and says so', async () => {
  const name = 'Zorg & Co';
  const hash = `#${new URLSearchParams({ seed: '7', name })}`;
  // Chromium on Linux has no share sheet; this makes sure whatever the build.
  const { page, context, errors, close } =
    await openPage(hash, { initScript: () => { delete Navigator.prototype.share; } });
  await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: siteUrl });
  await page.getByRole('button', { name: 'Share' }).click();
  await page.getByRole('status').filter({ hasText: 'Copied' }).waitFor();
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), siteUrl + hash);
  assert.equal(await page.locator('#share-status').isVisible(), true);

  // Another species clears it.
  await page.getByRole('button', { name: 'New species' }).click();
  await page.waitForURL((url) => url.hash !== hash);
  assert.equal(await page.locator('#share-status').textContent(), '');
  assert.deepEqual(errors, []);
  await close();
});

test('Share hands the link to the share sheet where the browser has one', async () => {
  const hash = '#seed=42&name=Keyed';
  const { page, context, errors, close } = await openPage(hash, {
    initScript: () => {
      navigator.share = async (data) => { window.sharedData = data; };
    },
  });
  await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: siteUrl });
  await page.evaluate(() => navigator.clipboard.writeText('before'));
  await page.getByRole('button', { name: 'Share' }).click();
  await page.waitForFunction(() => window.sharedData !== undefined);
  assert.deepEqual(await page.evaluate(() => window.sharedData),
    { title: 'Keyed: xenogen', url: siteUrl + hash });
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), 'before');
  assert.equal(await page.locator('#share-status').textContent(), '');
  assert.deepEqual(errors, []);
  await close();
});
