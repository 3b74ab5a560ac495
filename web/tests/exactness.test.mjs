// The WebAssembly engine writes the very text reports of the native program, byte for byte:
// 10,000 seeds in four runs, one across 2^53 (past which a JavaScript number cannot hold every
// seed) and one across the wrap from 2^64 - 1 to 0; it suggests the very same names; it draws
// the very same portraits, whose whole numbers must not come out differently in WebAssembly;
// and it makes the very same casts, their relations and sector maps, in every format.
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { test } from 'node:test';

import { loadEngine, nativeProgram } from './engine.mjs';

const wrap = 2n ** 64n;
const runs = [
  { first: 0n, count: 4000 },
  { first: 2n ** 53n - 1000n, count: 2000 },
  { first: 9876543210123456789n, count: 2000 },
  { first: wrap - 1000n, count: 2000 },
];

function nativeReports(first, count, name, format = 'text') {
  const args = ['--seed', String(first), '--count', String(count), '--name', name,
                '--format', format, '--stdout'];
  return execFileSync(nativeProgram, args, { maxBuffer: 1 << 28 });
}

// The report of species k of a run, sliced out of the run's output where the page's reports say
// it starts, for a message that names the first seed whose report differs.
function firstDifference(seeds, reports, native) {
  let start = 0;
  for (const [k, report] of reports.entries()) {
    const bytes = Buffer.from(report);
    const nativeReport = native.subarray(start, start + bytes.length);
    if (!bytes.equals(nativeReport)) {
      return { seed: seeds[k], page: report, native: String(nativeReport) };
    }
    start += bytes.length + 1;
  }
  return { seed: 'after the last', page: '', native: String(native.subarray(start - 1)) };
}

test('the engine writes the native text report for 10,000 seeds', async () => {
  const engine = await loadEngine();
  for (const { first, count } of runs) {
    const seeds = Array.from({ length: count }, (_, k) => String((first + BigInt(k)) % wrap));
    // A run of --count N names species k NAME-k and separates their reports by one empty line.
    const reports = seeds.map((seed, k) => engine.render(seed, `X-${k + 1}`, 'text'));
    const native = nativeReports(first, count, 'X');
    if (Buffer.from(reports.join('\n')).equals(native)) continue;
    const difference = firstDifference(seeds, reports, native);
    assert.equal(difference.page, difference.native, `the report of seed ${difference.seed}`);
  }
});

test('the engine draws the native portraits for 1,000 seeds', async () => {
  const engine = await loadEngine();
  for (const { first, count } of [{ first: 0n, count: 500 }, { first: wrap - 500n, count: 500 }]) {
    const seeds = Array.from({ length: count }, (_, k) => String((first + BigInt(k)) % wrap));
    // Several portraits on standard output are separated by one empty line, as reports are.
    const portraits = seeds.map((seed, k) => engine.render(seed, `X-${k + 1}`, 'svg'));
    const native = nativeReports(first, count, 'X', 'svg');
    if (Buffer.from(portraits.join('\n')).equals(native)) continue;
    // A portrait is one long line: show where the first one that differs starts to differ.
    const difference = firstDifference(seeds, portraits, native);
    let at = 0;
    while (difference.page[at] === difference.native[at]) ++at;
    const around = (text) => text.slice(Math.max(0, at - 60), at + 60);
    assert.equal(around(difference.page), around(difference.native),
      `the portrait of seed ${difference.seed}, from character ${at}`);
  }
});

test('a name reaches the report as the same bytes, whatever characters it holds', async () => {
  const engine = await loadEngine();
  // (The program refuses a name with a slash, since it names a file.)
  for (const name of ['Zoë', 'Ǩ’ṭa 𓂀', '<em>bold<em>', 'a|b*c"d\\e & \'f\'']) {
    const report = Buffer.from(engine.render('7', name, 'text'));
    assert.ok(report.equals(nativeReports(7n, 1, name)), name);
  }
});

test('the engine suggests the native names: the first 20 of each species, in the same runs',
  async () => {
    const engine = await loadEngine();
    for (const { first } of runs) {
      const count = 250;
      const args = ['--seed', String(first), '--count', String(count), '--suggest', '20'];
      const native = String(execFileSync(nativeProgram, args, { maxBuffer: 1 << 24 }));
      const page = Array.from({ length: count }, (_, k) => {
        const seed = String((first + BigInt(k)) % wrap);
        return engine.suggestNames(seed, 20).map((name) => `${name}\n`).join('');
      });
      assert.equal(page.join('\n'), native, `the names of seeds ${first} onwards`);
    }
  });

// What `xenogen --seed 7 --name NAME --format FORMAT --stdout` does: its report, or why not.
function nativeNamed(name, format) {
  const args = ['--seed', '7', '--name', name, '--format', format, '--stdout'];
  const run = spawnSync(nativeProgram, args, { encoding: 'utf8' });
  return run.status === 0 ? { report: run.stdout } : { refusal: run.stderr };
}

function engineNamed(engine, call) {
  try {
    return { report: call() };
  } catch (error) {
    return { refusal: error.message };
  }
}

test('the page names a species by the program\'s rule: trimmed, refused and limited alike',
  async () => {
    const engine = await loadEngine();
    const names = [' Zorg', 'Zorg  ', 'Zoë the Great', 'a/b', '.hidden', 'tab\there', 'bell\u0007',
      'next\u0085line', '\uFEFF Zorg\u00A0', 'Zorg\uFFFF', 'x'.repeat(250), 'x'.repeat(251),
      'x'.repeat(252)];
    for (const name of names) {
      // Each format by its own rule, and the page's name by the card's (html).
      for (const format of ['text', 'markdown', 'html']) {
        const page = engineNamed(engine, () => engine.render('7', name, format));
        const native = nativeNamed(name, format);
        assert.equal(page.report, native.report, `${JSON.stringify(name)} as ${format}`);
        if (native.refusal !== undefined) {
          assert.ok(native.refusal.includes(`: ${page.refusal} (see xenogen --help)`),
            `${JSON.stringify(name)}: ${page.refusal} / ${native.refusal}`);
        }
      }
      const shown = engineNamed(engine, () => engine.speciesName(name));
      const card = nativeNamed(name, 'html');
      assert.equal(shown.refusal === undefined, card.refusal === undefined, JSON.stringify(name));
      if (shown.refusal === undefined) assert.equal(shown.report, name.trim());
    }
    // Nothing but blanks keeps the default name, as Enter alone does at the prompt.
    const blank = engine.render('7', '   ', 'markdown');
    assert.equal(blank, String(execFileSync(nativeProgram,
      ['--seed', '7', '--format', 'markdown', '--stdout'])));
    assert.equal(engine.speciesName('   '), '');
    assert.deepEqual(engine.defaults(), { name: 'Kesh_Species', maxTries: 100000000 });
  });

// What `xenogen --cast COUNT --seed SEED --role ... --name NAME --format FORMAT` writes to its
// file: the same bytes as on standard output, but JSON indented.
function nativeCast({ seed, count, roles, name }, format) {
  const args = ['--cast', String(count), '--seed', seed, '--format', format, '--stdout'];
  for (const role of roles) args.push('--role', role);
  if (name !== '') args.push('--name', name);
  const output = String(execFileSync(nativeProgram, args, { maxBuffer: 1 << 26 }));
  return format === 'json' ? `${JSON.stringify(JSON.parse(output), null, 2)}\n` : output;
}

test('the engine makes the native casts, the same bytes for the same seed and roles', async () => {
  const engine = await loadEngine();
  const casts = [
    { seed: '7', count: 12, roles: ['society=hive & size>=big', 'special_cases~military'],
      name: 'Vaelin Drift' },
    { seed: '18446744073709551600', count: 64, roles: [], name: '' },
    { seed: '9007199254740993', count: 2, roles: ['galactic_standing~patron'], name: 'Zoë <b>' },
  ];
  for (const cast of casts) {
    for (const format of ['html', 'json', 'svg', 'text']) {
      const made = engine.cast(cast.seed, cast.count, cast.roles, cast.name, format, 100000000);
      assert.equal(made, nativeCast(cast, format), `the cast of seed ${cast.seed} as ${format}`);
      assert.equal(engine.cast(cast.seed, cast.count, cast.roles, cast.name, format, 100000000),
        made, `the cast of seed ${cast.seed} as ${format}, made again`);
    }
  }
  assert.throws(() => engine.cast('0', 2, ['iq>=4', 'society=hive & iq>=7'], '', 'html', 3),
    /no species for the role 'society=hive & iq>=7' in 3 tries from seed 0/);
});
