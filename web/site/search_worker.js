// The page's trait search, in a Web Worker so that the page stays responsive. It tests the seeds
// from a first seed on, a step at a time, tells the page how far it got after each step, and
// ends at the first match, after the last try, or when the page cancels it: a cancel is read
// between steps. It is the tail of xenogen.js and starts only in a worker.
//
//   page to worker: { type: 'search', id, firstSeed, conditions, maxTries }, { type: 'cancel', id }
//                   (conditions: the program's --where conditions joined by '&')
//   worker to page: { type: 'progress' | 'found' | 'exhausted' | 'failed', id, tried, seed,
//                     message }
// A cast is made here too, so that the search for its roles does not hold the page up; the
// page ends a cast it no longer wants by ending the worker.
//   page to worker: { type: 'cast', id, seed, count, roles, name, maxTries }
//   worker to page: { type: 'cast', id, html, json } or { type: 'failed', id, message }
(function () {
  'use strict';
  if (typeof WorkerGlobalScope === 'undefined' || !(self instanceof WorkerGlobalScope)) return;

  const engine = createXenogen();
  const stepMilliseconds = 50; // short enough for a prompt cancel and a smooth progress bar
  let current = null; // { id, cancelled } of the search under way

  self.addEventListener('message', ({ data }) => {
    if (data.type === 'cancel') {
      if (current && current.id === data.id) current.cancelled = true;
    } else if (data.type === 'cast') {
      makeCast(data);
    } else if (data.type === 'search') {
      if (current) current.cancelled = true;
      const search = { id: data.id, cancelled: false };
      current = search;
      run(search, data).catch((error) => {
        self.postMessage({ type: 'failed', id: search.id, message: error.message });
      });
    }
  });

  // The cast's cover and index as HTML, and its species and relations as JSON, for the page.
  async function makeCast({ id, seed, count, roles, name, maxTries }) {
    try {
      const xenogen = await engine;
      const html = xenogen.cast(seed, count, roles, name, 'html', maxTries);
      const json = xenogen.cast(seed, count, roles, name, 'json', maxTries);
      self.postMessage({ type: 'cast', id, html, json });
    } catch (error) {
      self.postMessage({ type: 'failed', id, message: error.message });
    }
  }

  // Lets the messages that arrived during a step, a cancel among them, be handled.
  const nextTurn = () => new Promise((resolve) => setTimeout(resolve, 0));

  // Seeds tried up to and including `seed`, counted from `firstSeed` round 2^64.
  function triesTo(firstSeed, seed) {
    return Number((BigInt(seed) - BigInt(firstSeed)) & 0xffffffffffffffffn) + 1;
  }

  async function run(search, { id, firstSeed, conditions, maxTries }) {
    const xenogen = await engine;
    let tried = 0;
    let step = 1000;
    while (tried < maxTries && !search.cancelled) {
      const tries = Math.min(step, maxTries - tried);
      const started = performance.now();
      const matches = xenogen.searchSeeds(firstSeed, conditions, tried, tries);
      const elapsed = performance.now() - started;
      tried += tries;
      if (matches.length > 0) {
        const seed = matches[0];
        self.postMessage({ type: 'found', id, seed, tried: triesTo(firstSeed, seed) });
        return;
      }
      self.postMessage({ type: 'progress', id, tried });
      // Aim each step at stepMilliseconds, changing its size by at most a factor of 4 at a time.
      const factor = Math.min(4, Math.max(0.25, stepMilliseconds / Math.max(elapsed, 1)));
      step = Math.max(100, Math.round(step * factor));
      await nextTurn();
    }
    if (!search.cancelled) self.postMessage({ type: 'exhausted', id, tried });
  }
})();
