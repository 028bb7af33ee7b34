# The README's main command again and again on one saved state: each run
# goes on from where the last one left, every dialog on the road (the sale
# offer, the level-start dialog, event notices, the continue offer, the life
# shop) is answered by its buttons, and every run ends with status 0.
#   cmake -DCANDY=<launcher> -DWORK=<folder> -P game_road.cmake
include(${CMAKE_CURRENT_LIST_DIR}/common.cmake)
fresh_folder(folder road)
set(all "")
set(next "")
foreach(seed 1 2 3 4)
  candy(run --levels 12 --seed ${seed} --writable ${folder})
  set(what "run ${seed}")
  expect_rc("${what}" "${run_rc}" 0 "${run_out}${run_err}")
  if(NOT next STREQUAL "")
    # The map opens on the level the run before left as next.
    expect_match("${what}" "${run_out}" "screen: level map, [0-9]+ of 70 levels? won, next level ${next}[ \n]")
  endif()
  string(REGEX MATCH "saved state: [0-9]+ levels? won, next level ([0-9]+)\n$" last "${run_out}")
  if(last STREQUAL "")
    message(FATAL_ERROR "${what}: no closing line\n${run_out}")
  endif()
  set(next ${CMAKE_MATCH_1})
  string(APPEND all "${run_out}")
endforeach()

string(REGEX MATCHALL "screen: finish dialog, level [0-9]+ (won|lost)\n" finished "${all}")
list(LENGTH finished played)
if(played LESS 15)
  message(FATAL_ERROR "only ${played} levels played")
endif()
if(next LESS 16)
  message(FATAL_ERROR "the road ended at level ${next}, before the screens of level 15")
endif()
expect_match("road" "${all}" "level map: coin shop closed\n")
expect_match("road" "${all}" "screen: level-start dialog, level [0-9]+\nscreen: play scene")
expect_match("road" "${all}" "(snowman event notice|rank event notice|seven-day reward|treasure notice) (closed|answered)\n")
