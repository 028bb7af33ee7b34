# Out of lives on the level-start dialog: with coins for the life shop the
# player buys lives there; without, it says so and waits on the game clock
# for the next life, then plays.
#   cmake -DCANDY=<launcher> -DWORK=<folder> -P out_of_lives.cmake
include(${CMAKE_CURRENT_LIST_DIR}/common.cmake)
# A saved state of no life left, the last life used at the start of the run's clock.
string(TIMESTAMP now "%s" UTC)
math(EXPR used "${now} + 100")
function(record file coins)
  set(t "")
  foreach(field "1136;${coins}" "1140;0" "1129;${used}" "1132;${used}")
    list(GET field 0 tag)
    list(GET field 1 value)
    string(APPEND t "[_xxxx_mmm_pppp_kkk_${tag}]${value}[_xxxx_mmm_pppp_kkk_${tag}]\r\n")
  endforeach()
  file(WRITE ${file} "${t}")
endfunction()

foreach(case "wait;0;out of lives: 0 of 5, 0 coins. the next life comes in 1[45]:[0-9][0-9] of game time, waiting\na life came back after (8[5-9][0-9]|900) s of game time\nscreen: play scene, level 2\n"
             "buy;1000;life shop: 5 lives bought for 900 coins, 100 coins left\nscreen: play scene, level 2\n")
  list(GET case 0 name)
  list(GET case 1 coins)
  list(GET case 2 pattern)
  fresh_folder(folder lives-${name})
  record(${folder}/_qqq_rrr_wwww_zzz_1208 ${coins})
  file(WRITE ${folder}/_qqq_rrr_wwww_zzz_1204001 "1,true,3,900,0,false")
  candy(run --levels 1 --seed 1 --writable ${folder})
  expect_rc("${name}" "${run_rc}" 0 "${run_out}${run_err}")
  expect_match("${name}" "${run_out}" "screen: level-start dialog, level 2\n${pattern}")
  expect_match("${name}" "${run_out}" "played 1 level: 1 won, 0 lost\ncoins [0-9]+, lives [0-5] of 5")
endforeach()
