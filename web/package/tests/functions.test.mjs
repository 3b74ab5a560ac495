// The package's other functions against the native program: species, search, stats and
// suggested names; seeds as strings, BigInts and numbers; the program's refusals as Errors,
// after which the module goes on working; and the README's example.
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { readFileSync, writeFileSync } from 'node:fs';
import { test } from 'node:test';
import { pathToFileURL } from 'node:url';

import * as xenogen from 'xenogen';

const native = process.env.XENOGEN_NATIVE;
const program = (...args) => execFileSync(native, args, { maxBuffer: 1 << 28 }).toString();
const lines = (text) => text.split('\n').filter((line) => line !== '');

// What the program says on standard error for a refusal.
function programRefusal(...args) {
  const run = spawnSync(native, args);
  assert.notEqual(run.status, 0, `xenogen ${args.join(' ')} succeeded`);
  return run.stderr.toString();
}

test('species is the JSON report, and its seed a string', () => {
  const zorg = xenogen.species('18446744073709551615', { name: 'Zorg' });
  assert.deepEqual(zorg, JSON.parse(program('--seed', '18446744073709551615', '--name', 'Zorg',
    '--stdout', '-f', 'json')));
  assert.equal(zorg.seed, '18446744073709551615');
  assert.equal(xenogen.species(7).name, 'Kesh_Species');
  assert.equal(xenogen.version, program('--version').trim().split(' ')[1]);
});

test('a seed is the same species as a string, a BigInt or a safe number', () => {
  for (const [text, ...others] of [['0', 0n, 0], ['7', 7n, 7],
    ['9007199254740991', 9007199254740991n, Number.MAX_SAFE_INTEGER],
    ['9007199254740993', 9007199254740993n], ['18446744073709551615', 2n ** 64n - 1n]]) {
    const report = xenogen.render(text);
    for (const seed of others) assert.equal(xenogen.render(seed), report, `${typeof seed} ${seed}`);
  }
});

test('search finds the program\'s matches, each the species of its seed', () => {
  const conditions = ['society=hive', 'size>=big', 'weapons~claw'];
  const from = '18446744073709551000';
  const run = spawnSync(native, [...conditions.flatMap((c) => ['--where', c]), '--seed', from,
    '-c', '4', '--stdout', '-f', 'json']);
  assert.equal(run.status, 0, run.stderr.toString());
  const expected = lines(run.stdout.toString()).map((line) => JSON.parse(line));
  for (const given of [conditions.join(' & '), conditions]) {
    const found = xenogen.search(given, { from: BigInt(from), count: 4 });
    assert.deepEqual(found.map((match) => match.seed), expected.map((species) => species.seed));
    // The program names a batch's species NAME-1 .. NAME-4; the matches keep the default name.
    found.forEach((match, k) => assert.deepEqual(match.species,
      { ...expected[k], name: 'Kesh_Species' }));
  }
  assert.deepEqual(xenogen.search('', { from: 5, count: 2 }).map((match) => match.seed),
    ['5', '6']);
});

test('stats are the program\'s summary, as its JSON object or its text', () => {
  const args = ['--stats', '--seed', '99', '--count', '300', '--where', 'society=hive'];
  assert.deepEqual(xenogen.stats('society=hive', { from: '99', count: 300 }),
    JSON.parse(program(...args, '-f', 'json')));
  assert.equal(xenogen.stats(['society=hive'], { from: 99n, count: 300n, format: 'text' }),
    program(...args));
  assert.equal(xenogen.stats('', { from: 1, count: 10 }).species, 10);
});

test('suggested names are the program\'s', () => {
  assert.deepEqual(xenogen.suggestedNames(7n, 30), lines(program('--seed', '7', '--suggest', '30')));
  assert.deepEqual(xenogen.suggestedNames('7', 0), []);
});

test('what the program refuses throws its message, and the module goes on working', () => {
  const refusals = [
    [() => xenogen.render('7', { name: 'a/b' }), ['--seed', '7', '--name', 'a/b', '--stdout']],
    [() => xenogen.render('7', { name: 'bell\u0007' }), ['--name', 'bell\u0007', '--stdout']],
    [() => xenogen.render('7', { format: 'pdf' }), ['--seed', '7', '--stdout', '-f', 'pdf']],
    [() => xenogen.search('deit=carnivore'), ['--where', 'deit=carnivore']],
    [() => xenogen.search('iq>=12'), ['--where', 'iq>=12']],
    [() => xenogen.search('iq>6 & iq<5'), ['--where', 'iq>6', '--where', 'iq<5']],
    [() => xenogen.search(['society=hive', 'iq>=7'], { from: 1, count: 3, maxTries: 15 }),
      ['--where', 'society=hive', '--where', 'iq>=7', '-s', '1', '-c', '3', '--max-tries', '15',
        '--stdout']],
    [() => xenogen.stats('size=giant', { count: 5 }), ['--stats', '--where', 'size=giant']],
  ];
  for (const [call, args] of refusals) {
    const said = programRefusal(...args);
    assert.throws(call, (error) => error instanceof Error && said.includes(error.message),
      `xenogen ${args.join(' ')} says ${said}`);
  }
  // The module's own refusals, where the program has no such input.
  const ours = [
    [() => xenogen.render(2 ** 64), /the seed 18446744073709552000 is not a safe integer/],
    [() => xenogen.render(-1), /the seed '-1' is not a whole number from 0 to 18446744073709551615/],
    [() => xenogen.render(2n ** 64n), /the seed '18446744073709551616' is not a whole number/],
    [() => xenogen.render(1.5), /the seed '1.5' is not a whole number/],
    [() => xenogen.render(' 7'), /the seed ' 7' is not a whole number/],
    [() => xenogen.render(null), /the seed is a string, a BigInt or a number, not null/],
    [() => xenogen.render('7', { fromat: 'html' }),
      /render takes the options name and format, not 'fromat'/],
    [() => xenogen.render('7', 'Zorg'), /the options of render are an object, not 'Zorg'/],
    [() => xenogen.species('7', { name: 7 }), /the name is a string, not number/],
    [() => xenogen.search('iq>=6', { count: 0 }), /the count of species must be at least 1/],
    [() => xenogen.search('iq>=6', { count: 2 ** 53 }), /the count 9007199254740992 is not a safe/],
    [() => xenogen.search('iq>=6', { maxTries: -1 }), /the maxTries '-1' is not a whole number/],
    [() => xenogen.stats('', { format: 'html' }), /written as text or json, not html/],
    [() => xenogen.suggestedNames('7', 100001), /at most 100,000 names a call/],
    [() => xenogen.suggestedNames('7', 2n ** 64n), /the count '18446744073709551616' is not/],
    [() => xenogen.suggestedNames('7'), /the count is a number or a BigInt, not undefined/],
  ];
  for (const [call, message] of ours) assert.throws(call, message);
  assert.equal(xenogen.render('7', { name: 'Zorg' }),
    program('--seed', '7', '--name', 'Zorg', '--stdout'));
});

test('a clock seed is a seed', () => {
  assert.match(xenogen.clockSeed(), /^(0|[1-9][0-9]*)$/);
  assert.notEqual(xenogen.clockSeed(), xenogen.clockSeed());
});

test('the README\'s example answers a chat command', async () => {
  const readme = readFileSync('node_modules/xenogen/README.md', 'utf8');
  const example = readme.match(/```js\n([^]*?)```/)[1];
  assert.ok(lines(example).length <= 10, `the example is ${lines(example).length} lines`);
  writeFileSync('alien-command.mjs', example);
  const { alienCommand } = await import(pathToFileURL('alien-command.mjs'));
  const answer = alienCommand('/alien 7 Zorg');
  assert.equal(answer.text, `**Zorg**: ${xenogen.summary('7')} (seed 7)`);
  assert.deepEqual(answer.file,
    { name: 'Zorg.html', content: program('--seed', '7', '--name', 'Zorg', '--stdout', '-f', 'html') });
  assert.match(alienCommand('/alien').text, /^\*\*Kesh_Species\*\*: An? .*\(seed \d+\)$/);
});
