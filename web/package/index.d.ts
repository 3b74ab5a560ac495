// xenogen for JavaScript: the xenogen program's engine in WebAssembly. Every function gives what
// the program gives, byte for byte, and throws an Error with the program's message where the
// program would refuse.

/**
 * A seed, 0 to 2^64 - 1: a string of decimal digits or a BigInt, or a number while it is a
 * safe integer (a larger number is refused, as it may have been rounded).
 */
export type Seed = string | bigint | number;

/** A whole number of species, names or seeds. */
export type Count = number | bigint;

/** The formats of a report, as `xenogen --format` takes them. */
export type Format = 'text' | 'markdown' | 'json' | 'html' | 'svg';

/**
 * Conditions in the syntax of `xenogen --where`, KEY OP VALUE, several joined by '&'
 * (`'society=hive|herd & size>=big'`), or an array of them.
 */
export type Conditions = string | readonly string[];

/**
 * A species as its JSON report holds it (`xenogen/schemas/creature.schema.json` lists every
 * key): texts, numbers, lists of texts, and `true` for a trait the species has.
 */
export interface Species {
  name: string;
  /** The seed that makes the species again, in decimal. */
  seed: string;
  /** The version of xenogen that made it. */
  version: string;
  [key: string]: string | number | boolean | string[];
}

export interface Match {
  seed: string;
  species: Species;
}

/**
 * `xenogen --stats --format json` (`xenogen/schemas/stats.schema.json`): the species counted,
 * the first seed, the seeds tried, and for every key the count of each value it showed.
 */
export interface Stats {
  species: number;
  first_seed: string;
  seeds_tried: number;
  [key: string]: number | string | Record<string, number>;
}

export interface SearchOptions {
  /** The first seed tried; a seed from the clock unless given. */
  from?: Seed;
  /** The matches to find, 1 unless given. */
  count?: Count;
  /** The seeds tried at most, 100,000,000 unless given. */
  maxTries?: Count;
}

export interface StatsOptions extends SearchOptions {
  /** The species counted, 1,000,000 unless given. */
  count?: Count;
}

/** The version of xenogen that this package holds. */
export const version: string;

/** Every format, text first. */
export const formats: readonly Format[];

/**
 * The exact bytes of `xenogen --seed SEED --name NAME --stdout --format FORMAT`, text unless
 * given; without a name, the default name.
 */
export function render(seed: Seed, options?: { name?: string; format?: Format }): string;

/** The species as its JSON report holds it. */
export function species(seed: Seed, options?: { name?: string }): Species;

/** The species in one sentence, as its note and its card begin. */
export function summary(seed: Seed): string;

/**
 * The first `count` species from the seed `from` on that meet every condition, in seed order.
 * Throws the program's message for conditions it refuses, and for a search that finds fewer
 * within `maxTries` seeds.
 */
export function search(conditions: Conditions, options?: SearchOptions): Match[];

/** How often each key shows each value over the species, as `xenogen --stats` counts them. */
export function stats(conditions: Conditions, options?: StatsOptions & { format?: 'json' }): Stats;
export function stats(conditions: Conditions, options: StatsOptions & { format: 'text' }): string;

/** The first `count` names that sound like the species (at most 100,000 a call). */
export function suggestedNames(seed: Seed, count: Count): string[];

/** A new seed from the clock. */
export function clockSeed(): string;
