// The home page: the first scene of the game. Its initialisation starts the
// central manager, then the page preloads sounds, sprite sheets and the
// shared skeletons behind a loading bar, syncs the host's server account and
// shows the play button, which leads to the first level or the level map.
#pragma once

#include <cstdint>
#include <deque>
#include <new>
#include <string>
#include <vector>

#include "engine/Layer.h"

namespace engine {
class Event;
class Scene;
class SkeletonData;
}  // namespace engine

class LayerMenu : public engine::Layer {
 public:
  // A new scene holding one new home page (without it when the page fails).
  static engine::Scene* createScene();
  ENGINE_CREATE_FUNC(LayerMenu)
  ~LayerMenu() override = default;

  void onEnter() override;
  void onExit() override;
  bool init() override;

  // Preloading: the lists, one step per call, the end.
  void of_read_preload_lists();
  void of_preload_tick();
  void of_loading_done();
  void init_post();

  void of_server_sync();
  void of_count_launch();

  void on_policy();
  void on_play();
  void on_play_do();
  void on_test_tap();
  void onKey(int keyCode, engine::Event* event);
  void on_close();

  // Entry counts of the preload list, for the loading bar.
  float sound_total = 0.0f;
  float picture_total = 0.0f;
  // Sound paths and sprite-sheet entries still to preload, in file order.
  std::deque<std::string> pending_sounds;
  std::deque<std::string> pending_pictures;
  // The page's scene-file tree; null before init and once play has left.
  engine::Node* root = nullptr;
  int32_t tap_count = 0;

  // ---- level-data tools (LayerMenuTools.cpp) ------------------------------
  // Developer tools for the level files of model "001"; nothing in the game
  // calls them, and they are built only with the CANDY_DEV_TOOLS switch.
  // Outputs go to the writable folder.
  void of_census_levels();
  // The census line of the level started last: file, limits, goals, features.
  static std::string of_census_line(const std::string& fileName);
  static void of_append_feature(std::string& line, const std::string& name);
  void of_show_home_map_test();
  static void of_create_new_screen_data_encode_level(std::string& text);
  static void of_create_new_screen_data_encode_level_addline(std::string& text, const std::string& key);
  // The export form of one level text M with its hidden part H.
  static std::string of_export_level_text(const std::string& fileName, const std::string& main,
                                          const std::string& hide);
  void of_export_levels();
  void of_export_temp_levels();
  // The new index of each level: blocks from index 120 on shuffled in place.
  static std::vector<int> of_new_order(int count);
  void of_export_new_order();
  void of_copy_levels();
  // Pushes the play scene of level `index` and captures it; 0.3 s after the
  // capture has popped it, the next level. Static: it runs on the
  // scheduler, whatever page is under the play scene.
  static void of_capture_screen(int32_t index);
  // Skeleton data the caller owns (release it), or null.
  static engine::SkeletonData* of_load_spine_buffer_json(const std::string& skeleton, const std::string& atlas);
  static engine::SkeletonData* of_load_spine_buffer_skel(const std::string& skeleton, const std::string& atlas);
  void on_account();

  static constexpr const char* kCensusKey = "_qqq_rrr_wwww_zzz_1108";
  static constexpr const char* kNewOrderKey = "_qqq_rrr_wwww_zzz_1109";

  static constexpr const char* kPreloadList = "config/apple_resource_loading_file_list";
  static constexpr const char* kLaunchCountKey = "_qqq_rrr_wwww_zzz_1104";

 protected:
  LayerMenu() = default;
};
