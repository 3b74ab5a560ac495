# Writes what ships beside the program and lists the report's fields: the manual page, whose
# KEYS are the field table, and the three shell completions, whose --where keys and values are.
# Run by the build (install.cmake) as
#   cmake -DFIELD_TABLE=... -DSOURCE_DIR=... -DBINARY_DIR=... -DPROJECT_VERSION=...
#         -DXENOGEN_RELEASE_DATE=... -P field_lists.cmake
# with FIELD_TABLE the output of tools/print_fields.cpp.

function(awk_output variable)
  execute_process(COMMAND awk ${ARGN} ${FIELD_TABLE}
    OUTPUT_VARIABLE output OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  set(${variable} "${output}" PARENT_SCOPE)
endfunction()

awk_output(XENOGEN_KEY_ITEMS -f ${SOURCE_DIR}/cmake/man_keys.awk)
configure_file(${SOURCE_DIR}/man/xenogen.1.in ${BINARY_DIR}/xenogen.1 @ONLY)

awk_output(XENOGEN_WHERE_KEYS -v part=keys -f ${SOURCE_DIR}/cmake/completion_lists.awk)
foreach(shell bash zsh fish)
  awk_output(XENOGEN_WHERE_VALUES -v shell=${shell} -v part=values
    -f ${SOURCE_DIR}/cmake/completion_lists.awk)
  set(template ${SOURCE_DIR}/completions/xenogen.${shell}.in)
  set(completion ${BINARY_DIR}/completions/xenogen.${shell})
  if(shell STREQUAL zsh)
    set(template ${SOURCE_DIR}/completions/_xenogen.in)
    set(completion ${BINARY_DIR}/completions/_xenogen)
  endif()
  configure_file(${template} ${completion} @ONLY)
endforeach()
