# The static site of `make web`, gathered in XENOGEN_SITE_DIR: index.html, xenogen.css, the web
# app manifest and its icons, xenogen.js with xenogen.wasm, and the service worker. xenogen.js is
# one script for three places: the engine module (Emscripten's loader with engine.js inside it),
# then the page (offline.js, history.js, search_form.js, cast_form.js and page.js) and the
# search worker (search_worker.js), each starting only where it belongs. Under Node.js it is the
# engine module alone, as the exactness test loads it.

set(XENOGEN_SITE_DIR ${CMAKE_CURRENT_SOURCE_DIR}/build/web CACHE PATH
  "Where the static site is gathered")
set(site ${CMAKE_CURRENT_SOURCE_DIR}/web/site)
set(page_scripts ${site}/engine.js ${site}/offline.js ${site}/history.js ${site}/search_form.js
  ${site}/cast_form.js ${site}/page.js ${site}/search_worker.js)

set(exported_functions _xenogen_open_session _xenogen_close_session _xenogen_result
  _xenogen_result_size _xenogen_render _xenogen_render_list _xenogen_search
  _xenogen_check_conditions _xenogen_complete_conditions _xenogen_quick_filters
  _xenogen_set_condition _xenogen_field_values _xenogen_suggest_names _xenogen_species_name _xenogen_defaults _xenogen_formats
  _xenogen_cast _xenogen_clock_seed _malloc _free)
list(JOIN exported_functions "," exported_functions)

add_executable(xenogen_site src/web/exports.cpp)
target_link_libraries(xenogen_site PRIVATE xenogen_web)
set_target_properties(xenogen_site PROPERTIES OUTPUT_NAME xenogen SUFFIX .js
  LINK_DEPENDS "${page_scripts}")
target_link_options(xenogen_site PRIVATE
  --no-entry
  -sMODULARIZE=1 -sEXPORT_NAME=createXenogen
  -sENVIRONMENT=web,worker,node
  -sEXPORTED_FUNCTIONS=${exported_functions}
  -sEXPORTED_RUNTIME_METHODS=HEAPU8
  -sALLOW_MEMORY_GROWTH=1
  -sFILESYSTEM=0
  # No eval: the page's Content-Security-Policy allows none.
  -sDYNAMIC_EXECUTION=0
  "SHELL:--post-js ${site}/engine.js"
  "SHELL:--extern-post-js ${site}/offline.js"
  "SHELL:--extern-post-js ${site}/history.js"
  "SHELL:--extern-post-js ${site}/search_form.js"
  "SHELL:--extern-post-js ${site}/cast_form.js"
  "SHELL:--extern-post-js ${site}/page.js"
  "SHELL:--extern-post-js ${site}/search_worker.js")

# Copied on every build, so a change to the page alone reaches the site too. The service worker
# (at the site's top, so that it serves the whole site) keeps these files for use offline; it is
# written last, with a version made from them.
set(static_files index.html xenogen.css manifest.webmanifest icon.svg icon-192.png icon-512.png)
list(TRANSFORM static_files PREPEND ${site}/ OUTPUT_VARIABLE static_sources)
list(JOIN static_files "," site_file_list)
string(APPEND site_file_list ",xenogen.js,xenogen.wasm")
add_custom_target(xenogen_site_files ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory ${XENOGEN_SITE_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different
    $<TARGET_FILE_DIR:xenogen_site>/xenogen.js $<TARGET_FILE_DIR:xenogen_site>/xenogen.wasm
    ${static_sources} ${XENOGEN_SITE_DIR}
  COMMAND ${CMAKE_COMMAND} -DSITE_DIR=${XENOGEN_SITE_DIR} -DWORKER=${site}/service_worker.js
    -DFILES=${site_file_list} -P ${CMAKE_CURRENT_SOURCE_DIR}/web/stamp_service_worker.cmake
  DEPENDS xenogen_site
  COMMENT "Gathering the static site in ${XENOGEN_SITE_DIR}")

# The page's tests, run by `make test-web` (ctest --preset web): the engine under Node.js writes
# the native program's reports, and the page works in Chromium. Both need the native program
# (make build) and the test packages (npm ci in web/). The development server's test needs
# neither.
enable_testing()
find_program(XENOGEN_NODE node REQUIRED)
set(XENOGEN_NATIVE_PROGRAM ${CMAKE_CURRENT_SOURCE_DIR}/build/default/xenogen CACHE FILEPATH
  "The native program whose reports the page's engine must match")
foreach(test exactness page offline history serve)
  add_test(NAME web_${test}
    COMMAND ${XENOGEN_NODE} --test ${CMAKE_CURRENT_SOURCE_DIR}/web/tests/${test}.test.mjs)
  set_tests_properties(web_${test} PROPERTIES TIMEOUT 900
    ENVIRONMENT "XENOGEN_SITE=${XENOGEN_SITE_DIR};XENOGEN_NATIVE=${XENOGEN_NATIVE_PROGRAM}")
endforeach()
