// xenogen for JavaScript: the xenogen program's engine compiled to WebAssembly (engine.js, which
// holds it inlined), answering synchronously once this module has loaded. Every function gives
// what the program gives, byte for byte, and throws an Error with the program's message where
// the program would refuse.
//
// Seeds run from 0 to 2^64 - 1, more than a JavaScript number holds exactly: a seed is a string
// of decimal digits or a BigInt, or a number only while it is a safe integer. Counts are numbers
// or BigInts.
import createEngine from './engine.js';

const engine = await createEngine();
const encoder = new TextEncoder();
const decoder = new TextDecoder();
const session = engine._xenogen_open();

// Calls the engine with texts, each passed as UTF-8 bytes and their length, and returns the
// text it made; throws an Error with its reason when it made none.
function call(engineCall, ...texts) {
  const blocks = texts.map((text) => {
    const bytes = encoder.encode(text);
    const pointer = engine._malloc(Math.max(bytes.length, 1));
    engine.HEAPU8.set(bytes, pointer);
    return { pointer, size: bytes.length };
  });
  try {
    const worked = engineCall(session, ...blocks.flatMap((block) => [block.pointer, block.size]));
    const start = engine._xenogen_result(session);
    const text = decoder.decode(
      engine.HEAPU8.subarray(start, start + engine._xenogen_result_size(session)));
    if (!worked) throw new Error(text);
    return text;
  } finally {
    blocks.forEach((block) => engine._free(block.pointer));
  }
}

const lines = (text) => text.split('\n').slice(0, -1);

// A whole number as the engine reads it, decimal text; `what` names it in a refusal. A number
// past 2^53 - 1 may already have been rounded, so it is refused rather than passed on.
function wholeText(value, what) {
  if (typeof value === 'bigint') return value.toString();
  if (typeof value === 'string' && what === 'seed') return value;
  if (typeof value === 'number') {
    if (Number.isInteger(value) && !Number.isSafeInteger(value)) {
      throw new Error(`the ${what} ${value} is not a safe integer: a JavaScript number holds ` +
        'whole numbers exactly only up to 2^53 - 1, and this one may have been rounded; give it ' +
        'as a BigInt' + (what === 'seed' ? ' or a string of digits' : ''));
    }
    return String(value);
  }
  const kinds = what === 'seed' ? 'a string, a BigInt or a number' : 'a number or a BigInt';
  throw new Error(`the ${what} is ${kinds}, not ${shown(value)}`);
}

function shown(value) {
  return value === null ? 'null' : typeof value === 'string' ? `'${value}'` : typeof value;
}

// An optional count: '' lets the engine take its default.
const countText = (value, what) => (value === undefined ? '' : wholeText(value, what));

function text(value, what) {
  if (typeof value !== 'string') throw new Error(`the ${what} is a string, not ${shown(value)}`);
  return value;
}

// The options a function was given, refusing a name it does not take: a misspelt option would
// otherwise be ignored without a word.
function options(given, names, about) {
  if (given === undefined) return {};
  if (given === null || typeof given !== 'object') {
    throw new Error(`the options of ${about} are an object, not ${shown(given)}`);
  }
  for (const name of Object.keys(given)) {
    if (!names.includes(name)) {
      throw new Error(`${about} takes the options ${listed(names)}, not '${name}'`);
    }
  }
  return given;
}

// "a", "a and b", "a, b and c".
function listed(names) {
  return names.length < 2 ? names.join('') : `${names.slice(0, -1).join(', ')} and ${names.at(-1)}`;
}

// Conditions as --where takes them, several joined by '&', or an array of them.
function conditionsText(conditions) {
  if (Array.isArray(conditions)) {
    return conditions.map((condition) => text(condition, 'condition')).join(' & ');
  }
  return text(conditions, 'conditions');
}

const facts = lines(call(engine._xenogen_facts));

// The version of xenogen that this package holds, as `xenogen --version` shows it.
export const version = facts[0];

// The formats render() writes, as `xenogen --format` takes them.
export const formats = Object.freeze(facts.slice(1));

// The exact bytes of `xenogen --seed SEED --name NAME --stdout --format FORMAT` (text unless
// told): the column report, a Markdown note, a JSON object on one line, an HTML card or an SVG
// portrait. Without a name, or with blanks alone, the default name.
export function render(seed, given) {
  const { name = '', format = 'text' } = options(given, ['name', 'format'], 'render');
  return call(engine._xenogen_render, wholeText(seed, 'seed'), text(name, 'name'),
    text(format, 'format'));
}

// The species as the object its JSON report holds (schemas/creature.schema.json): its name,
// its seed as a string, the version, and its values under their keys.
export function species(seed, given) {
  const { name = '' } = options(given, ['name'], 'species');
  return JSON.parse(render(seed, { name, format: 'json' }));
}

// The species in one sentence, as its note and its card begin.
export function summary(seed) {
  return call(engine._xenogen_summary, wholeText(seed, 'seed'));
}

// The first `count` species (1 unless told) from the seed `from` on (a seed from the clock
// unless told) that meet every condition, in seed order: [{ seed, species }]. Conditions the
// program refuses, and a search that finds fewer within `maxTries` seeds (100,000,000 unless
// told), throw the program's message.
export function search(conditions, given) {
  const { from, count, maxTries } = options(given, ['from', 'count', 'maxTries'], 'search');
  const seeds = lines(call(engine._xenogen_search, conditionsText(conditions),
    from === undefined ? '' : wholeText(from, 'seed'), countText(count, 'count'),
    countText(maxTries, 'maxTries')));
  return seeds.map((seed) => ({ seed, species: species(seed) }));
}

// How often each key shows each value over `count` species (1,000,000 unless told) from the
// seed `from` on, or over the first `count` that meet the conditions: `xenogen --stats`, as its
// JSON object (schemas/stats.schema.json), or with format 'text' as its text.
export function stats(conditions, given) {
  const { from, count, maxTries, format = 'json' } =
    options(given, ['from', 'count', 'maxTries', 'format'], 'stats');
  const summary = call(engine._xenogen_stats, conditionsText(conditions),
    from === undefined ? '' : wholeText(from, 'seed'), countText(count, 'count'),
    countText(maxTries, 'maxTries'), text(format, 'format'));
  return format === 'json' ? JSON.parse(summary) : summary;
}

// The first `count` names that sound like the species of `seed`, as `xenogen --suggest`
// gives them (at most 100,000 a call).
export function suggestedNames(seed, count) {
  return lines(call(engine._xenogen_suggested_names, wholeText(seed, 'seed'),
    wholeText(count, 'count')));
}

// A new seed from the clock, as a string: the species the program makes when given none.
export function clockSeed() {
  return call(engine._xenogen_clock_seed);
}
