#pragma once

#include <string>
#include <vector>

#include "cast/cast.hpp"
#include "report/json_renderer.hpp"
#include "report/report_format.hpp"

// A cast written out, in every format but Markdown as one document:
//   html  one printable page (inline CSS, no script, no external URL): a cover with the sector
//         map and an index of the species (the mark of each on the map, its name linked to its
//         card, standing, one-line summary and relations), then each species' card, a page each
//   json  {"name", "seed", "roles", "species", "relations"}: each species exactly the object its
//         own report is, each relation {"kind", "from", "to", "reason"} with "to" null for a
//         patron beyond the map (schemas/cast.schema.json)
//   text  the index and the relations as plain lines, then each species' text report
//   svg   the sector map alone
// and in Markdown as a folder of notes (cast_notes).

std::string cast_document(const species_cast& cast, report_format format,
                          json_layout layout = json_layout::indented);

void write_cast_html(const species_cast& cast, text_buffer& out);
void write_cast_json(const species_cast& cast, json_layout layout, text_buffer& out);
void write_cast_text(const species_cast& cast, text_buffer& out);

// One file of a notes folder: its name in the folder and what it holds.
struct note_file {
    std::string name;
    std::string content;
};

// The cast as a folder of notes that a notes app such as Obsidian opens as a vault: a note for
// each species, NAME.md, its own Markdown note after YAML front matter (seed, standing,
// environment, society, size, patron, clients and the sector), with its relations as [[wiki
// links]]; an index note named after the sector with the map and a table of the cast; and the
// map beside it, SECTOR.svg. Every link leads to a file of the folder.
std::vector<note_file> cast_notes(const species_cast& cast);

// Why a sector name cannot name a notes folder whose links work, or empty: a wiki link cannot
// hold [ ] | # or ^.
std::string notes_folder_refusal(std::string_view sector);
