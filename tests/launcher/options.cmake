# Options that contradict each other are refused with a line naming both,
# status 2; one level on its own (--play, --level) keeps away from the
# player's saved state unless a folder is named.
#   cmake -DCANDY=<launcher> -DWORK=<folder> -P options.cmake
include(${CMAKE_CURRENT_LIST_DIR}/common.cmake)
fresh_folder(named options-named)
foreach(case "--writable ${named} --temp-writable|--writable and --temp-writable contradict each other"
             "--temp-writable --writable ${named}|--temp-writable and --writable contradict each other"
             "--writable|--writable wants a value"
             "--level 1 --play 2|--level and --play contradict each other"
             "--play 2 --levels 3|--play and --levels contradict each other"
             "--levels 3 --level 1|--levels and --level contradict each other"
             "--level 1 --level 2|--level and --level contradict each other"
             "--verbose --quiet|--verbose and --quiet contradict each other")
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 args)
  list(GET parts 1 says)
  separate_arguments(args UNIX_COMMAND "${args}")
  candy(run ${args})
  expect_rc("${args}" "${run_rc}" 2 "${run_err}")
  expect_match("${args}" "${run_err}" "^candy: ${says}\nusage: candy")
endforeach()
# An empty folder name cannot be written on a command line through a list.
execute_process(COMMAND ${CANDY} --writable "" ERROR_VARIABLE err RESULT_VARIABLE rc)
expect_rc("--writable \"\"" "${rc}" 2 "${err}")
expect_match("--writable \"\"" "${err}" "^candy: --writable wants a folder, not an empty text\n")
if(EXISTS ${named}/candy.log)
  message(FATAL_ERROR "a refused run wrote into ${named}")
endif()

# The default folder stays untouched by one level on its own.
fresh_folder(data options-data)
foreach(args "--play;1;--seed;1" "--level;4")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_HOME=${data} ${CANDY} ${args}
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  expect_rc("${args}" "${rc}" 0 "${out}${err}")
  expect_match("${args}" "${out}" "saved state in [^\n]+ \\(temporary\\)")
  file(GLOB left ${data}/*)
  if(left)
    message(FATAL_ERROR "${args} wrote into the default folder: ${left}")
  endif()
endforeach()
# A folder that is named is the one used.
candy(run --play 1 --seed 1 --writable ${named})
expect_rc("--play --writable" "${run_rc}" 0 "${run_out}${run_err}")
if(NOT EXISTS ${named}/_qqq_rrr_wwww_zzz_1204001)
  message(FATAL_ERROR "--play with --writable saved nothing in ${named}")
endif()
