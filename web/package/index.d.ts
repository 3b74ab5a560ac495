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

/**
 * The formats of a report by their names. At run time a format's name is also taken in any
 * case, and txt, md and htm stand for text, markdown and html, as `xenogen --format` takes them.
 */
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

/** How two species of a cast stand to one another. */
export interface Relation {
  /** `patron` runs from a client race to its patron. */
  kind: 'patron' | 'alliance' | 'trade' | 'rivalry' | 'distrust';
  /** A species' name. */
  from: string;
  /** A species' name; null for a patron beyond the map. */
  to: string | null;
  /** The fields the relation comes from. */
  reason: string;
}

/**
 * A campaign's cast as `xenogen --cast N --format json` writes it
 * (`xenogen/schemas/cast.schema.json`).
 */
export interface Cast {
  /** The sector's name. */
  name: string;
  /** The cast's seed, in decimal. */
  seed: string;
  /** The roles as given, in slot order. */
  roles: string[];
  /** The species in slot order, each exactly as its own JSON report is. */
  species: Species[];
  relations: Relation[];
}

export interface CastOptions {
  /** The first species' seed; a seed from the clock unless given. */
  seed?: Seed;
  /**
   * One slot each, in the syntax of `xenogen --where` with several conditions joined by '&':
   * each takes the first species from the seed on that meets it.
   */
  roles?: readonly string[];
  /** The sector's name; one suggested from the seed unless given. */
  name?: string;
  /** The seeds a role tries at most, 100,000,000 unless given. */
  maxTries?: Count;
}

/** The formats a cast is written in as one document: Markdown makes a folder of notes. */
export type CastFormat = Exclude<Format, 'markdown'>;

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

/**
 * A campaign's cast of `count` species (2 to 64), as `xenogen --cast COUNT --stdout` writes it:
 * its JSON object, or given a format the exact bytes. Throws the program's message for a role
 * no species can have, and for one no species meets within `maxTries` seeds.
 */
export function cast(count: Count, options?: CastOptions & { format?: undefined }): Cast;
export function cast(count: Count, options: CastOptions & { format: CastFormat }): string;

/** A new seed from the clock. */
export function clockSeed(): string;
