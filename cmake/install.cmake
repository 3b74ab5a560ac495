# Installing: the program, its manual page, the shell completions, the documents and the JSON
# Schemas, where man, bash-completion, zsh and fish look for them under the prefix (`make install
# PREFIX=...`).
include(GNUInstallDirs)

# Everything installed goes into both `make install` and the package, unless it is put in the
# component "plain" (`make install` only) or "debian" (the package only, see package.cmake).
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME program)

install(FILES ${CMAKE_CURRENT_BINARY_DIR}/completions/xenogen.bash RENAME xenogen
  DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/completions/xenogen.fish
  DESTINATION ${CMAKE_INSTALL_DATADIR}/fish/vendor_completions.d)
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The JSON Schemas of `--format json` and `--stats --format json`, for tools that read them.
install(FILES schemas/creature.schema.json schemas/stats.schema.json
  DESTINATION ${CMAKE_INSTALL_DATADIR}/xenogen)

install(TARGETS xenogen RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT plain)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/xenogen.1
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT plain)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/completions/_xenogen
  DESTINATION ${CMAKE_INSTALL_DATADIR}/zsh/site-functions COMPONENT plain)
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT plain)
