# Helpers of the launcher's CTest scripts: run it, judge what it printed.
#   candy(<prefix> <args>...) sets <prefix>_out (stdout), <prefix>_err and <prefix>_rc.
function(candy prefix)
  execute_process(COMMAND ${CANDY} ${ARGN} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  set(${prefix}_out "${out}" PARENT_SCOPE)
  set(${prefix}_err "${err}" PARENT_SCOPE)
  set(${prefix}_rc "${rc}" PARENT_SCOPE)
endfunction()

# Fails unless `text` matches the regular expression (`what` names the run).
function(expect_match what text pattern)
  string(REGEX MATCH "${pattern}" found "${text}")
  if(found STREQUAL "")
    message(FATAL_ERROR "${what}: no line matches: ${pattern}\n--- output:\n${text}")
  endif()
endfunction()

function(expect_rc what rc wanted text)
  if(NOT rc EQUAL wanted)
    message(FATAL_ERROR "${what}: the launcher ended with ${rc}, not ${wanted}\n--- output:\n${text}")
  endif()
endfunction()

# A fresh folder under the test's own.
function(fresh_folder var name)
  set(folder ${WORK}/${name})
  file(REMOVE_RECURSE ${folder})
  file(MAKE_DIRECTORY ${folder})
  set(${var} ${folder} PARENT_SCOPE)
endfunction()
