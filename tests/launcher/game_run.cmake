# One run of the launcher's whole game, judged by what it prints.
#   cmake -DCANDY=<launcher> -DFOLDER=<writable folder> -DSTEP=first|again -P game_run.cmake
# The first run starts on a fresh folder; the second must go on from the
# level the first one left as next.
execute_process(COMMAND ${CANDY} --seed 1 --writable ${FOLDER}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
message("${out}")
file(WRITE ${FOLDER}/../launcher-game-${STEP}.out "${out}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the launcher ended with ${rc}: ${err}")
endif()

function(expect pattern)
  string(REGEX MATCH "${pattern}" found "${out}")
  if(found STREQUAL "")
    message(FATAL_ERROR "no line matches: ${pattern}")
  endif()
endfunction()
function(expect_not text)
  string(FIND "${out}" "${text}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the output holds \"${text}\", which belongs in the log")
  endif()
endfunction()

# What the launcher prints is the game: no host echo, no resource counts.
expect_not("[host]")
expect_not("resource relations")
expect("played 3 levels: [0-3] won, [0-3] lost\ncoins [0-9]+, lives [0-5] of 5[^\n]*\nboosters: hammer [0-9]+, [^\n]+\nsaved state: [0-9]+ levels? won, next level [0-9]+\n")
string(REGEX MATCH "next level ([0-9]+)\n$" last "${out}")
set(next ${CMAKE_MATCH_1})

if(STEP STREQUAL "first")
  expect("home page: loaded in [0-9.]+ s of game time, play\nscreen: play scene, level 1\n")
  expect("screen: finish dialog, level 1 (won|lost)\n")
  file(WRITE ${FOLDER}/../launcher-game-next "${next}")
else()
  file(READ ${FOLDER}/../launcher-game-next before)
  if(before STREQUAL "1")
    expect("home page: loaded in [0-9.]+ s of game time, play\nscreen: play scene, level 1\n")
  else()
    expect("home page: loaded in [0-9.]+ s of game time, play\nscreen: level map, [0-9]+ of [0-9]+ levels? won, next level ${before}\nscreen: level-start dialog, level ${before}\nscreen: play scene, level ${before}\n")
  endif()
endif()
