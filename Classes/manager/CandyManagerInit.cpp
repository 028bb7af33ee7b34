// The central manager's start-up: settings from the settings
// asset, screen metrics, the fail tables, the sound switches, every saved
// state, the level list, the language, the blur shader; the settings step of
// the level map and the screen-shape queries.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/PF.h"
#include "base/PFJava.h"
#include "base/Saturated.h"
#include "board/CellGenerator.h"
#include "board/LevelList.h"
#include "board/LevelMap.h"
#include "board/LevelTarget.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLProgram.h"
#include "manager/AchieveTask.h"
#include "manager/CandyManager.h"
#include "manager/DailyTask.h"
#include "manager/CandyTask/PhotoTask.h"
#include "manager/PlayerData.h"
#include "manager/RankTask.h"
#include "manager/SnowmanTask.h"
#include "manager/TrackManager.h"
#include "manager/TreasureTask.h"

namespace {

// Turns the settings assets and saved files into the manager's fields. of_init has to run first:
// it measures the screen, moves the switches, loads the saved states and the level list, and
// builds the blur program. of_apply_apple_setting later changes the player's coins and the level
// entries, so it needs those loads done. The screen-shape queries work from the visible size and
// scales that of_init stored.
constexpr const char* kSettingsAsset = "config/apple_setting";
constexpr const char* kCoinRewardAsset = "config/apple_setting_coin_reward";
constexpr const char* kFailTableAsset = "config/level_max_fail_times_001";
constexpr const char* kGiftBagTableAsset = "config/level_max_fail_times_001_open_giftbag";
constexpr const char* kCoinGiftsKey = "_qqq_rrr_wwww_zzz_1110";
constexpr const char* kLastLevelKey = "_qqq_rrr_wwww_zzz_1111";
constexpr const char* kFailsInRowKey = "_qqq_rrr_wwww_zzz_1112";

// The engine's position-texture-colour vertex shader without the
// model-view-projection matrix.
constexpr const char* kPositionTextureColorNoMvpVert = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
void main()
{
    gl_Position = a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
}
)";

// Asset text through the resource layer (which resolves the name); "" when
// the asset is missing.
std::string readAsset(const std::string& name) { return engine::FileUtils::getInstance()->getStringFromFile(name); }


// A fail table: rows (level number, value), row 0 the last line of the text.
std::vector<std::vector<int32_t>> readFailTable(const std::string& asset, const std::string& field) {
  std::string grid = PF::key_format(readAsset(asset), field);
  std::vector<std::vector<int>> parsed = PF::parse_matrix_int(grid, ",", 1000, 2, 0);
  std::vector<std::vector<int32_t>> table;
  table.reserve(parsed.size());
  // Each row is rebuilt through iterators because the parser yields int while the fields hold
  // int32_t.
  for (auto& row : parsed) table.emplace_back(row.begin(), row.end());
  return table;
}

}  // namespace

// Counters, metrics and sound switches are set afresh on each run. The asset's switches start from
// the member initialisers, so a second run does not move one back to its default.
void CandyManager::of_init() {
  open_dialogs = 0;
  finish_count = 0;
  pause_count = 0;

  engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  const float w = visible.width;
  const float h = visible.height;
  // Scales against a 480 by 800 layout: a 720 by 1280 screen gives 1.5 across and 1.6 down. The
  // plain fit_scale follows the width.
  fit_scale_x = w / 480.0f;
  fit_scale_y = h / 800.0f;
  fit_scale = w / 480.0f;
  visible_size = engine::Size(w, h);
  width_factor = w / 1080.0f;
  height_factor = h / 1920.0f;
  // The smaller factor lets a 1080 by 1920 layout fit both ways: 1080 by 2160 gives factors 1 and
  // 1.125, so 1 is used. On that screen the test below sees 2130 / 1080 = 1.97 and usable_height
  // becomes 2130; at 1080 by 1920 it sees 1.75 and the full height stays.
  ui_scale = height_factor < width_factor ? height_factor : width_factor;
  usable_height = h;
  // A long screen keeps a margin at the top for the status bar.
  if (w > 0 && (h - 30.0f * ui_scale) / w > 1.7787037f) usable_height = h - 30.0f * ui_scale;

  const std::string settings = readAsset(kSettingsAsset);
  // Each rule only moves a switch away from its default.
  if (PF::key_format(settings, "ib_use_line_movie") == "true") ib_use_line_movie = true;
  if (PF::key_format(settings, "ib_use_social") == "true") ib_use_social = true;
  // Assigned outright, unlike the switches, so the range check must follow: a 7 in the asset ends
  // as 1.
  app_same_bomb_type = PF::to_int32(PF::key(settings, "app_same_bomb_type"));
  if (app_same_bomb_type != 2 && app_same_bomb_type != 3) app_same_bomb_type = 1;
  if (PF::key_format(settings, "pub_layergame_doclear_first") == "false") pub_layergame_doclear_first = false;
  if (PF::key_format(settings, "pub_auto_match") == "false") pub_auto_match = false;
  if (PF::key_format(settings, "pub_auto_clear") == "false") pub_auto_clear = false;
  if (PF::key_format(settings, "pub_green_model") == "true") pub_green_model = true;
  if (PF::key_format(settings, "pub_video_show_magic_effect") == "false") pub_video_show_magic_effect = false;
  if (PF::key_format(settings, "pub_video_show_chess_board") == "false") pub_video_show_chess_board = false;
  if (PF::key_format(settings, "pub_video_down_one_direct") == "true") pub_video_down_one_direct = true;

  // File 1112 belongs to the level named in 1111; without that it means nothing.
  std::string last = PF::read_string(kLastLevelKey);
  // With no level saved, the fields keep their initial values, -1 for the level and 0 for the
  // fails.
  if (!last.empty()) {
    last_level = PF::to_int32(last);
    std::string fails = PF::read_string(kFailsInRowKey);
    if (!fails.empty()) fails_in_row = PF::to_int32(fails);
  }

  max_fail_times = readFailTable(kFailTableAsset, "max_fail_times");
  gift_bag_need_fail_times = readFailTable(kGiftBagTableAsset, "gift_bag_need_fail_times");

  // Both start on and only the exact text "false" turns one off, so a missing file means on.
  sound_on = true;
  music_on = true;
  if (PF::read_string("ib_music") == "false") music_on = false;
  if (PF::read_string("ib_sound") == "false") sound_on = false;

  // The cast drops the fraction of the clock value, so the seed changes once per second at most.
  std::srand(static_cast<unsigned int>(engine::now()));

  if (player) player->of_load();
  if (daily_task) daily_task->of_load();
  if (snowman_task) snowman_task->of_load();
  if (treasure_task) treasure_task->of_load();
  if (rank_task) rank_task->of_load();
  if (photo_task) photo_task->of_load();
  if (track_manager) track_manager->of_load();

  of_load_level_list("001");

  // Later choices win: English, then Chinese if the platform reports it, then the asset's
  // override. An override that is not exactly two characters long is ignored.
  language = "en";
  engine::Application* app = engine::Application::getInstance();
  if (app != nullptr && app->getCurrentLanguage() == engine::LanguageType::CHINESE) language = "zh";
  std::string override_language = PF::key_format(settings, "pub_current_language");
  if (override_language.size() == 2) language = override_language;

  of_init_shader_blur();
}

void CandyManager::of_apply_apple_setting() {
  std::string unlock_all = PF::key_format(readAsset(kSettingsAsset), "unlock_all");
  // Test mode acts as if the asset had asked for the unlock.
  if (test_mode) unlock_all = "true";
  if (unlock_all == "true") {
    if (level_list) {
      for (LevelEntry& entry : level_list->entries) entry.unlocked = true;
    }
    if (player) {
      // Set, not added: each call with the unlock on puts the balances back to these numbers. A
      // coin gift further down comes on top, so an award of 100 leaves 5100. The save at the end
      // is reached only when a gift is granted.
      player->coins = 5000;
      player->money2 = 1000;
    }
  }

  const std::string reward = readAsset(kCoinRewardAsset);
  const long long award_count = PF::to_int64(PF::key(reward, "award_count"));
  const long long time_count = PF::to_int64(PF::key(reward, "time_count"));
  if (award_count < 1) return;
  long long granted = PF::to_int64(PF::read_string(kCoinGiftsKey));
  if (granted < 0) granted = 0;
  // time_count caps the gifts over all runs. With 3, calls that find 0, 1 or 2 in the file grant
  // one each, and a stored 3 stops them. A negative count was raised to 0 above so that it cannot
  // buy extra gifts.
  if (granted >= time_count) return;
  // The counter is written before the coins are added, so an interruption between the two costs a
  // gift rather than repeating it.
  PF::write_string(kCoinGiftsKey, PF::tostring(granted + 1));
  if (player) player->coins = Saturated::add(player->coins, award_count);
  // The full-width exclamation mark, as UTF-8 for the host's Java string.
  std::string toast = "Congratulations\xEF\xBC\x81 You got " + PF::tostring(award_count) + " gold coins!";
  PFJava::of_call_static_void_text("of_toast", toast);
  if (player) player->of_save();
}

void CandyManager::of_init_shader_blur() {
  // blur_state holds one retained reference, given back here so that a repeated call does not pile
  // up programs. Clearing the pointer also means that each early return below leaves it null, not
  // dangling.
  if (blur_state != nullptr) {
    static_cast<engine::GLProgram*>(blur_state)->release();
    blur_state = nullptr;
  }
  const std::string fragment = readAsset("shader/example_Blur.fsh");
  if (fragment.empty()) return;
  engine::GLProgram* program = engine::GLProgram::createWithByteArrays(kPositionTextureColorNoMvpVert, fragment);
  if (program == nullptr) return;
  // Attribute locations take effect at link time, so they have to be bound before link().
  program->bindAttribLocation(engine::GLProgram::ATTRIBUTE_NAME_POSITION, engine::GLProgram::VERTEX_ATTRIB_POSITION);
  program->bindAttribLocation(engine::GLProgram::ATTRIBUTE_NAME_COLOR, engine::GLProgram::VERTEX_ATTRIB_COLOR);
  program->bindAttribLocation(engine::GLProgram::ATTRIBUTE_NAME_TEX_COORD,
                              engine::GLProgram::VERTEX_ATTRIB_TEX_COORD);
  if (!program->link()) return;
  // The headless engine keeps no uniform values ("resolution" (200, 200),
  // "blurRadius" 1, "sampleNum" 3), and no screen applies the shader: the
  // program itself is the state.
  program->retain();
  // Stored only after a successful link; the reference taken above is the one released at the
  // start of the next call.
  blur_state = program;
}

// True for wide shapes: 768 by 1024 gives 0.75, while 720 by 1280 gives 0.5625 and is not a pad.
// The height check prevents a division by zero and answers false before of_init has run.
bool CandyManager::is_pad_screen() const {
  if (visible_size.height <= 0) return false;
  return visible_size.width / visible_size.height > 0.6007509f;
}

// The limit lies just under 9:16, so 1080 by 1920 (0.5625) is not long and 1080 by 2160 (0.5) is.
// Shapes between this limit and the pad limit are neither.
bool CandyManager::is_long_screen() const {
  if (visible_size.height <= 0) return false;
  return visible_size.width / visible_size.height < 0.5619792f;
}

float CandyManager::of_get_fit_scale() const {
  // Pad shapes scale by height, since scaling by width would overflow the screen: at 768 by 1024
  // the width scale 1.6 would make the 800-unit layout 1280 high, while the height scale 1.28
  // gives exactly 1024. The fit_scale field does not make this distinction.
  if (visible_size.height > 0 && visible_size.width / visible_size.height > 0.6007509f) return fit_scale_y;
  return fit_scale_x;
}
