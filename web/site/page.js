// The page. It shows the species that the address names (#seed=…&name=…), so a link or a
// reload shows the same species; it rolls new ones, suggests names, hands a species out in every
// format, prints its card, shares its link, and starts the history, the search form and the
// Cast panel. It is the tail of xenogen.js and starts only in a window: in the search worker and
// under Node.js the same file is the engine alone.
//
// The name is the user's text: it reaches the page only through textContent, form values and
// the engine's HTML card, which escapes it; and the address only through URLSearchParams. The
// engine applies the program's name rule to it, so a name gives the same report and the same
// command to make it again as in the terminal; the default name, the search's length and the
// formats come from the engine too.
(function () {
  'use strict';
  if (typeof window === 'undefined' || typeof document === 'undefined') return;

  const scriptUrl = document.currentScript.src;

  const $ = (selector) => document.querySelector(selector);
  const seedInput = $('#seed');
  const nameInput = $('#name');
  const card = $('#card');
  const message = $('#message');
  const shareStatus = $('#share-status');

  function showMessage(text) {
    message.textContent = text;
  }

  createXenogen().then(start, (error) => {
    showMessage(`The engine could not start in this browser: ${error}`);
  });

  function start(engine) {
    const defaults = engine.defaults();
    nameInput.placeholder = defaults.name;
    const cardStyle = document.createElement('style');
    document.head.prepend(cardStyle);
    let shown = null; // { seed, name } of the species on the page
    let nameTyped = false; // whether the name field was typed in since the species was shown
    const speciesHistory =
      startSpeciesHistory(engine, (seed, name) => go(seed, name), showMessage);

    function addressOf(seed, name) {
      const parameters = new URLSearchParams({ seed });
      if (name !== '') parameters.set('name', name);
      return `#${parameters}`;
    }

    // Shows the species of `seed` named `name` and makes the address name it; `replace` keeps
    // the history as it is, otherwise Back returns to the species before. A seed that makes no
    // species leaves the page and the address as they were, with the reason.
    function go(seed, name, { replace = false } = {}) {
      if (!show(seed, name)) return false;
      const address = addressOf(shown.seed, shown.name);
      if (location.hash !== address) {
        history[replace ? 'replaceState' : 'pushState'](null, '', address);
      }
      return true;
    }

    // Brings the species' name and summary into view where they are out of it, as on a phone,
    // where the card starts below the controls; where they are in view the page stays still.
    function bringIntoView() {
      const name = card.querySelector('h1');
      if (!name) return;
      const summary = card.querySelector('.summary') ?? name;
      const top = name.getBoundingClientRect().top;
      if (top < 0 || summary.getBoundingClientRect().bottom > window.innerHeight) {
        card.scrollIntoView({ block: 'start' });
      }
    }

    function showFromAddress() {
      const parameters = new URLSearchParams(location.hash.slice(1));
      const seed = parameters.get('seed');
      const name = parameters.get('name') ?? '';
      if (seed === null || seed === '') {
        go(engine.clockSeed(), name, { replace: true });
      } else {
        show(seed, name);
      }
    }

    // Whether the species could be shown; if not, the message says why: a seed that makes no
    // species, or a name the program refuses. The name shown is the one the program takes.
    function show(seed, typedName) {
      seedInput.value = seed;
      nameInput.value = typedName;
      let name;
      try {
        name = engine.speciesName(typedName);
        showCard(seed, name);
      } catch (error) {
        showMessage(error.message);
        return false;
      }
      nameInput.value = name;
      nameTyped = false;
      shown = { seed, name };
      speciesHistory.add(seed, name);
      document.title = `${name || defaults.name}: xenogen`;
      showMessage('');
      shareStatus.textContent = '';
      return true;
    }

    // The card is the engine's HTML card, a whole document: its style and body join the page,
    // whose own style comes after the card's and so wins where both speak.
    function showCard(seed, name) {
      const html = engine.render(seed, name, 'html');
      const cardDocument = new DOMParser().parseFromString(html, 'text/html');
      const styles = Array.from(cardDocument.querySelectorAll('style'));
      const css = styles.map((style) => style.textContent).join('\n');
      // Most cards share their style; the page's style is worked out again only when it changes.
      if (cardStyle.textContent !== css) cardStyle.textContent = css;
      const nodes = Array.from(cardDocument.body.childNodes);
      card.replaceChildren(...nodes.map((node) => document.importNode(node, true)));
    }

    // The name holds no "/" or control character (the program refuses those); the characters
    // other file systems refuse are replaced.
    function fileName(name) {
      return (name || defaults.name).replace(/[\\:*?"<>|]/g, '_');
    }

    const formats = new Map(engine.formats().map((format) => [format.name, format]));
    function download(button) {
      if (!shown) return;
      const format = formats.get(button.dataset.format);
      const text = engine.render(shown.seed, shown.name, format.name);
      const file = new Blob([text], { type: `${format.mediaType};charset=utf-8` });
      const link = document.createElement('a');
      link.href = URL.createObjectURL(file);
      link.download = fileName(shown.name) + format.extension;
      document.body.append(link);
      link.click();
      link.remove();
      setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    }

    async function copyMarkdown() {
      if (!shown) return;
      const text = engine.render(shown.seed, shown.name, 'markdown');
      try {
        await navigator.clipboard.writeText(text);
        showMessage('The Markdown is on the clipboard.');
      } catch {
        showMessage('This browser did not allow copying here; Download .md gives the same text.');
      }
    }

    // Hands the species' link to the system's share sheet where the browser has one (phones),
    // and otherwise puts it on the clipboard. Closing the share sheet is no failure.
    async function share() {
      if (!shown) return;
      const url = new URL(addressOf(shown.seed, shown.name), location.href).href;
      if (typeof navigator.share === 'function') {
        try {
          await navigator.share({ title: document.title, url });
        } catch (error) {
          if (error.name !== 'AbortError') showMessage(`Sharing failed: ${error.message}`);
        }
        return;
      }
      try {
        await navigator.clipboard.writeText(url);
        shareStatus.textContent = 'Copied';
      } catch {
        showMessage('This browser did not allow copying here; the address bar holds the link.');
      }
    }

    // Suggest names the species with its first suggested name and each further press with the
    // next, as Tab does at the prompt; the history keeps one entry for the species.
    const suggested = new Map(); // seed → { name, count }: the last name Suggest gave each seed
    function suggestName() {
      if (!shown) return;
      const seed = shown.seed;
      const count = (suggested.get(seed)?.count ?? 0) + 1;
      try {
        const name = engine.suggestNames(seed, count)[count - 1];
        suggested.set(seed, { name, count });
        if (go(seed, name, { replace: true })) bringIntoView();
      } catch (error) {
        showMessage(error.message);
      }
    }

    // A species made by New species, by Find or from a seed typed without a name takes the name
    // Suggest gave it, or else the default name: never the name of the species before it.
    function goToSeed(seed) {
      if (go(seed, suggested.get(seed)?.name ?? '')) bringIntoView();
    }

    $('#species-form').addEventListener('submit', (event) => {
      event.preventDefault();
      const seed = seedInput.value.trim();
      if (seed !== shown?.seed && !nameTyped) {
        goToSeed(seed);
      } else if (go(seed, nameInput.value)) {
        bringIntoView();
      }
    });
    nameInput.addEventListener('input', () => { nameTyped = true; });
    $('#new-species').addEventListener('click', () => goToSeed(engine.clockSeed()));
    $('#suggest-name').addEventListener('click', suggestName);
    $('#copy-markdown').addEventListener('click', copyMarkdown);
    for (const button of document.querySelectorAll('button.download')) {
      button.addEventListener('click', () => download(button));
    }
    $('#print').addEventListener('click', () => window.print());
    $('#share').addEventListener('click', share);
    window.addEventListener('hashchange', showFromAddress);

    startSearchForm(engine, scriptUrl, goToSeed);
    startCastForm(engine, scriptUrl, (seed, name) => {
      if (go(seed, name)) card.scrollIntoView({ block: 'start' });
    });
    showFromAddress();
  }
})();
