# The generator (tools/generate): one program writes every file derived from the program's
# tables. The build runs it to fill the templates of what ships beside the program, the manual
# page (man/xenogen.1.in) and the shell completions (completions/*.in); `make generated` runs it
# to rewrite the derived files kept in the repository (README.md's options and key table, the
# JSON Schemas), and the test Generated.CheckedIn fails while they differ from what it writes.

file(GLOB generator_sources CONFIGURE_DEPENDS tools/generate/*.cpp)
list(REMOVE_ITEM generator_sources ${CMAKE_CURRENT_SOURCE_DIR}/tools/generate/main.cpp)
add_library(xenogen_generator STATIC ${generator_sources})
target_include_directories(xenogen_generator PUBLIC tools)
target_link_libraries(xenogen_generator PUBLIC xenogen_app)
add_executable(xenogen_generate tools/generate/main.cpp)
target_link_libraries(xenogen_generate PRIVATE xenogen_generator)

# The manual page's title line names the version and the day it was released, as CHANGELOG.md
# records it; the version itself is the project's.
string(REPLACE "." "\\." version_pattern ${PROJECT_VERSION})
file(STRINGS CHANGELOG.md release_heading REGEX "^## \\[${version_pattern}\\] - ")
if(NOT release_heading MATCHES " - ([0-9]+-[0-9]+-[0-9]+)$")
  message(FATAL_ERROR "CHANGELOG.md has no heading '## [${PROJECT_VERSION}] - YYYY-MM-DD'")
endif()
set(XENOGEN_RELEASE_DATE ${CMAKE_MATCH_1})
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS CHANGELOG.md)

# Beside them, the field table and the option table as tab-separated lines, which the checks
# in tests/packaging compare the manual page and the completions with.
set(shipped_files ${CMAKE_CURRENT_BINARY_DIR}/xenogen.1
  ${CMAKE_CURRENT_BINARY_DIR}/completions/xenogen.bash
  ${CMAKE_CURRENT_BINARY_DIR}/completions/_xenogen
  ${CMAKE_CURRENT_BINARY_DIR}/completions/xenogen.fish
  ${CMAKE_CURRENT_BINARY_DIR}/field_table.tsv
  ${CMAKE_CURRENT_BINARY_DIR}/option_table.tsv)
add_custom_command(OUTPUT ${shipped_files}
  COMMAND xenogen_generate build ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_BINARY_DIR}
    ${PROJECT_VERSION} ${XENOGEN_RELEASE_DATE}
  DEPENDS xenogen_generate man/xenogen.1.in completions/xenogen.bash.in
    completions/_xenogen.in completions/xenogen.fish.in)
add_custom_target(xenogen_shipped_files ALL DEPENDS ${shipped_files})
# `make install` builds the program alone, and installs these with it.
add_dependencies(xenogen xenogen_shipped_files)
