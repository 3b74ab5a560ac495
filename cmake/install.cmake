# Installing: the program, its manual page, the shell completions, the documents and the JSON
# Schemas, where man, bash-completion, zsh and fish look for them under the prefix (`make install
# PREFIX=...`).
include(GNUInstallDirs)

# The manual page's title line names the version and the day it was released, as CHANGELOG.md
# records it; the version itself is the project's.
string(REPLACE "." "\\." version_pattern ${PROJECT_VERSION})
file(STRINGS CHANGELOG.md release_heading REGEX "^## \\[${version_pattern}\\] - ")
if(NOT release_heading MATCHES " - ([0-9]+-[0-9]+-[0-9]+)$")
  message(FATAL_ERROR "CHANGELOG.md has no heading '## [${PROJECT_VERSION}] - YYYY-MM-DD'")
endif()
set(XENOGEN_RELEASE_DATE ${CMAKE_MATCH_1})
# Its KEYS, and the keys and values the shell completions offer after --where, are the report's
# field table, which tools/print_fields.cpp prints when the program is built.
add_executable(xenogen_print_fields tools/print_fields.cpp)
target_link_libraries(xenogen_print_fields PRIVATE xenogen_report)
set(field_table ${CMAKE_CURRENT_BINARY_DIR}/field_table.tsv)
add_custom_command(OUTPUT ${field_table}
  COMMAND xenogen_print_fields > ${field_table}
  DEPENDS xenogen_print_fields)
set(field_lists ${CMAKE_CURRENT_BINARY_DIR}/xenogen.1
  ${CMAKE_CURRENT_BINARY_DIR}/completions/xenogen.bash
  ${CMAKE_CURRENT_BINARY_DIR}/completions/_xenogen
  ${CMAKE_CURRENT_BINARY_DIR}/completions/xenogen.fish)
add_custom_command(OUTPUT ${field_lists}
  COMMAND ${CMAKE_COMMAND} -DFIELD_TABLE=${field_table}
    -DSOURCE_DIR=${CMAKE_CURRENT_SOURCE_DIR} -DBINARY_DIR=${CMAKE_CURRENT_BINARY_DIR}
    -DPROJECT_VERSION=${PROJECT_VERSION} -DXENOGEN_RELEASE_DATE=${XENOGEN_RELEASE_DATE}
    -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/field_lists.cmake
  DEPENDS ${field_table} cmake/field_lists.cmake cmake/man_keys.awk cmake/completion_lists.awk
    man/xenogen.1.in completions/xenogen.bash.in completions/_xenogen.in
    completions/xenogen.fish.in)
add_custom_target(xenogen_field_lists ALL DEPENDS ${field_lists})
# `make install` builds the program alone, and installs these with it.
add_dependencies(xenogen xenogen_field_lists)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS CHANGELOG.md)

# Everything installed goes into both `make install` and the package, unless it is put in the
# component "plain" (`make install` only) or "debian" (the package only, see package.cmake).
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME program)

install(FILES ${CMAKE_CURRENT_BINARY_DIR}/completions/xenogen.bash RENAME xenogen
  DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/completions/xenogen.fish
  DESTINATION ${CMAKE_INSTALL_DATADIR}/fish/vendor_completions.d)
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The JSON Schemas of `--format json`, `--stats --format json` and `--cast N --format json`, for
# tools that read them.
install(FILES schemas/creature.schema.json schemas/stats.schema.json schemas/cast.schema.json
  DESTINATION ${CMAKE_INSTALL_DATADIR}/xenogen)

install(TARGETS xenogen RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT plain)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/xenogen.1
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT plain)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/completions/_xenogen
  DESTINATION ${CMAKE_INSTALL_DATADIR}/zsh/site-functions COMPONENT plain)
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT plain)
