// The one central manager: settings, screen metrics, the running level's
// numbers, the message string and the managers of the player's saved state.
// Every subsystem reaches it through the global `g`.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/Types.h"
#include "manager/TinyScreen.h"

class LevelList;
class LevelMap;
class LevelTarget;
class CellGenerator;
class PlayerData;
class DailyTask;
class AchieveTask;
class PhotoTask;
class TrackManager;
class SnowmanTask;
class TreasureTask;
class RankTask;
class Cell;
namespace engine {
class Node;
}

class CandyManager {
 public:
  CandyManager();
  // Deletes every manager and level record it owns; a copy would delete them twice.
  ~CandyManager();
  CandyManager(const CandyManager&) = delete;
  CandyManager& operator=(const CandyManager&) = delete;

  // Plays a sound effect, at most once per path within 0.05 s and, for voice
  // lines (paths holding "/word/"), at most one every 3 s.
  void play_sound(const std::string& path);

  int32_t debug_line_count = 0;
  bool test_mode = false;
  std::string model;
  std::string model_extra;
  bool ib_use_line_movie = false;
  bool ib_use_social = false;
  int32_t app_same_bomb_type = 1;
  bool pub_layergame_doclear_first = true;
  bool pub_auto_match = true;
  bool pub_auto_clear = true;
  bool pub_green_model = false;
  bool test_win_button = false;
  bool pub_video_show_magic_effect = true;
  bool pub_video_show_chess_board = true;
  bool pub_video_down_one_direct = false;
  std::string language;
  int64_t game_level = 0;
  int64_t moves_total = 0;
  int64_t moves_left = 0;
  int64_t moves_used = 0;
  int64_t time_total = 0;
  int64_t time_left = 0;
  int64_t time_used = 0;
  int64_t moves_added = 0;
  // Moves or seconds left when the level was paused.
  int64_t resume_value = 0;
  std::string level_start_time;
  bool first_pass = false;
  bool finishing = false;
  LevelList* level_list = nullptr;
  LevelMap* level_map = nullptr;
  LevelTarget* level_target = nullptr;
  CellGenerator* generator = nullptr;
  CellGenerator* generator_egg = nullptr;
  CellGenerator* generator_egg_good = nullptr;
  PlayerData* player = nullptr;
  DailyTask* daily_task = nullptr;
  AchieveTask* achieve_task = nullptr;
  PhotoTask* photo_task = nullptr;
  TrackManager* track_manager = nullptr;
  SnowmanTask* snowman_task = nullptr;
  TreasureTask* treasure_task = nullptr;
  RankTask* rank_task = nullptr;
  int64_t assist = 0;
  std::vector<std::vector<int32_t>> max_fail_times;
  std::vector<std::vector<int32_t>> gift_bag_need_fail_times;
  std::string loading_tip;
  bool sound_on = false;
  bool music_on = false;
  float fit_scale_x = 0.0f;
  float fit_scale_y = 0.0f;
  float fit_scale = 0.0f;
  engine::Size visible_size{0.0f, 0.0f};
  int32_t open_dialogs = 0;
  int32_t finish_count = 0;
  int32_t pause_count = 0;
  int32_t continue_count = 0;
  int32_t fails_in_row = 0;
  int32_t last_level = -1;
  int32_t sale_offers = 0;
  float width_factor = 0.0f;
  float height_factor = 0.0f;
  float ui_scale = 0.0f;
  float usable_height = 0.0f;
  int32_t map_visits = 0;
  // Skeleton data sets, loaded by the home page's preload; opaque here because
  // the saved-state side of the game includes no scene-graph header.
  void* skeleton_symbol = nullptr;
  void* skeleton_snowman = nullptr;
  void* skeleton_girl = nullptr;
  void* skeleton_jellybear = nullptr;
  std::map<std::string, double> sound_times;
  std::string message;
  std::string start_gift;
  void* blur_state = nullptr;  // GL program state of the blur shader

  // ---- achievements ----
  void of_get_achieve_award(class AchieveItem* item);

  // ---- start-up and screen shape (CandyManagerInit.cpp) --------------------
  // Settings, screen metrics and every saved state; run by the home page.
  void of_init();
  // "unlock_all" and the coin gifts of the settings asset; run by the level map.
  void of_apply_apple_setting();
  void of_init_shader_blur();
  bool is_pad_screen() const;
  bool is_long_screen() const;
  float of_get_fit_scale() const;

  // ---- level list, level start and refill (CandyManagerLevel.cpp) ---------
  void of_load_level_list(const std::string& model);
  // 1 when the level at `index` (0-based) started, else -1 (board and goals
  // are then null).
  int of_start(int32_t index);
  int of_next();
  int of_retry();
  int of_unlock_next_level();
  void of_convert_cakebomb_b_to_a();
  // New cells owned by the caller, or null.
  Cell* of_create_cell_new_by_data(int32_t row, int32_t column);
  Cell* of_create_cell_new(int32_t row, int32_t column);
  // The cell a scripted spawn code stands for, or null.
  static Cell* of_create_cell_by_code(int32_t code);

  // ---- services (CandyManagerServices.cpp) --------------------------------
  bool of_video_can_play(const std::string& place);
  void of_video_play(const std::string& place);
  bool of_inter_can_play(const std::string& place);
  void of_inter_play(const std::string& place);
  void of_track_function(const std::string& name);
  void of_adjust_event_time(const std::string& name);
  // Shows the "_zh" or the "_en" nodes of a tree by the language.
  void of_set_ui_by_country(engine::Node* node);
  int32_t of_server_get_level_progress();
  void of_server_save_level_progress();
  // Mode 1 closes the loading cover over `parent`, any other mode opens it.
  engine::Node* of_play_loading_layer(engine::Node* parent, int32_t mode);
  void of_remove_all_unsed_texture2d(engine::Node* node);
  int32_t of_get_holiday_type();
  void of_pub_cal_date_used(int64_t unused);
};

extern CandyManager* g;
