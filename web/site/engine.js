// The engine's calls, as methods of the loaded module, for the page, the search worker and the
// tests. Seeds are decimal texts throughout, never JavaScript numbers, which hold whole numbers
// exactly only up to 2^53. A call that fails throws an Error with the engine's reason.
//   render(seed, name, format)  the report: format is text, markdown, json, html or svg
//   renderList(species, format)  the reports of [{ seed, name }] as one stream, as the program
//       writes a batch with --stdout (Markdown separated by empty lines, JSON one object a line)
//   searchSeeds(firstSeed, conditions, fromTry, tries)  the seeds from firstSeed + fromTry on,
//       `tries` of them, whose species meet every condition (a text of the program's --where
//       conditions joined by '&', like 'society=hive|herd & size>=big')
//   checkConditions(conditions)  nothing, or an Error with why the program refuses them
//   conditionCompletions(typed)  the whole texts the Conditions field offers while `typed` is
//       in it, the key or value at its end completed
//   quickFilters(conditions)  [{ key, label, value }] of each quick filter, with the value it
//       shows for the conditions ('' for any)
//   withCondition(conditions, key, value)  the conditions with those on `key` replaced by
//       key=value, or left out for the value ''
//   fieldValues(key)  the values a filter on an enumerated field can offer
//   suggestNames(seed, count)  the first `count` suggested names of the species, an array
//   speciesName(name)  the name as the program takes it (trimmed; empty when nothing is left,
//       which the reports show as the default name), or an Error with why the program refuses it
//   cast(seed, count, roles, name, format, maxTries)  a campaign's cast as the program writes it
//       with --cast COUNT: roles an array of roles (conditions joined by '&'), name the sector's
//       ('' for the name made from the seed), format html, json, svg or text; or an Error with
//       why not, a role not met within maxTries seeds among the reasons
//   defaults()  { name, maxTries }: the default name and the seeds a search tries at most
//   formats()  [{ name, extension, mediaType }] of every format, text first
//   clockSeed()  a new seed from the clock
// This file is compiled into the module (Emscripten's --post-js) and sees its internals. The
// Emscripten 3.1.6 optimiser that reads it mangles destructuring, so it is written without.
(function () {
  const encoder = new TextEncoder();
  const decoder = new TextDecoder();
  let session = 0;

  // Copies texts into the module's memory as UTF-8 for one call: each becomes a pointer and a
  // length, so a text may hold any character. TextEncoder writes well-formed UTF-8 whatever
  // the string holds.
  function withTexts(texts, use) {
    const blocks = texts.map((text) => {
      const bytes = encoder.encode(String(text));
      const pointer = _malloc(Math.max(bytes.length, 1));
      HEAPU8.set(bytes, pointer);
      return { pointer: pointer, size: bytes.length };
    });
    try {
      return use(blocks.flatMap((block) => [block.pointer, block.size]));
    } finally {
      blocks.forEach((block) => _free(block.pointer));
    }
  }

  function call(engineCall, texts, numbers = []) {
    if (!session) session = _xenogen_open_session();
    return withTexts(texts, (textArguments) => {
      const worked = engineCall(session, ...textArguments, ...numbers);
      const start = _xenogen_result(session);
      const text = decoder.decode(HEAPU8.subarray(start, start + _xenogen_result_size(session)));
      if (!worked) throw new Error(text);
      return text;
    });
  }

  const lines = (text) => text.split('\n').filter((line) => line !== '');

  Module['render'] = (seed, name, format) => call(_xenogen_render, [seed, name, format]);
  Module['renderList'] = (species, format) => call(_xenogen_render_list,
    [species.map((one) => one.seed + '\t' + one.name).join('\n'), format]);
  Module['searchSeeds'] = (firstSeed, conditions, fromTry, tries) =>
    lines(call(_xenogen_search, [firstSeed, conditions], [fromTry, tries]));
  Module['checkConditions'] = (conditions) => {
    call(_xenogen_check_conditions, [conditions]);
  };
  Module['conditionCompletions'] = (typed) => lines(call(_xenogen_complete_conditions, [typed]));
  Module['quickFilters'] = (conditions) =>
    lines(call(_xenogen_quick_filters, [conditions])).map((line) => {
      const columns = line.split('\t');
      return { key: columns[0], label: columns[1], value: columns[2] };
    });
  Module['withCondition'] = (conditions, key, value) =>
    call(_xenogen_set_condition, [conditions, key, value]);
  Module['fieldValues'] = (key) => lines(call(_xenogen_field_values, [key]));
  Module['suggestNames'] = (seed, count) => lines(call(_xenogen_suggest_names, [seed], [count]));
  Module['speciesName'] = (name) => call(_xenogen_species_name, [name]);
  Module['cast'] = (seed, count, roles, name, format, maxTries) =>
    call(_xenogen_cast, [seed, roles.join('\n'), name, format], [count, maxTries]);
  Module['defaults'] = () => {
    const values = lines(call(_xenogen_defaults, []));
    return { name: values[0], maxTries: Number(values[1]) };
  };
  Module['formats'] = () => lines(call(_xenogen_formats, [])).map((line) => {
    const columns = line.split('\t');
    return { name: columns[0], extension: columns[1], mediaType: columns[2] };
  });
  Module['clockSeed'] = () => call(_xenogen_clock_seed, []);
})();
