// Result codes a dialog sends to its listener. The numbers are fixed: the
// listeners switch on them and some are forwarded between screens.
#pragma once

#include <cstdint>

enum class DialogAction : int32_t {
  start_level = 0,
  cancel_start = 1,
  coin_shop_closed = 2,
  // 3 and 4 are not sent.
  retry_level = 5,
  leave_to_map = 6,
  next_level = 7,
  resume_play = 8,
  quit_level = 9,
  restart_level = 10,
  booster_shop_closed = 11,
  give_up = 12,
  continue_play = 13,
  skip_level = 14,
  ask_rating_1 = 15,
  ask_rating_2 = 16,
  rate_closed = 17,
  booster_bought = 18,
  award_shown = 19,
  finish_done = 20,
  rank_start_done = 21,
  snowman_start_done = 22,
  seven_day_done = 23,
  // 24 is not sent.
  confirm_yes = 25,
  confirm_no = 26,
  spin_done = 27,
};
