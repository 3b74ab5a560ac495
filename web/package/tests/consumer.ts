// A project's TypeScript that uses every export of the package, for tsc to check against its
// declarations.
import {
  clockSeed, formats, render, search, species, stats, suggestedNames, summary, version,
} from 'xenogen';
import type {
  Conditions, Count, Format, Match, SearchOptions, Seed, Species, Stats, StatsOptions,
} from 'xenogen';

const seed: Seed = clockSeed();
const seeds: Seed[] = ['7', 7n, 7, seed];
const format: Format = formats[0];
const card: string = render(seeds[1], { name: 'Zorg', format: 'html' });
const text: string = render('7');
const zorg: Species = species(7n, { name: 'Zorg' });
const diet = zorg['diet'];
const seedText: string = zorg.seed;
const sentence: string = summary('7');

const hives: Conditions = ['society=hive', 'size>=big'];
const options: SearchOptions = { from: '0', count: 3, maxTries: 1_000_000n };
const matches: Match[] = search(hives, options);
const firstHive: Species | undefined = matches[0]?.species;
const found: string[] = search('iq>=6').map((match) => match.seed);

const count: Count = 1000;
const statsOptions: StatsOptions = { from: 1n, count };
const counted: Stats = stats('society=hive', statsOptions);
const shown: number = counted.species;
const summaryText: string = stats('', { count: 10, format: 'text' });
const names: string[] = suggestedNames(seed, 5);
const release: string = version;

console.log(format, card, text, diet, seedText, sentence, firstHive, found, shown, summaryText,
  names, release);
