// The WebAssembly engine writes the very text reports of the native program, byte for byte:
// 10,000 seeds in four runs, one across 2^53 (past which a JavaScript number cannot hold every
// seed) and one across the wrap from 2^64 - 1 to 0; it suggests the very same names; and it
// draws the very same portraits, whose whole numbers must not come out differently in
// WebAssembly.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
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
