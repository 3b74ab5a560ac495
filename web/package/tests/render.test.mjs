// render() writes the native program's bytes in every format, for 1,000 seeds: the first 500,
// 250 across 2^53 (past which a JavaScript number cannot hold every seed) and 250 across the
// wrap from 2^64 - 1 to 0; and a name reaches the report as the same bytes.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { test } from 'node:test';

import { formats, render } from 'xenogen';

const native = process.env.XENOGEN_NATIVE;
const wrap = 2n ** 64n;
const runs = [
  { first: 0n, count: 500 },
  { first: 2n ** 53n - 125n, count: 250 },
  { first: wrap - 125n, count: 250 },
];

function program(...args) {
  return execFileSync(native, args, { maxBuffer: 1 << 28 }).toString();
}

// How the program joins a batch's reports on standard output: an empty line between text,
// Markdown and SVG reports, JSON one object a line. HTML makes one document of a batch, so its
// cards are compared one by one.
const joiner = { text: '\n', markdown: '\n', svg: '\n', json: '' };

for (const format of formats) {
  test(`render writes the program's ${format} for 1,000 seeds`, () => {
    for (const { first, count } of runs) {
      const seeds = Array.from({ length: count }, (_, k) => (first + BigInt(k)) % wrap);
      // A batch of --count N names species k NAME-k.
      const reports = seeds.map((seed, k) => render(seed, { name: `X-${k + 1}`, format }));
      if (format === 'html') {
        seeds.forEach((seed, k) => assert.equal(reports[k],
          program('--seed', String(seed), '--name', `X-${k + 1}`, '--stdout', '-f', format),
          `the card of seed ${seed}`));
        continue;
      }
      const batch = program('--seed', String(first), '--count', String(count), '--name', 'X',
        '--stdout', '-f', format);
      if (reports.join(joiner[format]) === batch) continue;
      // Name the first seed whose report differs.
      let start = 0;
      for (const [k, report] of reports.entries()) {
        assert.equal(report, batch.slice(start, start + report.length), `seed ${seeds[k]}`);
        start += report.length + joiner[format].length;
      }
    }
  });
}

test('a name reaches the report as the same bytes, whatever characters it holds', () => {
  for (const name of ['Zoë', '  Ǩ’ṭa 𓂀 ', '<em>bold<em>', 'a|b*c"d\\e & \'f\'', '']) {
    for (const format of formats) {
      const named = name === '' ? [] : ['--name', name];
      assert.equal(render('7', { name, format }),
        program('--seed', '7', ...named, '--stdout', '-f', format), `${format}: '${name}'`);
    }
  }
});
