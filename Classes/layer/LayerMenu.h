// The home page: the first scene of the game. Its initialisation starts the
// central manager, then the page preloads sounds, sprite sheets and the
// shared skeletons behind a loading bar, syncs the host's server account and
// shows the play button, which leads to the first level or the level map.
#pragma once

#include <cstdint>
#include <deque>
#include <new>
#include <string>

#include "engine/Layer.h"

namespace engine {
class Event;
class Scene;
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

  static constexpr const char* kPreloadList = "config/apple_resource_loading_file_list";
  static constexpr const char* kLaunchCountKey = "_qqq_rrr_wwww_zzz_1104";

 protected:
  LayerMenu() = default;
};
