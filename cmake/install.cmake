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

# The library for other programs, in the component "library": `make install` and `cmake
# --install` put it under the prefix, and the Debian package, which ships the program, leaves it
# out. libxenogen.a, its header <xenogen/xenogen.hpp>, a CMake package (find_package(xenogen)
# gives xenogen::xenogen) and a pkg-config file, both of which find the library relative to
# where they are installed, so any --prefix works.
include(CMakePackageConfigHelpers)
set(cmake_package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/xenogen)
install(TARGETS xenogen_library EXPORT xenogen_targets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT library
  INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(FILES include/xenogen/xenogen.hpp
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/xenogen COMPONENT library)
install(EXPORT xenogen_targets NAMESPACE xenogen:: FILE xenogen-targets.cmake
  DESTINATION ${cmake_package_dir} COMPONENT library)
configure_package_config_file(cmake/xenogen-config.cmake.in xenogen-config.cmake
  INSTALL_DESTINATION ${cmake_package_dir})
# The interface keeps its meaning within a major version.
write_basic_package_version_file(xenogen-config-version.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/xenogen-config.cmake
  ${CMAKE_CURRENT_BINARY_DIR}/xenogen-config-version.cmake
  DESTINATION ${cmake_package_dir} COMPONENT library)
file(RELATIVE_PATH XENOGEN_PC_PREFIX /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
string(REGEX REPLACE "/$" "" XENOGEN_PC_PREFIX "${XENOGEN_PC_PREFIX}")
configure_file(cmake/xenogen.pc.in xenogen.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/xenogen.pc
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT library)
