// The Cast panel: a campaign's cast made by the engine as `xenogen --cast N` makes it, from the
// count, seed, sector name and roles given (a role a line; Add the conditions as a role takes
// the search's Conditions field), in a worker of its own so that the search for its roles does
// not hold the page up; Cancel ends that worker. The cast's cover, its sector map and index, is
// shown above the card; a species' name in the index shows that species' card, and the cast is
// handed out as the program's HTML document and JSON file. Part of xenogen.js; page.js starts it
// with the callback that shows a species.
function startCastForm(engine, workerUrl, showSpecies) {
  'use strict';
  const $ = (selector) => document.querySelector(selector);
  const form = $('#cast-form');
  const countInput = $('#cast-count');
  const seedInput = $('#cast-seed');
  const nameInput = $('#cast-name');
  const rolesInput = $('#cast-roles');
  const makeButton = $('#make-cast');
  const cancelButton = $('#cancel-cast');
  const status = $('#cast-status');
  const panel = $('#cast');
  const cover = $('#cast-cover');
  const maxTries = engine.defaults().maxTries;
  const castStyle = document.createElement('style');
  document.head.append(castStyle);
  let worker = null;
  let running = null; // { id } of the cast being made
  let lastId = 0;
  let made = null; // { html, json, cast } of the cast shown

  function setRunning(cast) {
    running = cast;
    makeButton.disabled = cast !== null;
    cancelButton.hidden = cast === null;
    if (cast) cancelButton.focus();
    else if (document.activeElement === cancelButton) makeButton.focus();
  }

  function endWorker() {
    if (worker) worker.terminate();
    worker = null;
  }

  // The cover of the engine's HTML document, its style beside the page's, its links to the
  // cards showing each species' card on the page instead.
  function show(html, json) {
    const castDocument = new DOMParser().parseFromString(html, 'text/html');
    castStyle.textContent = Array.from(castDocument.querySelectorAll('style'))
      .map((style) => style.textContent).join('\n');
    const section = castDocument.querySelector('.cover');
    cover.replaceChildren(document.importNode(section, true));
    const cast = JSON.parse(json);
    made = { html, json, cast };
    for (const link of cover.querySelectorAll('a[href^="#species-"]')) {
      const species = cast.species[Number(link.getAttribute('href').slice('#species-'.length)) - 1];
      link.addEventListener('click', (event) => {
        event.preventDefault();
        showSpecies(species.seed, species.name);
      });
    }
    panel.hidden = false;
    status.textContent = `${cast.name}: ${cast.species.length} species, ` +
      `${cast.relations.length} relations.`;
    panel.scrollIntoView({ block: 'start' });
  }

  function receive({ data }) {
    if (!running || data.id !== running.id) return;
    setRunning(null);
    endWorker();
    if (data.type === 'cast') show(data.html, data.json);
    else status.textContent = data.message;
  }

  form.addEventListener('submit', (event) => {
    event.preventDefault();
    if (running) return;
    if (seedInput.value.trim() === '') seedInput.value = engine.clockSeed();
    const roles = rolesInput.value.split('\n').filter((role) => role.trim() !== '');
    worker = new Worker(workerUrl);
    worker.addEventListener('message', receive);
    worker.addEventListener('error', () => {
      setRunning(null);
      endWorker();
      status.textContent = 'The cast could not be made in this browser.';
    });
    const cast = { id: ++lastId };
    worker.postMessage({
      type: 'cast', id: cast.id, seed: seedInput.value.trim(), count: Number(countInput.value),
      roles, name: nameInput.value, maxTries,
    });
    setRunning(cast);
    status.textContent = roles.length > 0 ? 'Finding the roles…' : 'Making the cast…';
  });

  cancelButton.addEventListener('click', () => {
    if (!running) return;
    endWorker();
    setRunning(null);
    status.textContent = 'Cast cancelled.';
  });

  $('#cast-add-role').addEventListener('click', () => {
    const conditions = $('#conditions').value.trim();
    if (conditions === '') {
      status.textContent = 'The Conditions field above is empty.';
      return;
    }
    rolesInput.value = rolesInput.value.trim() === ''
      ? conditions : `${rolesInput.value.replace(/\n+$/, '')}\n${conditions}`;
    status.textContent = '';
  });

  // The cast's files, named after its sector; the characters other file systems refuse are
  // replaced.
  function download(text, extension, mediaType) {
    const file = new Blob([text], { type: `${mediaType};charset=utf-8` });
    const link = document.createElement('a');
    link.href = URL.createObjectURL(file);
    link.download = made.cast.name.replace(/[\\:*?"<>|]/g, '_') + extension;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }
  $('#download-cast-html').addEventListener('click', () => {
    if (made) download(made.html, '.html', 'text/html');
  });
  $('#download-cast-json').addEventListener('click', () => {
    if (made) download(made.json, '.json', 'application/json');
  });
  $('#close-cast').addEventListener('click', () => {
    panel.hidden = true;
    cover.replaceChildren();
    castStyle.textContent = '';
    made = null;
    status.textContent = '';
    makeButton.focus();
  });
}
