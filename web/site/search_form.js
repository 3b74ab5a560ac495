// The search form. The Conditions field takes the program's --where conditions, several joined
// by '&' (society=hive|herd & size>=big), and offers to complete the key or value being typed;
// the quick filters, a drop-down for each of a few fields, write their condition into it and
// show what it holds. The engine reads and checks the conditions as the program does, so
// conditions no species can meet are refused at once with the program's reason; the search
// itself runs in the worker: one at a time, from a fresh clock seed, ending at the first species
// that meets them all. Part of xenogen.js; page.js starts it with the seed's callback.
function startSearchForm(engine, workerUrl, showSeed) {
  'use strict';
  const $ = (selector) => document.querySelector(selector);
  const form = $('#search-form');
  const conditionsInput = $('#conditions');
  const completions = $('#condition-completions');
  const findButton = $('#find');
  const cancelButton = $('#cancel-search');
  const progress = $('#search-progress');
  const status = $('#search-status');
  const maxTries = engine.defaults().maxTries;
  const grouped = (count) => count.toLocaleString('en-US');
  // The status is read out by screen readers, so the count of seeds tried goes into it only
  // every few seconds; the progress bar follows every step.
  const announceMilliseconds = 3000;
  let announced = 0;
  let worker = null;
  let running = null; // { id } of the search under way
  let lastId = 0;

  // The quick filters, before the Conditions field, each listing its field's values.
  const filters = engine.quickFilters('').map(({ key, label }) => {
    const select = document.createElement('select');
    select.dataset.key = key;
    select.append(new Option('any', ''));
    for (const value of engine.fieldValues(key)) select.append(new Option(value, value));
    const wrapper = document.createElement('label');
    wrapper.className = 'quick-filter';
    wrapper.append(`${label} `, select);
    conditionsInput.closest('label').before(wrapper);
    return select;
  });

  function conditionsChanged() {
    const shown = new Map(engine.quickFilters(conditionsInput.value)
      .map(({ key, value }) => [key, value]));
    for (const filter of filters) filter.value = shown.get(filter.dataset.key);
    completions.replaceChildren(...engine.conditionCompletions(conditionsInput.value)
      .map((completion) => {
        const option = document.createElement('option');
        option.value = completion;
        return option;
      }));
    conditionsInput.removeAttribute('aria-invalid');
    conditionsInput.removeAttribute('aria-describedby');
  }
  conditionsInput.addEventListener('input', conditionsChanged);
  for (const filter of filters) {
    filter.addEventListener('change', () => {
      conditionsInput.value =
        engine.withCondition(conditionsInput.value, filter.dataset.key, filter.value);
      conditionsChanged();
    });
  }
  conditionsChanged();

  // Shows the outcome of a search in the status, in view on a narrow screen too.
  function tell(text) {
    status.textContent = text;
    status.scrollIntoView({ block: 'nearest' });
  }

  function setRunning(search) {
    const cancelHadFocus = document.activeElement === cancelButton;
    running = search;
    findButton.disabled = search !== null;
    cancelButton.hidden = search === null;
    progress.hidden = search === null;
    if (search) {
      progress.value = 0;
      cancelButton.focus();
    } else if (cancelHadFocus) {
      findButton.focus();
    }
  }

  function receive({ data }) {
    if (!running || data.id !== running.id) return;
    const tried = grouped(data.tried ?? 0);
    switch (data.type) {
      case 'progress':
        progress.value = data.tried / maxTries;
        progress.setAttribute('aria-valuetext', `${tried} seeds tried`);
        if (performance.now() - announced >= announceMilliseconds) {
          announced = performance.now();
          status.textContent = `Searching… ${tried} seeds tried`;
        }
        break;
      case 'found':
        setRunning(null);
        status.textContent = `Found at seed ${data.seed}, after ${tried} seeds.`;
        showSeed(data.seed);
        break;
      case 'exhausted':
        setRunning(null);
        tell(`No species has all these traits in ${tried} seeds.`);
        break;
      case 'failed':
        setRunning(null);
        tell(data.message);
        break;
    }
  }

  // Refuses conditions the program would refuse, with its reason, and leaves them to be mended.
  function refuse(reason) {
    tell(reason);
    conditionsInput.setAttribute('aria-invalid', 'true');
    conditionsInput.setAttribute('aria-describedby', status.id);
    conditionsInput.focus();
  }

  form.addEventListener('submit', (event) => {
    event.preventDefault();
    if (running) return;
    const conditions = conditionsInput.value;
    try {
      engine.checkConditions(conditions);
    } catch (error) {
      refuse(error.message);
      return;
    }
    if (!worker) {
      worker = new Worker(workerUrl);
      worker.addEventListener('message', receive);
      worker.addEventListener('error', () => {
        worker = null;
        setRunning(null);
        tell('The search could not start in this browser.');
      });
    }
    const search = { id: ++lastId };
    const firstSeed = engine.clockSeed();
    worker.postMessage({ type: 'search', id: search.id, firstSeed, conditions, maxTries });
    setRunning(search);
    status.textContent = 'Searching…';
    announced = performance.now();
  });

  function cancel() {
    if (!running) return;
    worker.postMessage({ type: 'cancel', id: running.id });
    setRunning(null);
    status.textContent = 'Search cancelled.';
  }
  cancelButton.addEventListener('click', cancel);
  document.addEventListener('keydown', (event) => {
    if (event.key === 'Escape') cancel();
  });
}
