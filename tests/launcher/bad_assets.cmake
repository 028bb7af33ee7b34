# A level file that holds no square to play on (random bytes, a board
# section never closed) does not start: the launcher names the file, for
# --play and --level as in the whole game. A scene file that cannot be read
# is named by the screen it leaves stuck.
#   cmake -DCANDY=<launcher> -DASSETS=<sample pack> -DWORK=<folder> -P bad_assets.cmake
include(${CMAKE_CURRENT_LIST_DIR}/common.cmake)
string(RANDOM LENGTH 400 RANDOM_SEED 7 ALPHABET "[]01,*abcXYZ \n\t\r#%&" bytes)
set(unclosed "[row_count]9[row_count]\n[column_count]9[column_count]\n[color_count]5[color_count]\n[moves_total]20[moves_total]\n[target_score]1500[target_score]\n[screen]\n[map]\n111111111\n111111111\n111111111\n")
set(file screen/guanqia_001/guanqia_001_0001.level)
foreach(case random unclosed)
  # The sample pack with level 1 replaced.
  fresh_folder(pack bad-level-${case})
  file(COPY ${ASSETS}/ DESTINATION ${pack})
  if(case STREQUAL "random")
    file(WRITE ${pack}/${file} "${bytes}")
  else()
    file(WRITE ${pack}/${file} "${unclosed}")
  endif()
  set(why "level 1 could not be started: its file ${file} holds (no square to play on|no level)")
  foreach(mode --play --level)
    candy(run ${mode} 1 --assets ${pack})
    expect_rc("${case} ${mode}" "${run_rc}" 1 "${run_out}${run_err}")
    expect_match("${case} ${mode}" "${run_err}" "^candy: ${why}\n$")
  endforeach()
  fresh_folder(saved bad-level-${case}-saved)
  candy(run --levels 1 --assets ${pack} --writable ${saved})
  expect_rc("${case} game" "${run_rc}" 1 "${run_out}${run_err}")
  expect_match("${case} game" "${run_err}" "^candy: stuck [^\n]*: level 1 cannot start: its file ${file} holds (no square to play on|no level)\n$")
endforeach()

# The level map's panel missing: the map is never built.
fresh_folder(pack bad-scene)
file(COPY ${ASSETS}/ DESTINATION ${pack})
file(REMOVE ${pack}/csb/tamber_ui_map1/panel_map.csb)
fresh_folder(saved bad-scene-saved)
file(WRITE ${saved}/_qqq_rrr_wwww_zzz_1204001 "1,true,3,900,0,false")
candy(run --levels 1 --assets ${pack} --writable ${saved})
expect_rc("scene" "${run_rc}" 1 "${run_out}${run_err}")
expect_match("scene" "${run_err}" "^candy: stuck on the level map: [^\n]*cannot read csb/tamber_ui_map1/panel_map.csb[^\n]*\n$")
