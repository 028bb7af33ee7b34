// What the player owns and keeps between runs (coins, lives, boosters,
// timers, shop counters) plus the run-time state several screens share: the
// level's booster permissions and charge bar, the rewarded-video and purchase
// states and the product table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "manager/BuyPoint.h"
#include "manager/MagicItem.h"

class PlayerData {
 public:
  PlayerData();
  ~PlayerData();
  PlayerData(const PlayerData&) = delete;
  PlayerData& operator=(const PlayerData&) = delete;

  std::string record_key = "_qqq_rrr_wwww_zzz_1208";
  int64_t max_lives = 5;
  int64_t life_seconds = 900;
  int64_t coins = 100;
  int64_t money2 = 0;
  int64_t lives = 5;
  int64_t life_time = 0;
  int64_t spin_time = 0;
  int64_t discount_end = 0;
  int64_t unlimited_end = 0;
  std::vector<MagicItem*> magic_items;  // owned; hammer, bomb, same, beforelineline, beforesame, beforebombbomb
  std::string owned_roles = "role1";
  std::string role = "role1";
  bool charge_use = true;
  int32_t charge_need = 150;
  int32_t charge_tool = 5;
  int32_t charge_color = 0;
  int32_t charge_progress = 0;
  int32_t charge_price = 100;
  int32_t video_state = 0;  // VideoState
  double video_time = 0;
  std::vector<BuyPoint> buy_points;
  float total_spent = 0;
  int32_t purchase_state = 0;  // PurchaseState
  std::string last_award;
  int64_t shop_open_count = 0;
  int64_t buy_attempts = 0;
  int64_t continue_wait = 0;

  // ---- record, lives, timers, boosters ----
  void of_save();
  void of_load();
  bool of_update_life();
  int of_use_life();
  bool is_life_unlimited();
  std::string of_get_life_second_string(const std::string& language);
  void of_add_life_free(int64_t hours);
  void of_set_spin_time(bool now, bool unused1, bool unused2);
  bool is_spin_free();
  std::string of_get_spin_time_string();
  bool is_discount_on();
  std::string of_get_discount_time_string();
  void of_set_level_config(const std::string& level_text);
  void of_init_magic_charge(const std::string& level_text);
  // The booster of that name; the first booster when none matches; null when
  // there are none.
  MagicItem* of_get_magic(const std::string& name);
  // 1 when a booster of exactly that name was spent, else 0.
  int of_use_magic(const std::string& name);
  bool is_magic_selected();
  int of_get_sign_day();
  int do_sign_day();
  int of_get_constant(int32_t unused);

  // ---- purchases, host messages, awards ----
  // 1 when a purchase of product `index` was started, else 0.
  int of_buy(int32_t index);
  // One host message: a bought product id or another host event text.
  void of_buy_succ(const std::string& message);
  void of_buy_fail();
  void of_award_by_string(const std::string& award);
  void of_save_buy_log(const std::string& product_id);
  int of_get_pay_level();
};
