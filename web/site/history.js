// The species shown on this device, kept in its localStorage: the last 50, newest first, and
// every starred one however old. One click shows a species again; the list can be cleared, and
// exported as one Markdown file or as JSON Lines, in the bytes `xenogen --stdout` writes for a
// batch (the engine renders them). A species is its seed: shown again, under a new name too, it
// moves to the top with that name and keeps its star. What the storage holds is read with
// suspicion, since other pages of the site and older builds share it: an entry that is not a
// seed and a name the program takes is left out, and storage that cannot be read or written
// leaves the history to this visit. Part of xenogen.js; page.js starts it.
//
// Showing a species costs the same however many are starred: the list is changed where it
// changes, not drawn again; past the last 50 it shows the starred species 50 at a time, more on
// request, since a browser lays out a list anew when one is added at its top; and storage is
// written only for the last 50 and for a species whose star changes. At most 1,000 species are
// starred, so that the list stays one to read.
//
// Stored under 'xenogen.history': { "species": [{ "seed": "7", "name": "Zorg", "starred": true,
// "shown": 1700000000000 }] }, the last 50 newest first; and under 'xenogen.starred.SEED':
// { "name": "Zorg", "shown": 1700000000000 } for each starred species, the time it was last
// shown ordering those past the last 50. Older builds kept every starred species in the first
// key, where they are still read.
function startSpeciesHistory(engine, recall, tell) {
  'use strict';
  const storageKey = 'xenogen.history';
  const starPrefix = 'xenogen.starred.';
  const kept = 50; // species kept unstarred
  const mostStarred = 1000;
  const page = 50; // starred species past the last 50 listed at a time
  const defaultName = engine.defaults().name;
  const $ = (selector) => document.querySelector(selector);
  const toggle = $('#history-toggle');
  const panel = $('#history-panel');
  const list = $('#history-list');
  const moreButton = $('#history-more');
  const empty = $('#history-empty');
  const exports = Array.from(panel.querySelectorAll('button[data-export]'));
  const clearButton = $('#history-clear');

  const displayName = (entry) => entry.name || defaultName;

  function acceptedName(name) {
    try {
      return engine.speciesName(name) === name;
    } catch {
      return false;
    }
  }

  function acceptedSeed(seed) {
    return /^\d{1,20}$/.test(seed) && BigInt(seed) < 2n ** 64n;
  }

  const readable = (entry) => typeof entry === 'object' && entry !== null &&
    typeof entry.seed === 'string' && typeof entry.name === 'string' &&
    acceptedSeed(entry.seed) && acceptedName(entry.name);

  const stampOf = (entry) => (Number.isSafeInteger(entry.shown) ? entry.shown : 0);

  function readJson(key) {
    try {
      return JSON.parse(localStorage.getItem(key));
    } catch {
      return null;
    }
  }

  // Writes `value` under `key`, or removes the key for none; a key that holds it already is
  // left as it is.
  function write(key, value) {
    try {
      const text = value === undefined ? null : JSON.stringify(value);
      if (localStorage.getItem(key) === text) return;
      if (text === null) {
        localStorage.removeItem(key);
      } else {
        localStorage.setItem(key, text);
      }
    } catch {
      // full or refused: the history lasts as long as the visit
    }
  }

  function storedStarKeys() {
    try {
      return Array.from({ length: localStorage.length }, (_, i) => localStorage.key(i))
        .filter((key) => key?.startsWith(starPrefix));
    } catch {
      return [];
    }
  }

  // The first key's entries, then the starred species it does not hold, the last shown first.
  function load() {
    const stored = readJson(storageKey);
    const species = Array.isArray(stored?.species) ? stored.species : [];
    const seen = new Map(); // seed → entry
    const loaded = [];
    for (const entry of species.filter(readable)) {
      const seed = BigInt(entry.seed).toString();
      if (seen.has(seed)) continue;
      const one = { seed, name: entry.name, starred: entry.starred === true,
        shown: stampOf(entry) };
      seen.set(seed, one);
      loaded.push(one);
    }
    const older = [];
    for (const key of storedStarKeys()) {
      const star = { ...readJson(key), seed: key.slice(starPrefix.length) };
      if (!readable(star) || BigInt(star.seed).toString() !== star.seed) continue;
      if (seen.has(star.seed)) {
        seen.get(star.seed).starred = true;
      } else {
        older.push({ seed: star.seed, name: star.name, starred: true, shown: stampOf(star) });
      }
    }
    older.sort((one, other) => other.shown - one.shown);
    return loaded.filter((entry, index) => index < kept || entry.starred).concat(older);
  }

  let entries = [];
  let bySeed = new Map(); // seed → entry
  let starredCount = 0;
  let current = null; // the seed on the page
  let lastStamp = 0;

  function take(next) {
    entries = next;
    bySeed = new Map(entries.map((entry) => [entry.seed, entry]));
    starredCount = entries.filter((entry) => entry.starred).length;
    lastStamp = Math.max(lastStamp, ...entries.slice(0, kept).map(stampOf));
  }

  // A time for a species shown now, later than any before it.
  function stamp() {
    lastStamp = Math.max(Date.now(), lastStamp + 1);
    return lastStamp;
  }

  function saveRecent() {
    write(storageKey, { species: entries.slice(0, kept) });
  }

  function saveStar(entry) {
    write(starPrefix + entry.seed,
      entry.starred ? { name: entry.name, shown: entry.shown } : undefined);
  }

  // Every species as it stands, in both keys: after loading, a clear, or a change elsewhere.
  function saveAll() {
    const starred = new Set(entries.filter((entry) => entry.starred).map((entry) => entry.seed));
    for (const key of storedStarKeys()) {
      if (!starred.has(key.slice(starPrefix.length))) write(key, undefined);
    }
    for (const entry of entries) {
      if (entry.starred) saveStar(entry);
    }
    saveRecent();
  }

  // The first `listed` entries have an item in the list, in order; `items` holds them by seed.
  const items = new Map();
  let listed = 0;

  function itemFor(entry) {
    const item = document.createElement('li');
    item.dataset.seed = entry.seed;
    const show = document.createElement('button');
    show.type = 'button';
    show.className = 'recall';
    const name = document.createElement('span');
    const seed = document.createElement('span');
    seed.className = 'seed';
    seed.textContent = `seed ${entry.seed}`;
    show.append(name, ' ', seed);
    show.addEventListener('click', () => recall(entry.seed, bySeed.get(entry.seed).name));
    const star = document.createElement('button');
    star.type = 'button';
    star.className = 'star';
    star.addEventListener('click', () => setStar(entry.seed, !bySeed.get(entry.seed).starred));
    item.append(show, star);
    items.set(entry.seed, item);
    fill(entry);
    return item;
  }

  // Writes what the entry's item shows: its name, whether it is on the page, its star.
  function fill(entry) {
    const item = items.get(entry.seed);
    const [show, star] = item.children;
    show.firstChild.textContent = displayName(entry);
    if (entry.seed === current) {
      show.setAttribute('aria-current', 'true');
    } else {
      show.removeAttribute('aria-current');
    }
    star.textContent = entry.starred ? '★' : '☆';
    star.setAttribute('aria-pressed', String(entry.starred));
    star.setAttribute('aria-label', `Star ${displayName(entry)}, seed ${entry.seed}`);
  }

  function showEmptiness() {
    empty.hidden = entries.length > 0;
    for (const button of [...exports, clearButton]) button.disabled = entries.length === 0;
    const left = entries.length - listed;
    moreButton.hidden = left === 0;
    moreButton.textContent = `Show ${Math.min(page, left).toLocaleString('en-US')} more of the ` +
      `${left.toLocaleString('en-US')} starred earlier`;
    if (panel.contains(document.activeElement) &&
        (document.activeElement.disabled || document.activeElement.hidden)) {
      toggle.focus();
    }
  }

  function draw() {
    items.clear();
    listed = Math.min(entries.length, Math.max(listed, kept + page));
    list.replaceChildren(...entries.slice(0, listed).map(itemFor));
    showEmptiness();
  }

  // Lists the next starred species; the focus goes from the button to the first of them.
  function listMore() {
    const more = entries.slice(listed, listed + page);
    listed += more.length;
    list.append(...more.map(itemFor));
    if (document.activeElement === moreButton && more.length > 0) {
      items.get(more[0].seed).querySelector('.recall').focus();
    }
    showEmptiness();
  }

  function setStar(seed, starred) {
    const entry = bySeed.get(seed);
    if (!entry || entry.starred === starred) return;
    if (starred && starredCount >= mostStarred) {
      tell(`At most ${mostStarred.toLocaleString('en-US')} species can be starred; take the ` +
        'star off one to star another.');
      return;
    }
    entry.starred = starred;
    starredCount += starred ? 1 : -1;
    saveStar(entry);
    if (entries.indexOf(entry) < kept) saveRecent();
    fill(entry);
  }

  function clear() {
    const starred = starredCount;
    const question = starred > 0
      ? `Forget all ${entries.length} species, the ${starred} starred ones too?`
      : `Forget all ${entries.length} species?`;
    if (!window.confirm(question)) return;
    take([]);
    saveAll();
    draw();
  }

  function saveText(text, fileName, mediaType) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([text], { type: `${mediaType};charset=utf-8` }));
    link.download = fileName;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }

  // The list as shown, newest first, in one file.
  function exportList(button) {
    const format = button.dataset.export;
    const text = engine.renderList(entries, format);
    if (format === 'json') {
      saveText(text, 'xenogen-history.jsonl', 'application/jsonl');
    } else {
      saveText(text, 'xenogen-history.md', 'text/markdown');
    }
  }

  // The species shown now goes to the top. The one it pushes past the last 50 goes unless it is
  // starred, as do those whose star was taken off past them: a star taken off by mistake can be
  // put back while the species is still listed.
  function add(typedSeed, name) {
    const seed = /^\d+$/.test(typedSeed) ? BigInt(typedSeed).toString() : typedSeed;
    const before = bySeed.get(seed);
    const shown = { seed, name, starred: before?.starred ?? false, shown: stamp() };
    if (before) entries.splice(entries.indexOf(before), 1);
    entries.unshift(shown);
    bySeed.set(seed, shown);
    if (!items.has(seed)) ++listed; // an item comes at the top
    const dropped = entries.slice(kept).filter((entry) => !entry.starred);
    for (const entry of dropped) {
      bySeed.delete(entry.seed);
      if (items.has(entry.seed)) --listed;
      items.get(entry.seed)?.remove();
      items.delete(entry.seed);
    }
    if (dropped.length > 0) entries = entries.filter((entry) => bySeed.get(entry.seed) === entry);
    saveRecent();
    if (shown.starred) saveStar(shown);
    showAtTop(shown);
  }

  function showAtTop(shown) {
    const previous = current;
    current = shown.seed;
    const item = items.get(shown.seed) ?? itemFor(shown);
    const focused = item.contains(document.activeElement) ? document.activeElement : null;
    if (list.firstChild !== item) list.prepend(item);
    focused?.focus();
    fill(shown);
    const previousEntry = previous !== current ? bySeed.get(previous) : undefined;
    if (previousEntry) fill(previousEntry);
    showEmptiness();
  }

  toggle.addEventListener('click', () => {
    const open = toggle.getAttribute('aria-expanded') !== 'true';
    toggle.setAttribute('aria-expanded', String(open));
    panel.hidden = !open;
  });
  for (const button of exports) button.addEventListener('click', () => exportList(button));
  clearButton.addEventListener('click', clear);
  moreButton.addEventListener('click', listMore);
  // Another page of the site changed the history.
  window.addEventListener('storage', (event) => {
    if (event.key !== storageKey && event.key !== null && !event.key.startsWith(starPrefix)) {
      return;
    }
    take(load());
    draw();
  });
  take(load());
  saveAll();
  draw();

  return { add };
}
