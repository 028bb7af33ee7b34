// The central manager's small services to every screen: the ad gates and
// calls, the analytics front and its counters, the language nodes of scene
// files, the server copy of the level progress, the loading tip between
// scenes, the texture purge, the holiday of the day and the first start.
//
// The scene-file services need engine nodes, so this file (unlike the rest of
// the manager) includes scene-graph headers.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/PF.h"
#include "base/PFJava.h"
#include "base/PUI.h"
#include "base/Saturated.h"
#include "board/LevelList.h"
#include "engine/Clock.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/RemoveSelf.h"
#include "engine/SceneFile.h"
#include "engine/Sequence.h"
#include "engine/TextureCache.h"
#include "engine/Timeline.h"
#include "manager/AchieveTask.h"
#include "manager/CandyManager.h"
#include "manager/PlayerData.h"
#include "manager/SavedFile.h"
#include "manager/TinyScreen.h"
#include "manager/TrackManager.h"
#include "manager/VideoState.h"

namespace {

constexpr const char* kCounterPrefix = "_qqq_rrr_wwww_zzz_1211";
constexpr const char* kVideoCounterKey = "_qqq_rrr_wwww_zzz_1205";
constexpr const char* kFirstStartKey = "_qqq_rrr_wwww_zzz_1113";
constexpr const char* kFirstStartField = "_xxxx_mmm_pppp_kkk_1151";
constexpr const char* kLoadingFile = "csb/tamber_ui_2021/node_loading_help.csb";

bool endsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

void setByCountry(engine::Node* node, bool zh) {
  const std::string& name = node->getName();
  if (name.size() > 3) {
    if (endsWith(name, "_zh")) node->setVisible(zh);
    else if (endsWith(name, "_en")) node->setVisible(!zh);
  }
  // A copy, each child held, so that a visibility hook that changes the tree
  // cannot pull a node out from under the walk.
  std::vector<engine::Node*> children = node->getChildren();
  for (engine::Node* child : children) child->retain();
  for (engine::Node* child : children) setByCountry(child, zh);
  for (engine::Node* child : children) child->release();
}

}  // namespace

bool CandyManager::of_video_can_play(const std::string& place) {
  engine::log("maxadlog call func CandyManager::of_video_can_play(%s). game_level=%d", place.c_str(),
              static_cast<int>(game_level));
  if (game_level <= 4 && place == "n_video_finish_ad_play") return false;
  return PFJava::cpp_func_of_can_play_ad_video(place, game_level);
}

void CandyManager::of_video_play(const std::string& place) {
  PFJava::cpp_func_of_play_ad_video(place, game_level);
  if (player) {
    player->video_state = VideoState::requested;
    player->video_time = engine::now();
  }
  if (track_manager) {
    track_manager->of_track_function_event(place);
    track_manager->of_track_function_event("n_video_all");
  }
  of_adjust_event_time("n_video_time");
  AchieveTask::of_add_key(kVideoCounterKey);
}

bool CandyManager::of_inter_can_play(const std::string& place) {
  const double spent = player ? player->total_spent : 0.0;
  engine::log("maxadlog call func CandyManager::of_inter_can_play(%s). bought=%f, game_level=%d", place.c_str(),
              spent, static_cast<int>(game_level));
  // A paying player sees no interstitials.
  if (spent > 0.1) return false;
  if (game_level < 10) return false;
  return PFJava::cpp_func_of_can_play_ad_inter(place, game_level);
}

void CandyManager::of_inter_play(const std::string& place) {
  if (of_inter_can_play(place)) PFJava::cpp_func_of_play_inter_pub(place, game_level);
}

void CandyManager::of_track_function(const std::string& name) {
  if (track_manager) track_manager->of_track_function_event(name);
}

void CandyManager::of_adjust_event_time(const std::string& name) {
  const std::string key = kCounterPrefix + name;
  int64_t count = PF::to_int64(PF::read_string(key));
  if (count < 0) count = 0;
  count = Saturated::add(count, 1);
  PF::write_string(key, PF::tostring(count));
  if (track_manager) track_manager->of_track_function_event(name + "_" + PF::tostring(count));
}

void CandyManager::of_set_ui_by_country(engine::Node* node) {
  if (node == nullptr) return;
  node->retain();
  setByCountry(node, language == "zh");
  node->release();
}

int32_t CandyManager::of_server_get_level_progress() {
  const std::string text = PFJava::of_call_static_string("of_server_get_mainlevel_progress", "");
  return static_cast<int32_t>(std::atol(PF::key(text, "level").c_str()));
}

void CandyManager::of_server_save_level_progress() {
  if (model != "001") return;
  const int64_t next = (level_list ? level_list->of_get_last_passed() : -1) + 2;
  const int32_t stored = of_server_get_level_progress();
  const std::string id = PFJava::of_call_static_string("of_server_get_userid", "");
  if (id.size() > 2 && next > stored) PFJava::of_server_save_mainlevel_progress(PF::create_key("level", next));
}

engine::Node* CandyManager::of_play_loading_layer(engine::Node* parent, int32_t mode) {
  if (mode == 1 || loading_tip.empty()) loading_tip = "sp_loading_help" + PF::tostring(std::rand() % 3);
  if (parent == nullptr) return nullptr;
  engine::Node* node = engine::SceneFile::createNode(kLoadingFile);
  if (node == nullptr) return nullptr;
  node->setScale(ui_scale);
  node->setPosition(visible_size.width / 2, visible_size.height / 2);
  of_set_ui_by_country(node);
  parent->addChild(node, 2000);

  for (int i = 0; i < 3; ++i) {
    const std::string name = "sp_loading_help" + PF::tostring(i);
    if (engine::Node* tip = PUI::of_find_by_name(node, name)) tip->setVisible(name == loading_tip);
  }

  if (engine::Timeline* timeline = engine::SceneFile::createTimeline(kLoadingFile)) {
    node->runAction(timeline);
    // Mode 1 closes the cover over the leaving scene; the others open it.
    if (mode == 1) timeline->gotoFrameAndPlay(0, 50, false);
    else timeline->gotoFrameAndPlay(60, false);
  }
  node->runAction(engine::Sequence::create(engine::DelayTime::create(5.0f), engine::RemoveSelf::create(true)));
  play_sound("ttllxx_sfx/sound_ui_leaf_open.mp3");
  return node;
}

void CandyManager::of_remove_all_unsed_texture2d(engine::Node* node) {
  if (node != nullptr) node->removeAllChildrenWithCleanup(true);
  engine::TextureCache::getInstance()->removeUnusedTextures();
}

int32_t CandyManager::of_get_holiday_type() {
  if (TinyScreen(engine::Director::getInstance()->getVisibleSize())) return 0;
  // A host without the method answers 0, which is no holiday.
  const int64_t d = PFJava::of_call_static_long("of_get_today_number", 0) % 10000;
  struct Window {
    int64_t from, to;
    int32_t type;
  };
  static const Window windows[] = {
      {1201, 1231, 1}, {201, 228, 5}, {304, 310, 6},   {312, 318, 7},  {327, 402, 8},
      {406, 428, 10},  {501, 518, 9}, {1020, 1110, 4}, {1111, 1130, 2},
  };
  for (const Window& w : windows) {
    if (d >= w.from && d <= w.to) return w.type;
  }
  return 0;
}

void CandyManager::of_pub_cal_date_used(int64_t /*unused*/) {
  const std::string kept = PF::read_string(kFirstStartKey);
  if (kept.size() >= 11 && SavedFile::holds_any(kept, {kFirstStartField})) return;
  // A damaged first-start record (cut short, empty, random bytes) is kept
  // aside, not written over.
  if (SavedFile::exists(kFirstStartKey) && !SavedFile::set_aside(kFirstStartKey, "no first-start record")) return;
  PF::write_string(kFirstStartKey, PF::create_key(kFirstStartField, static_cast<int64_t>(engine::now())));
}
