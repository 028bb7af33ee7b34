// The home page: the manager's start-up, the preload behind the loading bar,
// the host account sync, the launch counter and the way into the game.
#include "layer/LayerMenu.h"

#include <algorithm>
#include <vector>

#include "base/PF.h"
#include "base/PFJava.h"
#include "base/PUI.h"
#include "base/Saturated.h"
#include "board/LevelList.h"
#include "engine/Engine.h"
#include "game/LayerGame.h"
#include "layer/LayerStageMap.h"
#include "manager/CandyManager.h"
#include "manager/CandyTask/PhotoTask.h"
#include "manager/TrackManager.h"

using namespace engine;

namespace {

const char* const kHomePageFile = "csb/tamber_ui_2021/layer_homepage.csb";
// Put straight in front of the names from the preload list, so the closing slash is needed.
const char* const kSoundFolder = "ttllxx_sfx/";
const char* const kMenuMusic = "ttllxx_sfx/music_menu.mp3";
const char* const kClick = "ttllxx_sfx/sound_button_clicked.mp3";

// The shared skeleton data sets, loaded once the sheets are in, kept by the manager.
struct SharedSkeleton {
  const char* skeleton;
  const char* atlas;
  // Points to a member of CandyManager, not to an object; it is applied to g when the sets are
  // loaded.
  void* CandyManager::*slot;
};
const SharedSkeleton kSharedSkeletons[] = {
    {"spine/spine_symbol.json", "spine/spine_symbol.atlas", &CandyManager::skeleton_symbol},
    {"spine/snowman.skel", "spine/snowman.atlas", &CandyManager::skeleton_snowman},
    {"spine/TMLX_girl.skel", "spine/TMLX_girl.atlas", &CandyManager::skeleton_girl},
};

// The non-empty lines of one section of the preload list, in order.
std::vector<std::string> section_lines(const std::string& text, const std::string& tag) {
  std::vector<std::string> lines;
  for (std::string& line : PF::spilt(PF::key_format(text, tag), "\n"))
    if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

}  // namespace

// Null only when the scene itself cannot be made. If the layer fails, the empty scene is returned
// all the same.
Scene* LayerMenu::createScene() {
  Scene* scene = Scene::create();
  if (scene == nullptr) return nullptr;
  if (LayerMenu* layer = LayerMenu::create()) scene->addChild(layer);
  return scene;
}

bool LayerMenu::init() {
  if (!Layer::init()) return false;
  tap_count = 0;
  // Settings, screen metrics and saved state come before anything else of the page.
  g->of_init();
  setName("layer_menu_current");

  root = PUI::of_create_dialog(this, kHomePageFile, 1, g->ui_scale, 50);
  // Without its page there is nothing to tap: the loading still runs, then
  // the game goes on by itself as if play had been pressed.
  if (root == nullptr) log("LayerMenu: cannot open %s; going on without the home page", kHomePageFile);
  else g->of_set_ui_by_country(root);

  PUI::of_bind_click(root, "button_policy_match", [this] { on_policy(); });

  if (Node* logo = PUI::of_find_by_name(root, "node_logo")) {
    if (SkeletonAnimation* skeleton = SkeletonAnimation::createWithFile("spine/logo.skel", "spine/logo.atlas", 1.0f)) {
      skeleton->setPosition(0.0f, 0.0f);
      // The opening animation plays once; the looping one is queued on the same track and takes
      // over when it ends.
      skeleton->setAnimation(0, "act_home", false);
      skeleton->addAnimation(0, "act_home_loop", true, 0.0f);
      logo->addChild(skeleton);
    }
  }

  if (auto* bar = dynamic_cast<ui::LoadingBar*>(PUI::of_find_by_name(root, "loadingbar_percent")))
    bar->setPercent(0.0f);
  // Stays hidden until init_post() shows it, so play cannot be tapped during the preload.
  PUI::of_find_by_name_set_visible(root, "button_play", false);
  PUI::of_find_by_name_set_visible(root, "button_account", false);

  of_read_preload_lists();
  // The lists are read before this first tick is set up, since the tick takes its work from them.
  // Each tick then arranges the next one itself.
  PUI::of_run_after(this, 1.0f, [this] { of_preload_tick(); });

  g->of_pub_cal_date_used(0);
  if (g->track_manager != nullptr) g->track_manager->page = "home";
  return true;
}

void LayerMenu::onEnter() { Layer::onEnter(); }

void LayerMenu::onExit() { Layer::onExit(); }

void LayerMenu::of_read_preload_lists() {
  FileUtils* files = FileUtils::getInstance();
  const std::string text = files->getStringFromFile(files->fullPathForFilename(kPreloadList));
  pending_sounds.clear();
  pending_pictures.clear();
  for (const std::string& line : section_lines(text, "sound")) pending_sounds.push_back(kSoundFolder + line);
  for (const std::string& line : section_lines(text, "picture")) pending_pictures.push_back(line);
  // The totals are fixed here because the ticks empty the lists; the bar compares what is left
  // with them.
  sound_total = static_cast<float>(pending_sounds.size());
  picture_total = static_cast<float>(pending_pictures.size());
}

// Loads one file per call and comes back after a pause, so the page can be drawn in between.
// Sounds go first, 0.03 s apart, then pictures, 0.2 s apart: 40 sounds and 10 pictures mean 1.2 +
// 2.0 = 3.2 s of pauses on top of the loading itself.
void LayerMenu::of_preload_tick() {
  const float total = sound_total + picture_total;
  auto* bar = root != nullptr ? dynamic_cast<ui::LoadingBar*>(PUI::of_find_by_name(root, "loadingbar_percent")) : nullptr;
  // An empty preload list would make the share below divide by zero.
  if (total > 0.0f && bar != nullptr) {
    // The bar shows what was done before this step.
    const double left = static_cast<double>(pending_sounds.size() + pending_pictures.size());
    // With 50 files in total and 20 left this gives 100 - 40 = 60. The tick that finds both lists
    // empty is the one that shows 100.
    bar->setPercent(static_cast<float>(std::min(100.0 - left * 100.0 / static_cast<double>(total), 100.0)));
  }

  if (!pending_sounds.empty()) {
    Audio::getInstance()->preloadEffect(pending_sounds.front());
    pending_sounds.pop_front();
    PUI::of_run_after(this, 0.03f, [this] { of_preload_tick(); });
    return;
  }
  if (!pending_pictures.empty()) {
    PUI::of_add_cache(pending_pictures.front());
    pending_pictures.pop_front();
    PUI::of_run_after(this, 0.2f, [this] { of_preload_tick(); });
    return;
  }

  for (const SharedSkeleton& shared : kSharedSkeletons) {
    // A reference to the manager's own pointer, so the assignment below changes the manager and
    // not a copy. The old set has to be released before it is overwritten, or its reference would
    // be lost.
    void*& slot = g->*shared.slot;
    // A second home page in one run replaces the sets it loaded before.
    if (slot != nullptr) static_cast<SkeletonData*>(slot)->release();
    slot = SkeletonData::createFromFile(shared.skeleton, shared.atlas);
  }
  PUI::of_run_after(this, 0.01f, [this] { of_loading_done(); });
}

void LayerMenu::of_loading_done() { init_post(); }

void LayerMenu::init_post() {
  // Comes before the sync, which reads the last passed level from this list.
  g->of_load_level_list("001");

  // Tried three times, as a call that finds no user id only starts the login and returns; a later
  // one can pick up the id once there is one.
  of_server_sync();
  PUI::of_run_after(this, 3.0f, [this] { of_server_sync(); });
  PUI::of_run_after(this, 6.0f, [this] { of_server_sync(); });

  if (root == nullptr) {
    PUI::of_run_after(this, 0.0f, [this] { on_play(); });
  } else {
    PUI::of_find_by_name_set_visible(root, "sprite_loading_frame", false);
    PUI::of_find_by_name_set_visible(root, "button_play", true);
    PUI::of_bind_click(root, "button_play", [this] { on_play(); });
#ifdef CANDY_TEST_TAPS
    PUI::of_bind_click(root, "button_set_unlock_count_30", [this] { on_test_tap(); });
#endif
  }

  EventListenerKeyboard* keys = EventListenerKeyboard::create();
  keys->onKeyReleased = [this](int code, Event* event) { onKey(code, event); };
  // Tied to this layer in the scene graph, so the listener goes when the layer does and needs no
  // removal in onExit().
  Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);

  PUI::of_run_after(this, 5.0f, [this] { of_count_launch(); });

  if (g->music_on) Audio::getInstance()->playBackgroundMusic(kMenuMusic, true);

  g->of_track_function("event_home");
  PFJava::of_call_static_void("of_input_age");
}

// Sends progress only when the host has a user id, the player is past level 98 and nothing usable
// is stored yet. Answers shorter than 4 characters count as none, so progress already stored on
// the host is not overwritten from here.
void LayerMenu::of_server_sync() {
  const std::string user = PFJava::of_call_static_string("of_server_get_userid", "");
  if (user.size() < 4) {
    PFJava::of_call_static_void("of_server_login");
    return;
  }
  // A last passed level of 98 still stops here; 99 is the first that goes on.
  if (g->level_list == nullptr || g->level_list->of_get_last_passed() <= 98) return;
  const std::string stored = PFJava::of_call_static_string("of_server_get_mainlevel_progress", "");
  if (stored.size() < 4) g->of_server_save_level_progress();
}

// The count is kept as text, so it is parsed, raised by one and written back.
void LayerMenu::of_count_launch() {
  const int64_t launches = PF::to_int64(PF::read_string(kLaunchCountKey));
  PF::write_string(kLaunchCountKey, PF::tostring(Saturated::add(launches, 1)));
}

void LayerMenu::on_play() {
  // Disabled at once, so that a second tap during the one second wait cannot start on_play_do()
  // twice.
  if (root != nullptr) PUI::of_find_by_name_set_enable(root, "button_play", false);
  g->of_play_loading_layer(this, 1);
  PUI::of_run_after(this, 1.0f, [this] { on_play_do(); });
}

// A next level of 0 goes straight into play, any other value to the stage map. The scene is
// replaced once, at the end, by whichever branch has set it; a failed start with the page still
// there returns before that.
void LayerMenu::on_play_do() {
  g->of_load_level_list("001");
  const int next = g->level_list->of_get_next_level();
  Scene* scene = nullptr;
  if (next != 0) {
    g->of_remove_all_unsed_texture2d(this);
    root = nullptr;
    scene = LayerStageMap::createScene();
  } else {
    // The play screen would read the board and goals a failed start leaves
    // empty: the page stays, ready for another try.
    if (g->of_start(0) != 1) {
      log("LayerMenu: the first level did not start");
      if (root != nullptr) {
        // Undoes the disabling in on_play(), without which the page would stay but could not be
        // tapped again.
        PUI::of_find_by_name_set_enable(root, "button_play", true);
        return;
      }
      // No page to try again from: the map is the way on.
      scene = LayerStageMap::createScene();
    } else {
      // Done only after the start has succeeded, because the failure path above still needs root.
      g->of_remove_all_unsed_texture2d(this);
      root = nullptr;
      scene = LayerGame::createScene();
    }
  }
  Director::getInstance()->replaceScene(scene);
  g->play_sound(kClick);
  g->of_track_function("n_event_home_play_button");
}

void LayerMenu::on_test_tap() {
  tap_count += 1;
  // Only the 30th tap acts; earlier and later ones just count, so the photo list is set at most
  // once per page.
  if (tap_count != 30) return;
  // The test switches are set before the file is read, so they stay on even when there is no text
  // to take photos from.
  g->test_mode = true;
  g->test_win_button = true;
  FileUtils* files = FileUtils::getInstance();
  const std::string text = files->getStringFromFile(files->fullPathForFilename("photoes/test.txt"));
  if (text.empty()) return;
  std::vector<int32_t> photos;
  // A value such as "3,7" gives the photos 3 and 7, in that order.
  for (const std::string& piece : PF::spilt(PF::key(text, "test_open"), ",")) photos.push_back(PF::to_int32(piece));
  if (g->photo_task != nullptr) g->photo_task->of_set_test_d(photos);
}

// Acts when the key is released, and leaves through the same host call as on_close().
void LayerMenu::onKey(int keyCode, Event*) {
  if (keyCode == EventKeyboard::KEY_BACK || keyCode == EventKeyboard::KEY_BACKSPACE)
    PFJava::of_call_static_void("of_exit");
}

void LayerMenu::on_policy() { PFJava::of_call_static_void("of_policy_show"); }

void LayerMenu::on_close() { PFJava::of_call_static_void("of_exit"); }
