// The species shown on this device, kept in its localStorage: the last 50, newest first, and
// every starred one however old. One click shows a species again; the list can be cleared, and
// exported as one Markdown file or as JSON Lines, in the bytes `xenogen --stdout` writes for a
// batch (the engine renders them). A species is its seed: shown again, under a new name too, it
// moves to the top with that name and keeps its star. What the storage holds is read with
// suspicion, since other pages of the site and older builds share it: an entry that is not a
// seed and a name the program takes is left out, and storage that cannot be read or written
// leaves the history to this visit. Part of xenogen.js; page.js starts it.
//
// Stored under 'xenogen.history': { "species": [{ "seed": "7", "name": "Zorg", "starred": true }] }
function startSpeciesHistory(engine, recall) {
  'use strict';
  const storageKey = 'xenogen.history';
  const kept = 50; // species kept unstarred
  const defaultName = engine.defaults().name;
  const $ = (selector) => document.querySelector(selector);
  const toggle = $('#history-toggle');
  const panel = $('#history-panel');
  const list = $('#history-list');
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

  function trimmed(entries) {
    return entries.filter((entry, index) => index < kept || entry.starred);
  }

  function load() {
    let stored;
    try {
      stored = JSON.parse(localStorage.getItem(storageKey));
    } catch {
      return [];
    }
    const species = Array.isArray(stored?.species) ? stored.species : [];
    const seen = new Set();
    const entries = [];
    for (const entry of species.filter(readable)) {
      const seed = BigInt(entry.seed).toString();
      if (seen.has(seed)) continue;
      seen.add(seed);
      entries.push({ seed, name: entry.name, starred: entry.starred === true });
    }
    return trimmed(entries);
  }

  function save() {
    try {
      localStorage.setItem(storageKey, JSON.stringify({ species: entries }));
    } catch {
      // full or refused: the history lasts as long as the visit
    }
  }

  let entries = load();
  let current = null; // the seed on the page

  // The entry whose control has the focus, so that it keeps it when the list is drawn again.
  function focusedControl() {
    const item = document.activeElement?.closest?.('#history-list li');
    if (!item) return null;
    return { seed: item.dataset.seed, role: document.activeElement.className };
  }

  function itemFor(entry) {
    const item = document.createElement('li');
    item.dataset.seed = entry.seed;
    const show = document.createElement('button');
    show.type = 'button';
    show.className = 'recall';
    const name = document.createElement('span');
    name.textContent = displayName(entry);
    const seed = document.createElement('span');
    seed.className = 'seed';
    seed.textContent = `seed ${entry.seed}`;
    show.append(name, ' ', seed);
    if (entry.seed === current) show.setAttribute('aria-current', 'true');
    show.addEventListener('click', () => recall(entry.seed, entry.name));
    const star = document.createElement('button');
    star.type = 'button';
    star.className = 'star';
    star.textContent = entry.starred ? '★' : '☆';
    star.setAttribute('aria-pressed', String(entry.starred));
    star.setAttribute('aria-label', `Star ${displayName(entry)}, seed ${entry.seed}`);
    star.addEventListener('click', () => setStar(entry.seed, !entry.starred));
    item.append(show, star);
    return item;
  }

  function draw() {
    const focused = focusedControl();
    list.replaceChildren(...entries.map(itemFor));
    empty.hidden = entries.length > 0;
    for (const button of [...exports, clearButton]) button.disabled = entries.length === 0;
    if (focused) {
      const item = Array.from(list.children).find((li) => li.dataset.seed === focused.seed);
      item?.querySelector(`button.${focused.role}`)?.focus();
    } else if (panel.contains(document.activeElement) && document.activeElement.disabled) {
      toggle.focus();
    }
  }

  // Only a species shown makes room by dropping the oldest unstarred one: a star taken off by
  // mistake can be put back while the species is still listed.
  function change(next) {
    entries = next;
    save();
    draw();
  }

  function setStar(seed, starred) {
    change(entries.map((entry) => (entry.seed === seed ? { ...entry, starred } : entry)));
  }

  function clear() {
    const starred = entries.filter((entry) => entry.starred).length;
    const question = starred > 0
      ? `Forget all ${entries.length} species, the ${starred} starred ones too?`
      : `Forget all ${entries.length} species?`;
    if (window.confirm(question)) change([]);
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

  toggle.addEventListener('click', () => {
    const open = toggle.getAttribute('aria-expanded') !== 'true';
    toggle.setAttribute('aria-expanded', String(open));
    panel.hidden = !open;
  });
  for (const button of exports) button.addEventListener('click', () => exportList(button));
  clearButton.addEventListener('click', clear);
  // Another page of the site changed the history.
  window.addEventListener('storage', (event) => {
    if (event.key !== storageKey && event.key !== null) return;
    entries = load();
    draw();
  });
  draw();

  return {
    // The species on the page: the newest in the history.
    add(seed, name) {
      current = /^\d+$/.test(seed) ? BigInt(seed).toString() : seed;
      const before = entries.find((entry) => entry.seed === current);
      const others = entries.filter((entry) => entry !== before);
      change(trimmed([{ seed: current, name, starred: before?.starred ?? false }, ...others]));
    },
  };
}
