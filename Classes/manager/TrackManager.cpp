// The analytics record and every analytics event: one text of "name=value"
// lines (event name, the common block about the player and the running
// level, then the event's own keys) handed to the host in one call.
#include "manager/TrackManager.h"

#include <vector>

#include "base/PF.h"
#include "base/PFJava.h"
#include "board/LevelTarget.h"
#include "engine/Log.h"
#include "manager/CandyManager.h"
#include "manager/MagicItem.h"
#include "manager/PlayerData.h"
#include "manager/SavedFile.h"
#include "manager/RankTask.h"
#include "manager/SnowmanTask.h"
#include "manager/TreasureTask.h"

namespace {

const char* const kRecordFile = "_qqq_rrr_wwww_zzz_1201";
const char* const kMaxLevel = "_xxxx_mmm_pppp_kkk_1177";
const char* const kLevel = "_xxxx_mmm_pppp_kkk_1178";
const char* const kModel = "_xxxx_mmm_pppp_kkk_1146";
const char* const kModelExtra = "_xxxx_mmm_pppp_kkk_1179";
const char* const kTrackToken = "_xxxx_mmm_pppp_kkk_1180";
const char* const kNetwork = "_xxxx_mmm_pppp_kkk_1181";
const char* const kCampaign = "_xxxx_mmm_pppp_kkk_1182";
const char* const kAdGroup = "_xxxx_mmm_pppp_kkk_1183";
const char* const kCreative = "_xxxx_mmm_pppp_kkk_1184";
const char* const kInstallDate = "_xxxx_mmm_pppp_kkk_1185";
const char* const kInstallVersion = "_xxxx_mmm_pppp_kkk_1186";

const char* const kDefaultVersion = "1.001.5066";
const char* const kPieceSeparator = "+:::::+";

// Matches the exact name and gives 0 without a player or such a booster. PlayerData::of_get_magic
// would not do here: it falls back to the first booster, whose count would then be reported.
int64_t countOf(const PlayerData* player, const char* name) {
  if (!player) return 0;
  for (const MagicItem* m : player->magic_items)
    if (m && m->name == name) return m->count;
  return 0;
}

// Each event leaves through this one call, complete, so a method must append its own keys before
// it.
void send(const std::string& text) { PFJava::of_satcic_quenby_track(text); }

}  // namespace

// Writes the whole record from memory, so of_load has to run first or stored fields are replaced
// by whatever the members hold.
void TrackManager::of_save() {
  std::string text;
  text += PF::create_key(kMaxLevel, max_level);
  text += PF::create_key(kLevel, level);
  text += PF::create_key(kModel, model);
  text += PF::create_key(kModelExtra, model_extra);
  text += PF::create_key(kTrackToken, user_tracktoken);
  text += PF::create_key(kNetwork, user_network);
  text += PF::create_key(kCampaign, user_campaign);
  text += PF::create_key(kAdGroup, user_adgroup);
  text += PF::create_key(kCreative, user_creative);
  text += PF::create_key(kInstallDate, install_date);
  text += PF::create_key(kInstallVersion, install_version);
  PF::write_string(kRecordFile, text);
}

void TrackManager::of_load() {
  std::string text = PF::read_string(kRecordFile);
  max_level = PF::key_int64(text, kMaxLevel);
  level = PF::key_int64(text, kLevel);
  model = PF::key_format(text, kModel);
  model_extra = PF::key_format(text, kModelExtra);
  user_tracktoken = PF::key_format(text, kTrackToken);
  user_network = PF::key_format(text, kNetwork);
  user_campaign = PF::key_format(text, kCampaign);
  user_adgroup = PF::key_format(text, kAdGroup);
  user_creative = PF::key_format(text, kCreative);
  install_date = PF::key_format(text, kInstallDate);
  install_version = PF::key_format(text, kInstallVersion);

  // These two fields mark a completed first run. If either is empty, both are set again below,
  // while the other loaded fields stay.
  if (!install_date.empty() && !install_version.empty()) return;
  // First run. A record that holds none of its fields goes aside before the
  // first-run values are saved; one that cannot be moved is not saved over.
  const bool unreadable =
      !text.empty() && !SavedFile::holds_any(text, {kMaxLevel, kLevel, kModel, kModelExtra, kTrackToken, kNetwork,
                                                    kCampaign, kAdGroup, kCreative, kInstallDate, kInstallVersion});
  // set_aside runs only for an unreadable text. When it fails, the new values serve this run and
  // the save below is skipped.
  const bool mayWrite = !unreadable || SavedFile::set_aside(kRecordFile, "no field of the analytics record");
  // This fixed number stays as the install date on tiny screens, where the host is not asked.
  // Without g the screen size is unknown and the host is asked.
  int64_t today = 20000101;
  if (!(g && TinyScreen(g->visible_size))) today = PFJava::of_call_static_long("of_get_today_number", 0);
  install_date = PF::tostring(today);
  // Kept as the next load will read it. An answer that reads as empty would
  // make every later start look like the first run and move the install date.
  install_version = PF::clean_record_text(PFJava::of_call_static_string("of_static_app_version_name", kDefaultVersion));
  PF::format_string(install_version);
  if (install_version.empty()) install_version = kDefaultVersion;
  if (mayWrite) of_save();
}

// Takes the token, network, campaign, ad group and creative by position. With fewer than five
// pieces nothing changes or is saved, so the fields never mix two answers; further pieces are
// ignored.
void TrackManager::of_set_adjust_user_info(const std::string& text) {
  std::vector<std::string> pieces = PF::spilt(PF::clean_record_text(text), kPieceSeparator);
  if (pieces.size() < 5) return;
  user_tracktoken = pieces[0];
  user_network = pieces[1];
  user_campaign = pieces[2];
  user_adgroup = pieces[3];
  user_creative = pieces[4];
  of_save();
}

// Takes over the level now set in g and clears the per-level counters, so events about the
// previous level have to be sent before this call.
void TrackManager::of_set_level_info() {
  if (g) {
    // Only model "001" raises the maximum, and it never falls here: with 40 reached, replaying
    // level 12 stores level 12 and keeps 40.
    if (g->model == "001" && max_level < g->game_level) max_level = g->game_level;
    level = g->game_level;
    model = g->model;
    model_extra = g->model_extra;
  }
  of_save();
  level_seconds = 0;
  tools_used = "";
}

// The name is added before the event is built, so the event's own level_tools_used already
// contains it: a second hammer reports "hammer,hammer,".
void TrackManager::of_add_magic_used(const std::string& name) {
  tools_used += name + ",";
  of_track_magic_use(name);
}

// Builds the event name and the common block as text and sends nothing; callers append their keys
// and pass the result to send. Without g or a player it still works, with zeros and empty texts in
// their places.
std::string TrackManager::of_get_pub_string(const std::string& event_name) {
  PlayerData* player = g ? g->player : nullptr;
  // Has to come before lives is read, so that life_count holds the value after the update.
  if (player) player->of_update_life();

  std::string t;
  t += PF::create_track_line("u_event", event_name);
  t += PF::create_track_line("__store", "Google Play");
  t += PF::create_track_line("install_date", install_date);
  t += PF::create_track_line("install_version_name", install_version);
  t += PF::create_track_line("u_model", g ? g->model : std::string());
  t += PF::create_track_line("u_level", g ? g->game_level : int64_t{0});
  t += PF::create_track_line("u_page", page);
  t += PF::create_track_line("max_level", max_level);
  t += PF::create_track_line("life_count", player ? player->lives : int64_t{0});
  t += PF::create_track_line("user_tracktoken", user_tracktoken);
  t += PF::create_track_line("user_network", user_network);
  t += PF::create_track_line("user_campaign", user_campaign);
  t += PF::create_track_line("user_adgroup", user_adgroup);
  t += PF::create_track_line("user_creative", user_creative);
  t += PF::create_track_line("money1_count", player ? player->coins : int64_t{0});
  t += PF::create_track_line("money2_count", player ? player->money2 : int64_t{0});
  // The player data has only coins and money2; these four lines carry a constant zero.
  t += PF::create_track_line("money3_count", int64_t{0});
  t += PF::create_track_line("money4_count", int64_t{0});
  t += PF::create_track_line("money5_count", int64_t{0});
  t += PF::create_track_line("money6_count", int64_t{0});
  t += PF::create_track_line("tool_hammer_left", countOf(player, "hammer"));
  t += PF::create_track_line("tool_bomb_left", countOf(player, "bomb"));
  t += PF::create_track_line("tool_same_left", countOf(player, "same"));
  t += PF::create_track_line("tool_beforelineline_left", countOf(player, "beforelineline"));
  t += PF::create_track_line("tool_beforebombbomb_left", countOf(player, "beforebombbomb"));
  t += PF::create_track_line("tool_beforesame_left", countOf(player, "beforesame"));
  // The tests run left to right, so an absent task reports false and is never dereferenced.
  t += PF::create_track_line("activity_treasure", g && g->treasure_task && g->treasure_task->is_active());
  t += PF::create_track_line("activity_littlebuilding", g && g->snowman_task && g->snowman_task->is_active());
  t += PF::create_track_line("activity_ranking", g && g->rank_task && g->rank_task->is_running());
  t += PF::create_track_line("level_timestamp", g ? g->level_start_time : std::string());
  t += PF::create_track_line("level_move_used", g ? g->moves_used : int64_t{0});
  t += PF::create_track_line("level_move_left", g ? g->moves_left : int64_t{0});
  t += PF::create_track_line("level_move_total", g ? g->moves_total : int64_t{0});
  t += PF::create_track_line("level_second_used", level_seconds);
  t += PF::create_track_line("level_time_used", g ? g->time_used : int64_t{0});
  t += PF::create_track_line("level_time_total", g ? g->time_total : int64_t{0});
  t += PF::create_track_line("level_tools_used", tools_used);
  t += PF::create_track_line("level_goon_count", g ? g->continue_count : int32_t{0});

  // Without a level target these lines are missing altogether rather than zero, so the set of keys
  // differs between events.
  if (g && g->level_target) {
    const LevelTarget::Progress& p = g->level_target->progress;
    t += PF::create_track_line("level_count_color_0", p.s0);
    t += PF::create_track_line("level_count_color_1", p.s1);
    t += PF::create_track_line("level_count_color_2", p.s2);
    t += PF::create_track_line("level_count_color_3", p.s3);
    t += PF::create_track_line("level_count_color_4", p.s4);
    t += PF::create_track_line("level_count_color_5", p.s5);
    t += PF::create_track_line("level_count_same", p.same);
    t += PF::create_track_line("level_count_fish", p.fish);
    t += PF::create_track_line("level_count_bomb", p.bomb);
    t += PF::create_track_line("level_count_line", p.line);
    t += PF::create_track_line("level_count_same_same", p.same_same);
    t += PF::create_track_line("level_count_same_line", p.same_line);
    t += PF::create_track_line("level_count_same_bomb", p.same_bomb);
    t += PF::create_track_line("level_count_same_fish", p.same_fish);
  }
  return t;
}

// These five add no keys of their own. The common block is read at the moment of the call, so g
// and the counters must still describe the level concerned.
void TrackManager::of_track_level_start() { send(of_get_pub_string("level_start")); }
void TrackManager::of_track_level_succ() { send(of_get_pub_string("level_succ")); }
void TrackManager::of_track_level_fail() { send(of_get_pub_string("level_fail")); }
void TrackManager::of_track_level_retry() { send(of_get_pub_string("level_retry")); }
void TrackManager::of_track_level_exit() { send(of_get_pub_string("level_exit")); }

// One event per use, hence the fixed count of 1. of_add_magic_used calls this after noting the
// name; a direct call leaves level_tools_used without it.
void TrackManager::of_track_magic_use(const std::string& name) {
  std::string t = of_get_pub_string("tool_use");
  t += PF::create_track_line("tool_name", name);
  t += PF::create_track_line("tool_use_count", int64_t{1});
  send(t);
  if (g) g->of_adjust_event_time("n_use_magic");
}

// Expects five pieces between colons, the event type first. ON_AD_SHOW becomes ad_show and
// ON_AD_CLICK ad_click; any other type is still sent, under the name "none". A shorter text sends
// nothing, and a colon inside a piece would shift those after it.
void TrackManager::of_track_ad(const std::string& text) {
  std::vector<std::string> pieces = PF::spilt(PF::clean_record_text(text), ":");
  if (pieces.size() < 5) return;
  const char* name = "none";
  if (pieces[0] == "ON_AD_CLICK") {
    name = "ad_click";
  } else if (pieces[0] == "ON_AD_SHOW") {
    name = "ad_show";
  }
  std::string t = of_get_pub_string(name);
  t += PF::create_track_line("ad_pid", pieces[1]);
  t += PF::create_track_line("ad_adtype", pieces[2]);
  t += PF::create_track_line("ad_adnet", pieces[3]);
  t += PF::create_track_line("ad_page", pieces[4]);
  send(t);
}

// Takes product id, order id and price, joined by the same separator as the user information; a
// text with fewer pieces is dropped without an event.
void TrackManager::of_track_purchase_verified(const std::string& text) {
  std::vector<std::string> pieces = PF::spilt(PF::clean_record_text(text), kPieceSeparator);
  if (pieces.size() < 3) return;
  std::string t = of_get_pub_string("purchase_succ");
  t += PF::create_track_line("purchase_good_id", pieces[0]);
  t += PF::create_track_line("purchase_order_id", pieces[1]);
  t += PF::create_track_line("purchase_price", pieces[2]);
  send(t);
}

// count is the number of boosters added and coins the amount spent; both have one type, so swapped
// arguments still compile. money1_count in the common block is the balance at the time of the
// call, so it depends on whether the caller has already deducted the coins.
void TrackManager::of_track_money1_use(const std::string& name, int64_t count, int64_t coins) {
  std::string t = of_get_pub_string("money1_use");
  t += PF::create_track_line("money_use_reason", "buytool");
  t += PF::create_track_line("money1_use", coins);
  t += PF::create_track_line("tool_name", name);
  t += PF::create_track_line("tool_add_count", count);
  send(t);
  if (g) g->of_adjust_event_time("n_use_coin");
}

// The reason comes from the caller here, while the coin event always says "buytool", and no adjust
// event follows.
void TrackManager::of_track_money2_use(int64_t amount, const std::string& reason) {
  std::string t = of_get_pub_string("money2_use");
  t += PF::create_track_line("money_use_reason", reason);
  t += PF::create_track_line("money2_use", amount);
  send(t);
}

// The event name is the same for all functions, so they are told apart only by the u_function
// value.
void TrackManager::of_track_function_event(const std::string& function_name) {
  std::string t = of_get_pub_string("function_event");
  t += PF::create_track_line("u_function", function_name);
  send(t);
}

// Errors share one event name likewise; the text goes under error_info, and the common block tells
// the level and page.
void TrackManager::of_track_error_event(const std::string& error_text) {
  std::string t = of_get_pub_string("error_event");
  t += PF::create_track_line("error_info", error_text);
  send(t);
}
