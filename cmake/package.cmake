# `make package`: a Debian package of the program. Debian's layout differs from a plain
# `make install` in a few places: a game's program goes in /usr/games, manual pages are
# compressed, zsh reads vendor completions from its own directory, and /usr/share/doc/xenogen
# holds the copyright and the changelogs.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME xenogen)
set(CPACK_PACKAGE_CONTACT "xenogen developers <dev@xenogen.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "random alien species for tabletop role-playing games")
# Debian shows the long description as it stands, so its lines are kept short.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "xenogen invents an alien species for the game master of a tabletop\n"
  "role-playing game. It rolls six-sided dice through a long, fixed chain of\n"
  "tables: home environment and movement, diet, metabolism and society, size,\n"
  "place in the food chain, reproduction, body plan, natural weapons, senses,\n"
  "mind, personality and standing among the races of a galactic civilisation,\n"
  "and writes a report of the species to a file named after it: a\n"
  "column-formatted text report, a Markdown note, a JSON object or a printable\n"
  "HTML card; or it draws a portrait of the species as an SVG picture.\n"
  "\n"
  "The same seed always gives the same species, so a species can be made again.\n")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

# The package's own revision, after the program's version: 1.0.0-1, 1.0.0-2, ...
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(XENOGEN_DEB_VERSION ${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE})
execute_process(COMMAND dpkg --print-architecture
  OUTPUT_VARIABLE CPACK_DEBIAN_PACKAGE_ARCHITECTURE OUTPUT_STRIP_TRAILING_WHITESPACE)
set(XENOGEN_DEB_FILE xenogen_${XENOGEN_DEB_VERSION}_${CPACK_DEBIAN_PACKAGE_ARCHITECTURE}.deb)
set(CPACK_DEBIAN_FILE_NAME ${XENOGEN_DEB_FILE})

# One package, of the components "program" and "debian" (see install.cmake).
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL program debian)

# The copyright file in Debian's machine-readable form: the terms of LICENSE, every line
# indented by one space and an empty line written as " .".
file(READ LICENSE license)
string(REGEX REPLACE "^.*\nPermission" "Permission" license_terms "${license}")
string(STRIP "${license_terms}" license_terms)
string(REPLACE "\n\n" "\n.\n" license_terms "${license_terms}")
string(REPLACE "\n" "\n " XENOGEN_LICENSE_TERMS " ${license_terms}")
configure_file(cmake/debian/copyright.in debian/copyright @ONLY)

# The Debian changelog has one entry per package revision, dated with the program's release.
execute_process(COMMAND date -u -R -d ${XENOGEN_RELEASE_DATE}
  OUTPUT_VARIABLE XENOGEN_RELEASE_TIME OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
configure_file(cmake/debian/changelog.in debian/changelog.Debian @ONLY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS LICENSE)

# The package carries the manual page and the changelogs compressed; `gzip -n` leaves out the
# time, so the same text gives the same bytes.
set(debian_dir ${CMAKE_CURRENT_BINARY_DIR}/debian)
add_custom_command(
  OUTPUT ${debian_dir}/xenogen.1.gz ${debian_dir}/changelog.gz ${debian_dir}/changelog.Debian.gz
  COMMAND gzip -9 -n -c ${CMAKE_CURRENT_BINARY_DIR}/xenogen.1 > ${debian_dir}/xenogen.1.gz
  COMMAND gzip -9 -n -c ${CMAKE_CURRENT_SOURCE_DIR}/CHANGELOG.md > ${debian_dir}/changelog.gz
  COMMAND gzip -9 -n -c ${debian_dir}/changelog.Debian > ${debian_dir}/changelog.Debian.gz
  DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/xenogen.1 CHANGELOG.md ${debian_dir}/changelog.Debian)
add_custom_target(xenogen_debian_files ALL
  DEPENDS ${debian_dir}/xenogen.1.gz ${debian_dir}/changelog.gz ${debian_dir}/changelog.Debian.gz)
# The manual page is made by xenogen_shipped_files; without this order a parallel build could
# run the generator for both targets at once, each renaming over the other's file.
add_dependencies(xenogen_debian_files xenogen_shipped_files)

set(debian_only COMPONENT debian EXCLUDE_FROM_ALL)
install(TARGETS xenogen RUNTIME DESTINATION games ${debian_only})
install(FILES ${debian_dir}/xenogen.1.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 ${debian_only})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/completions/_xenogen
  DESTINATION ${CMAKE_INSTALL_DATADIR}/zsh/vendor-completions ${debian_only})
install(FILES ${debian_dir}/copyright ${debian_dir}/changelog.gz ${debian_dir}/changelog.Debian.gz
  DESTINATION ${CMAKE_INSTALL_DOCDIR} ${debian_only})
install(FILES cmake/debian/lintian-overrides RENAME xenogen
  DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides ${debian_only})

include(CPack)
