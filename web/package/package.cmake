# The npm package, `make npm-package`: the engine as an ES module that runs in Node.js and, through
# a bundler, in browsers, built from the library's interface alone (src/npm/exports.cpp over the
# library xenogen) with the WebAssembly inlined, so that no file needs to be found beside it. Its
# files are gathered in XENOGEN_NPM_DIR, for `npm pack`: the module (index.js) and its types,
# the engine (engine.js), its README, the license and the JSON Schemas.

set(XENOGEN_NPM_DIR ${CMAKE_CURRENT_SOURCE_DIR}/build/npm/xenogen CACHE PATH
  "Where the npm package's files are gathered")
set(package_source ${CMAKE_CURRENT_SOURCE_DIR}/web/package)

set(npm_exported_functions _xenogen_open _xenogen_result _xenogen_result_size _xenogen_render
  _xenogen_summary _xenogen_search _xenogen_stats _xenogen_suggested_names _xenogen_clock_seed
  _xenogen_facts _malloc _free)
list(JOIN npm_exported_functions "," npm_exported_functions)

# The interface reports a refusal by throwing xenogen::error, which the calls catch: both are
# compiled with exceptions, which Emscripten leaves out unless asked. The page needs neither
# the interface nor the library, so `make web` leaves them out.
target_compile_options(xenogen_api PRIVATE -fexceptions)
set_target_properties(xenogen_api xenogen_library PROPERTIES EXCLUDE_FROM_ALL ON)
add_executable(xenogen_npm_engine EXCLUDE_FROM_ALL src/npm/exports.cpp)
target_link_libraries(xenogen_npm_engine PRIVATE xenogen_library)
target_compile_options(xenogen_npm_engine PRIVATE -fexceptions)
set_target_properties(xenogen_npm_engine PROPERTIES OUTPUT_NAME engine SUFFIX .js)
target_link_options(xenogen_npm_engine PRIVATE
  --no-entry
  -fexceptions
  -sMODULARIZE=1 -sEXPORT_ES6=1 -sEXPORT_NAME=createEngine
  # Loaded as a web module in Node.js too: the WebAssembly is inlined, so nothing is fetched.
  -sENVIRONMENT=web,worker
  -sSINGLE_FILE=1
  -sEXPORTED_FUNCTIONS=${npm_exported_functions}
  -sEXPORTED_RUNTIME_METHODS=HEAPU8
  -sALLOW_MEMORY_GROWTH=1
  -sFILESYSTEM=0
  -sDYNAMIC_EXECUTION=0)

configure_file(${package_source}/package.json.in ${CMAKE_CURRENT_BINARY_DIR}/npm/package.json
  @ONLY)
set(package_files ${package_source}/index.js ${package_source}/index.d.ts
  ${package_source}/README.md ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE
  ${CMAKE_CURRENT_BINARY_DIR}/npm/package.json)
add_custom_target(xenogen_npm_package
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${XENOGEN_NPM_DIR}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${XENOGEN_NPM_DIR}/schemas
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:xenogen_npm_engine> ${package_files}
    ${XENOGEN_NPM_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/schemas/creature.schema.json
    ${CMAKE_CURRENT_SOURCE_DIR}/schemas/stats.schema.json ${XENOGEN_NPM_DIR}/schemas
  DEPENDS xenogen_npm_engine ${package_files}
  COMMENT "Gathering the npm package in ${XENOGEN_NPM_DIR}")

# The package as a project uses it (make test-npm, ctest --preset npm), from the tarball that
# make npm-package packs, against the native program, with tsc from web/node_modules.
add_test(NAME npm_consumer
  COMMAND ${package_source}/tests/consumer-project
    ${CMAKE_CURRENT_SOURCE_DIR}/build/npm/xenogen-${PROJECT_VERSION}.tgz
    ${XENOGEN_NATIVE_PROGRAM} ${CMAKE_CURRENT_SOURCE_DIR}/web/node_modules/.bin/tsc)
set_tests_properties(npm_consumer PROPERTIES LABELS npm TIMEOUT 900)
