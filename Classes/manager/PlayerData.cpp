// The player's record: load and save, lives and their regeneration, the
// free-spin and discount timers, boosters and the level's booster settings,
// sign-in days, purchases, host messages and award strings.
#include "manager/PlayerData.h"

#include <cctype>
#include <charconv>
#include <cinttypes>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "base/PF.h"
#include "base/PFJava.h"
#include "base/Saturated.h"
#include "engine/Log.h"
#include "manager/CandyManager.h"
#include "manager/SavedFile.h"
#include "manager/TrackManager.h"

namespace {

// Holds what the player owns and moves it to and from one tagged text record. Lives grow back only
// when of_update_life runs, worked out from the time stored in life_time. Host messages enter
// through of_buy_succ, which sorts them by prefix and passes a product's award to
// of_award_by_string. A purchase is followed through purchase_state, shared by of_buy and the two
// answer methods. Most changes end in of_save, but of_add_life_free leaves saving to its caller.
const char* const kCoins = "_xxxx_mmm_pppp_kkk_1136";
const char* const kMoney2 = "_xxxx_mmm_pppp_kkk_1139";
const char* const kLives = "_xxxx_mmm_pppp_kkk_1140";
const char* const kLifeTime = "_xxxx_mmm_pppp_kkk_1129";
const char* const kSpinTime = "_xxxx_mmm_pppp_kkk_1132";
const char* const kDiscountEnd = "_xxxx_mmm_pppp_kkk_1141";
const char* const kUnlimitedEnd = "_xxxx_mmm_pppp_kkk_1143";
const char* const kTotalSpent = "_xxxx_mmm_pppp_kkk_1144";
const char* const kContinueWait = "_xxxx_mmm_pppp_kkk_1123";
const char* const kShopOpenCount = "_xxxx_mmm_pppp_kkk_1147";
const char* const kBuyAttempts = "_xxxx_mmm_pppp_kkk_1131";
const char* const kOwnedRoles = "_xxxx_mmm_pppp_kkk_1135";
const char* const kRole = "_xxxx_mmm_pppp_kkk_1148";

// The sign-in streak lives in a setting of its own, so loading or saving the player record does
// not touch it.
const char* const kSignFile = "signed_days_count";
const char* const kSignLastDay = "_xxxx_mmm_pppp_kkk_1149";
const char* const kSignDays = "_xxxx_mmm_pppp_kkk_1130";

// A floating-point field cut to a whole number; what no integer can hold
// (a hand-edited "nan" or "1e300") reads as 0.
// Read in the classic "C" form whatever the process locale: the JVM may set
// one with a decimal comma, which would cut "12.5" to 12 or 0.
double parseDecimal(const std::string& text) {
  const char* p = text.c_str();
  const char* end = p + text.size();
  while (p < end && std::isspace(static_cast<unsigned char>(*p))) ++p;
  // std::from_chars takes a leading minus but neither white space nor a plus, so both are skipped
  // by hand.
  if (p < end && *p == '+') ++p;
  double v = 0.0;
  // A number outside the range of double is an error too, so "1e999" gives 0. Text after the
  // number is ignored: "4.99x" gives 4.99.
  if (std::from_chars(p, end, v).ec != std::errc()) return 0.0;
  return v;
}

int64_t parseFloatToInt(const std::string& text) {
  double v = parseDecimal(text);
  // The limits lie just inside the int64_t range of about 9.22e18, because converting a larger
  // double is undefined. The cast cuts toward zero: 12.9 becomes 12 and -12.9 becomes -12.
  if (!std::isfinite(v) || v >= 9.2e18 || v <= -9.2e18) return 0;
  return static_cast<int64_t>(v);
}

// On a tiny screen today and yesterday are both 20000101, so a second sign-in there counts as
// already done.
int64_t dayNumber(const char* method) {
  if (g && TinyScreen(g->visible_size)) return 20000101;
  return PFJava::of_call_static_long(method, 0);
}

}  // namespace

PlayerData::PlayerData() {
  // The names are save keys, award names and the words searched for in a level's settings, so
  // renaming one separates it from its stored count. The first entry is also what of_get_magic
  // returns for an unknown name.
  magic_items = {
      new MagicItem("hammer", 1200, 3, "clear one"),
      new MagicItem("bomb", 1500, 3, "clear cross region"),
      new MagicItem("same", 1500, 3, "clear same color"),
      new MagicItem("beforelineline", 1000, 3, "get 2 lines"),
      new MagicItem("beforesame", 1000, 3, "get one same"),
      new MagicItem("beforebombbomb", 1200, 3, "get two bombs"),
  };
  // Positions matter: of_buy takes an index into this list, and of_get_pay_level pairs entries 0
  // to 5 with 10 to 15, for example buy0099 with buycoinpack1. The last field is an award string
  // for of_award_by_string, where life_unlimited is counted in hours.
  buy_points = {
      {"buy0099", "tamberlux.c.0099", 0.99f, 1000, 0, 0, false, "coin_big,1000"},
      {"buy0499", "tamberlux.c.0499", 4.99f, 5500, 0, 0, false, "coin_big,5500"},
      {"buy0999", "tamberlux.c.0999", 9.99f, 12000, 0, 0, false, "coin_big,12000"},
      {"buy1999", "tamberlux.c.1999", 19.99f, 25000, 0, 0, false, "coin_big,25000"},
      {"buy4999", "tamberlux.c.4999", 49.99f, 70000, 0, 0, false, "coin_big,70000"},
      {"buy9999", "tamberlux.c.9999", 99.99f, 150000, 0, 0, false, "coin_big,150000"},
      {"buydiscount1", "tamberlux.s1.0499", 4.99f, 10000, 0, 0, false,
       "coin_big,10000;beforebombbomb,2;beforelineline,1;life_unlimited,6"},
      {"buydiscount2", "tamberlux.s2.1999", 19.99f, 50000, 0, 0, false,
       "coin_big,50000;beforebombbomb,5;beforelineline,5;life_unlimited,6"},
      {"buydiscount3", "tamberlux.s3.4999", 49.99f, 160000, 0, 0, false,
       "coin_big,160000;beforebombbomb,10;hammer,10;life_unlimited,12"},
      {"buycoinpack0", "tamberlux.p0.0199", 1.99f, 3000, 0, 0, false,
       "coin_big,3000;beforesame,1;beforebombbomb,1;hammer,1;life_unlimited,2"},
      {"buycoinpack1", "tamberlux.p1.0799", 7.99f, 8500, 0, 0, false,
       "coin_big,8500;beforesame,3;beforebombbomb,3;hammer,3;life_unlimited,3"},
      {"buycoinpack2", "tamberlux.p2.1699", 16.99f, 20000, 0, 0, false,
       "coin_big,20000;beforesame,9;beforebombbomb,9;hammer,9;life_unlimited,9"},
      {"buycoinpack3", "tamberlux.p3.2499", 24.99f, 30000, 0, 0, false,
       "coin_big,30000;beforesame,12;beforebombbomb,12;hammer,12;bomb,12;life_unlimited,4"},
      {"buycoinpack4", "tamberlux.p4.3999", 39.99f, 50000, 0, 0, false,
       "coin_big,50000;beforesame,18;beforebombbomb,18;hammer,18;bomb,18;life_unlimited,8"},
      {"buycoinpack5", "tamberlux.p5.5999", 59.99f, 100000, 0, 0, false,
       "coin_big,100000;beforesame,20;beforebombbomb,20;hammer,20;bomb,20;life_unlimited,20"},
      {"buycoinpack6", "tamberlux.p6.8999", 89.99f, 120000, 0, 0, false,
       "coin_big,120000;beforesame,50;beforebombbomb,50;hammer,50;bomb,50;life_unlimited,48"},
  };
}

// The list owns its items, so pointers handed out by of_get_magic end with this object.
PlayerData::~PlayerData() {
  for (MagicItem* m : magic_items) delete m;
}

// ---- record ---------------------------------------------------------------

void PlayerData::of_save() {
  // The record is written whole each time. A new field needs a line here, one in of_load, and its
  // tag in the list that of_load uses to recognise a record.
  std::string text;
  text += PF::create_key(kCoins, coins);
  text += PF::create_key(kMoney2, money2);
  text += PF::create_key(kLives, lives);
  text += PF::create_key(kLifeTime, life_time);
  text += PF::create_key(kSpinTime, spin_time);
  text += PF::create_key(kDiscountEnd, discount_end);
  text += PF::create_key(kUnlimitedEnd, unlimited_end);
  text += PF::create_key(kTotalSpent, total_spent);
  text += PF::create_key(kContinueWait, continue_wait);
  text += PF::create_key(kShopOpenCount, shop_open_count);
  text += PF::create_key(kBuyAttempts, buy_attempts);
  text += PF::create_key(kOwnedRoles, owned_roles);
  text += PF::create_key(kRole, role);
  for (const MagicItem* m : magic_items) text += m->of_get_save_string();
  PF::write_string(record_key, text);
}

void PlayerData::of_load() {
  std::string text = PF::read_string(record_key);
  // An absent record and an existing empty one both read as empty text; only the absent one counts
  // as a first run.
  const bool fresh = text.empty() && !SavedFile::exists(record_key);
  if (text.size() < 20 || !SavedFile::holds_any(text, {kCoins, kMoney2, kLives, kLifeTime, kSpinTime, kDiscountEnd,
                                                        kUnlimitedEnd, kTotalSpent, kContinueWait, kShopOpenCount,
                                                        kBuyAttempts, kOwnedRoles, kRole})) {
    // First run: the free spin is due two hours from now. A record that holds
    // no field (cut short, empty, random bytes) is damaged: it goes aside
    // before the first-run record is saved, and one that cannot be moved is
    // not saved over.
    const bool mayWrite =
        fresh || SavedFile::set_aside(record_key, text.empty() ? "empty" : "no field of the player record");
    spin_time = PF::now_seconds();
    if (mayWrite) of_save();
    return;
  }
  coins = PF::key_int64(text, kCoins);
  money2 = PF::key_int64(text, kMoney2);
  lives = PF::key_int64(text, kLives);
  life_time = PF::key_int64(text, kLifeTime);
  spin_time = PF::key_int64(text, kSpinTime);
  discount_end = PF::key_int64(text, kDiscountEnd);
  unlimited_end = PF::key_int64(text, kUnlimitedEnd);
  total_spent = static_cast<float>(parseDecimal(PF::key(text, kTotalSpent)));
  // from_chars also accepts the words "nan" and "inf", and such a value would stay in every later
  // sum.
  if (!std::isfinite(total_spent)) total_spent = 0;
  continue_wait = parseFloatToInt(PF::key(text, kContinueWait));
  shop_open_count = PF::key_int64(text, kShopOpenCount);
  buy_attempts = PF::key_int64(text, kBuyAttempts);
  role = PF::key_format(text, kRole);
  // A value of one or two characters is treated like a missing one.
  if (role.size() <= 2) role = "role1";
  owned_roles = PF::key_format(text, kOwnedRoles);
  if (owned_roles.size() <= 2) owned_roles = "role1";
  for (MagicItem* m : magic_items) m->of_load(text);
}

// ---- lives ------------------------------------------------------------------

bool PlayerData::of_update_life() {
  // Lives are worked out from elapsed time in whole periods. With life_seconds at 1800 and 4000
  // seconds passed, n is 2; if the maximum is not reached, life_time moves on by 3600 and the
  // other 400 seconds count toward the next life.
  int64_t now = PF::now_seconds();
  if (lives >= max_lives) {
    // While lives are full the clock is held at the present, so waiting starts when a life is
    // spent and not before.
    life_time = now;
    return false;
  }
  // This also keeps the division below from dividing by zero.
  if (life_seconds <= 0) return false;
  int64_t n = Saturated::sub(now, life_time) / life_seconds;
  // A device clock set back makes n zero or negative, and then no lives are taken away.
  if (n <= 0) return false;
  lives = Saturated::add(lives, n);
  if (lives < max_lives) {
    // Time already waited toward the next life still counts.
    life_time += n * life_seconds;
  } else {
    lives = max_lives;
    life_time = now;
  }
  of_save();
  return true;
}

int PlayerData::of_use_life() {
  // This must come first: it credits lives already earned, and with full lives it sets life_time
  // to now. Otherwise the spent life could be refilled at once from an old life_time.
  of_update_life();
  if (!is_life_unlimited()) lives = lives > 1 ? lives - 1 : 0;  // no overflow at the lowest stored count
  of_save();
  // The result is 1 in every case, also when unlimited time is running or no life was left.
  return 1;
}

// The end second itself still counts as unlimited, unlike the discount, which is over at its end
// second.
bool PlayerData::is_life_unlimited() { return unlimited_end >= PF::now_seconds(); }

std::string PlayerData::of_get_life_second_string(const std::string& language) {
  int64_t now = PF::now_seconds();
  int64_t t;
  if (unlimited_end >= now) {
    // Unlimited time is tested first, so its countdown is shown even when lives are full.
    t = unlimited_end - now;
  } else if (lives < max_lives) {
    // This is the time left to the next life: with life_seconds at 1800 and 500 seconds waited it
    // is 1300. It falls below zero when a life is due but of_update_life has not yet credited it.
    t = Saturated::sub(Saturated::add(life_time, life_seconds), now);
    if (t < 0) t = 0;
  } else {
    return language == "zh" ? "M" : "F";
  }
  return PF::time_text(t);
}

void PlayerData::of_add_life_free(int64_t hours) {
  int64_t now = PF::now_seconds();
  // New time is added to what is left: with 2 hours remaining, 6 more make 8. After the end has
  // passed, counting starts from now.
  unlimited_end = Saturated::add(unlimited_end > now ? unlimited_end : now, Saturated::mul(hours, 3600));
  if (lives < max_lives) lives = max_lives;
}

// ---- timers -----------------------------------------------------------------

void PlayerData::of_set_spin_time(bool now, bool, bool) {
  // Only the first argument has an effect; with false the call changes nothing and does not save.
  if (!now) return;
  spin_time = PF::now_seconds();
  of_save();
}

// At 7199 seconds the spin is not yet free, at 7200 it is. That is the same moment at which
// of_get_spin_time_string first returns "R".
bool PlayerData::is_spin_free() { return Saturated::sub(PF::now_seconds(), spin_time) > 7199; }

std::string PlayerData::of_get_spin_time_string() {
  int64_t t = Saturated::sub(Saturated::add(spin_time, 7200), PF::now_seconds());
  if (t <= 0) return "R";
  return PF::time_text(t);
}

bool PlayerData::is_discount_on() { return PF::now_seconds() < discount_end; }

std::string PlayerData::of_get_discount_time_string() {
  int64_t t = Saturated::sub(discount_end, PF::now_seconds());
  if (t < 1) t = 0;
  return PF::time_text(t);
}

// ---- level booster settings -----------------------------------------------

void PlayerData::of_set_level_config(const std::string& level_text) {
  std::string select = PF::key_format(level_text, "magic_select");
  if (select.empty()) select = "beforelineline,beforesame,beforebombbomb";
  std::string gaming = PF::key_format(level_text, "magic_gaming");
  if (gaming.empty()) gaming = "hammer,bomb";
  for (MagicItem* m : magic_items) {
    m->selected = false;
    // The pointer belongs to a screen's button and is dropped here, so a screen has to attach its
    // buttons after this call, not before.
    m->button = nullptr;
    if (m->name.empty()) {
      m->allowed_in_level = true;
      m->allowed_before_level = true;
      continue;
    }
    // A plain substring search: "bomb" is also found in "beforebombbomb".
    m->allowed_before_level = select.find(m->name) != std::string::npos;
    m->allowed_in_level = gaming.find(m->name) != std::string::npos;
  }
  of_init_magic_charge(level_text);
}

void PlayerData::of_init_magic_charge(const std::string& level_text) {
  // Only the exact text "false" turns charging off; a level without the key has it on.
  charge_use = PF::key_format(level_text, "magic_charge_use") != "false";
  charge_need = PF::key_int32(level_text, "magic_charge_need");
  charge_tool = PF::key_int32(level_text, "magic_charge_tool");
  std::string color = PF::key_format(level_text, "magic_charge_color");
  if (!color.empty()) {
    charge_color = PF::to_int32(color);
  } else {
    // Counts below 4 are taken as 3 and counts above 8 as 8. A color_count of 5 draws a colour
    // from 0 to 4.
    int32_t k = PF::key_int32(level_text, "color_count");
    if (k < 4) k = 3;
    if (k > 8) k = 8;
    charge_color = std::rand() % k;
  }
  charge_progress = 0;
  charge_price = PF::key_int32(level_text, "magic_charge_price");
  if (charge_need <= 0) charge_need = 150;
  // The values 1, 2, 4, 5, 6 and 7 are kept and all others become 5. This has to come before the
  // last step, which sets colour 8, outside the 0 to 7 range, for tools 5 and 7.
  if (charge_tool == 3 || charge_tool < 1 || charge_tool > 7) charge_tool = 5;
  if (charge_price <= 0) charge_price = 100;
  if (charge_color < 0) charge_color = 0;
  if (charge_color > 7) charge_color = 7;
  // Colour bombs and wheels have no colour.
  if (charge_tool == 5 || charge_tool == 7) charge_color = 8;
}

// ---- boosters ---------------------------------------------------------------

MagicItem* PlayerData::of_get_magic(const std::string& name) {
  for (MagicItem* m : magic_items)
    if (m->name == name) return m;
  // An unknown name gives the first booster, and null comes back only from an empty list. A caller
  // that needs the exact booster must compare the name.
  return magic_items.empty() ? nullptr : magic_items.front();
}

int PlayerData::of_use_magic(const std::string& name) {
  // Only an exact name spends: the screens' fallback to the first booster
  // must not take a hammer for a misspelt name.
  MagicItem* m = nullptr;
  for (MagicItem* item : magic_items) {
    if (item->name == name) {
      m = item;
      break;
    }
  }
  // An unknown name and an empty stock both return 0, with nothing saved or reported.
  if (!m || m->count <= 0) return 0;
  m->count -= 1;
  // The lowered count is saved before the use is reported to the tracker.
  of_save();
  if (g && g->track_manager) g->track_manager->of_add_magic_used(name);
  return 1;
}

bool PlayerData::is_magic_selected() {
  // A selected booster that is allowed only before the level does not count here.
  for (const MagicItem* m : magic_items)
    if (m->selected && m->allowed_in_level) return true;
  return false;
}

// ---- sign-in days -------------------------------------------------------------

int PlayerData::of_get_sign_day() {
  std::string text = PF::read_string(kSignFile);
  // Text this short is taken as no earlier sign-in, so the streak starts at day 1.
  if (text.size() <= 9) return 1;
  int64_t last = PF::key_int64(text, kSignLastDay);
  // This is the day that would come next in the streak, not the stored one.
  int64_t days = Saturated::add(PF::key_int64(text, kSignDays), 1);
  int64_t today = dayNumber("of_get_today_number");
  int64_t yesterday = dayNumber("of_get_yesterday_number");
  // This test has to come before the streak test, since on a tiny screen yesterday has the same
  // number as today.
  if (last == today) return -1;
  // With 3 stored and the last sign-in yesterday, the result is 4. With 7 stored, days is 8 and
  // the streak begins again at 1, as it does after a missed day.
  if (last == yesterday && days < 8) return static_cast<int>(days);
  return 1;
}

int PlayerData::do_sign_day() {
  // The day must be worked out before the sign-in file is overwritten below, because it is read
  // from that file.
  int d = of_get_sign_day();
  if (d == -1) return -1;
  int64_t today = dayNumber("of_get_today_number");
  PF::write_string(kSignFile, PF::create_key(kSignLastDay, today) + PF::create_key(kSignDays, static_cast<int64_t>(d)));
  // Coins and lives of days 1 to 7; lives are not capped.
  static const int64_t kCoinsByDay[8] = {0, 0, 2, 3, 3, 3, 4, 5};
  // The index is the day and entry 0 is unused: day 1 gives 2 lives and no coins, day 7 gives 15
  // lives and 5 coins.
  static const int64_t kLivesByDay[8] = {0, 2, 2, 3, 6, 9, 12, 15};
  // of_get_sign_day limits the day only from above, so an edited file could yield 0 or less. The
  // check keeps the index inside the tables.
  if (d >= 1 && d <= 7) {
    coins = Saturated::add(coins, kCoinsByDay[d]);
    lives = Saturated::add(lives, kLivesByDay[d]);
  }
  of_save();
  return d;
}

int PlayerData::of_get_constant(int32_t) { return 70; }

// ---- purchases and host messages -------------------------------------------

namespace {

const char* const kStarterPackFile = "_qqq_rrr_wwww_zzz_1105";

// Searching backwards from position 0 can match only at the start, so the rest of the text is not
// scanned.
bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// The result is null while the managers do not exist, so callers test it and the event is then
// dropped.
TrackManager* tracker() { return g ? g->track_manager : nullptr; }

}  // namespace

int PlayerData::of_buy(int32_t index) {
  // This is the state a waiting shop polls: 0 for no purchase, 9 while the host's answer is
  // awaited, 1 after of_buy_succ has handled a product message, and 2 after a failure.
  purchase_state = 0;
  if (index < 0 || index >= static_cast<int32_t>(buy_points.size())) return 0;
  // The waiting state is set before the host is called, so an answer that arrives during the call
  // is not overwritten.
  purchase_state = 9;
  if (!PFJava::of_buy(buy_points[static_cast<size_t>(index)].product_id)) {
    // No answer can come: let the waiting shop end at its next poll.
    engine::log("player: the host could not start the purchase of %s",
                buy_points[static_cast<size_t>(index)].product_id.c_str());
    purchase_state = 2;
  }
  // 1 means that the index was valid; whether the purchase started is told by purchase_state.
  return 1;
}

void PlayerData::of_buy_succ(const std::string& message) {
  // Messages with a known prefix are handled and return early, leaving purchase_state alone.
  // Whatever matches no prefix is compared with the product ids below.
  if (startsWith(message, "offerwall")) {
    std::string rest = message;
    PF::replaceall(rest, "offerwall", "");
    // "offerwall250" leaves "250" and adds 250 coins; zero and negative values are ignored.
    int64_t value = PF::to_int64(rest);
    if (value > 0) {
      coins = Saturated::add(coins, value);
      of_save();
    }
    return;
  }
  if (startsWith(message, "VIDEO_PLAY_")) {
    if (video_state > 1) return;  // already decided, by the host or by the 30 s rule
    // Every other text after "VIDEO_PLAY_" gives 3, not just a failure message.
    video_state = startsWith(message, "VIDEO_PLAY_SUCC") ? 2 : 3;
    return;
  }
  if (startsWith(message, "ON_AD_CLICK:") || startsWith(message, "ON_AD_SHOW:")) {
    if (TrackManager* t = tracker()) t->of_track_ad(PF::clean_record_text(message));
    return;
  }
  static const std::string kVerified = "ON_PURCHASE_VERIFIED:";
  if (startsWith(message, kVerified.c_str())) {
    if (TrackManager* t = tracker()) t->of_track_purchase_verified(PF::clean_record_text(message.substr(kVerified.size())));
    return;
  }
  static const std::string kAttribution = "ON_ADJUST_USER_INFO_GET:";
  if (startsWith(message, kAttribution.c_str())) {
    if (TrackManager* t = tracker()) t->of_set_adjust_user_info(PF::clean_record_text(message.substr(kAttribution.size())));
    return;
  }

  // A bought product. The host is the purchase authority: a late or restored
  // purchase that arrives with no purchase waiting is granted all the same.
  last_award = "";
  std::string bought;
  const BuyPoint* product = nullptr;
  for (const BuyPoint& p : buy_points) {
    // The whole message must equal the product id; a partial match grants nothing.
    if (p.product_id == message) {
      product = &p;
      break;
    }
  }
  if (product) {
    total_spent += product->price;
    // Starting from a total of 0, even the 0.99 product passes this limit.
    if (static_cast<double>(total_spent) >= 0.1) PFJava::of_call_static_void("of_noad_set");
    // This call saves the record itself, so the award is stored before the steps that follow.
    of_award_by_string(product->award);
    last_award = product->award;
    bought = product->name;
    if (purchase_state != 9)
      engine::log("player: product %s arrived with no purchase waiting; granted", product->product_id.c_str());
  } else {
    engine::log("player: host message %s matches no product", PF::clean_record_text(message).c_str());
  }
  if (bought == "buycoinpack0") PF::write_string(kStarterPackFile, "true");
  of_save();
  if (product) of_save_buy_log(product->product_id);
  // The state changes last, so a shop that sees 1 finds the award already granted and saved.
  purchase_state = 1;
}

void PlayerData::of_buy_fail() { purchase_state = 2; }

void PlayerData::of_award_by_string(const std::string& award) {
  int64_t now = PF::now_seconds();
  // "coin_big,3000;hammer,1;life_unlimited,2" adds 3000 coins, one hammer and 7200 seconds of
  // unlimited lives.
  for (const std::string& item : PF::spilt(award, ";")) {
    if (item.empty()) continue;
    std::vector<std::string> pieces = PF::spilt(item, ",");
    // An entry that is not a name and a number is skipped, and the remaining entries still apply.
    if (pieces.size() != 2) continue;
    const std::string& name = pieces[0];
    int64_t n = PF::to_int64(pieces[1]);
    // A negative amount counts as 0, so an award cannot take anything away.
    if (n < 0) n = 0;
    if (name == "coin_big" || name == "coin_little" || name == "coin_normal") {
      coins = Saturated::add(coins, n);
    } else if (name == "life_unlimited") {
      unlimited_end = Saturated::add(unlimited_end > now ? unlimited_end : now, Saturated::mul(n, 3600));
      if (lives < max_lives) lives = max_lives;
    } else if (name == "life_one") {
      // Lives above the maximum (sign-in gifts) are kept, not cut down.
      if (lives < max_lives) lives = Saturated::add(lives, n) < max_lives ? lives + n : max_lives;
    } else {
      for (MagicItem* m : magic_items) {
        // A name that matches no booster is passed over without a message.
        if (!m->name.empty() && m->name == name) {
          m->count = Saturated::add(m->count, n);
          break;
        }
      }
    }
  }
  of_save();
}

void PlayerData::of_save_buy_log(const std::string& product_id) {
  // The number of purchases is kept in a setting named by the product id itself, which
  // of_get_pay_level reads back.
  int64_t n = Saturated::add(PF::to_int64(PF::read_string(product_id)), 1);
  PF::write_string(product_id, PF::tostring(n));
}

int PlayerData::of_get_pay_level() {
  std::vector<int64_t> counts;
  for (const BuyPoint& p : buy_points) counts.push_back(PF::to_int64(PF::read_string(p.product_id)));
  int tier = 10;
  // The last match wins, so the highest tier is returned. Entry 0 or 10 gives 11, entry 3 or 13
  // gives 14, and entries 4, 5, 14 and 15 all give 15. Having bought entries 2 and 10 gives 13.
  // Entries 6 to 9, the discounts and the first coin pack, do not count, and without a counted
  // purchase the tier stays 10.
  for (size_t i = 0; i < 6; ++i) {
    bool low = i < counts.size() && counts[i] > 0;
    bool high = i + 10 < counts.size() && counts[i + 10] > 0;
    if (low || high) tier = 11 + static_cast<int>(i) < 15 ? 11 + static_cast<int>(i) : 15;
  }
  return tier;
}
