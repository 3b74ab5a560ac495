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
# Its KEYS are the key table of README.md, which a test keeps equal to the report's field table.
execute_process(COMMAND awk -f ${CMAKE_CURRENT_SOURCE_DIR}/cmake/man_keys.awk
    ${CMAKE_CURRENT_SOURCE_DIR}/README.md
  OUTPUT_VARIABLE XENOGEN_KEY_ITEMS OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS CHANGELOG.md README.md
  cmake/man_keys.awk)
configure_file(man/xenogen.1.in xenogen.1 @ONLY)

# Everything installed goes into both `make install` and the package, unless it is put in the
# component "plain" (`make install` only) or "debian" (the package only, see package.cmake).
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME program)

install(FILES completions/xenogen.bash RENAME xenogen
  DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
install(FILES completions/xenogen.fish
  DESTINATION ${CMAKE_INSTALL_DATADIR}/fish/vendor_completions.d)
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The JSON Schemas of `--format json` and `--stats --format json`, for tools that read them.
install(FILES schemas/species.schema.json schemas/stats.schema.json
  DESTINATION ${CMAKE_INSTALL_DATADIR}/xenogen)

install(TARGETS xenogen RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT plain)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/xenogen.1
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT plain)
install(FILES completions/_xenogen
  DESTINATION ${CMAKE_INSTALL_DATADIR}/zsh/site-functions COMPONENT plain)
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT plain)
