// Between building the play scene and the first move: at most one event
// dialog, the level-start dialog, the goal panel, then the start sequence
// (music, pre-level boosters, the start gift, the treasure box) that ends in
// of_start.
#include <cstdlib>
#include <string>
#include <vector>

#include "base/PUI.h"
#include "board/Cell.h"
#include "board/LevelMap.h"
#include "board/LevelTarget.h"
#include "board/SymbolCode.h"
#include "board/ToolCode.h"
#include "dialog/DialogRankStart.h"
#include "dialog/DialogSelectMagic.h"
#include "dialog/DialogSevenDay.h"
#include "dialog/DialogSnowmanStart.h"
#include "engine/Audio.h"
#include "board/BombState.h"
#include "engine/Engine.h"
#include "engine/SceneFile.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Timeline.h"
#include "game/BoardEffects.h"
#include "game/LayerGame.h"
#include "game/PanelGame.h"
#include "game/PanelUp.h"
#include "manager/AchieveTask.h"
#include "manager/CandyManager.h"
#include "manager/MagicItem.h"
#include "manager/PlayerData.h"
#include "manager/RankTask.h"
#include "manager/SnowmanTask.h"
#include "manager/TrackManager.h"
#include "manager/TreasureTask.h"
#include "manager/VideoState.h"

using namespace engine;

namespace {

constexpr const char* kSceneFile = "csb/tamber_ui_2021/layer_game.csb";
constexpr const char* kTargetPanelFile = "csb/tamber_ui_2021/panel_target.csb";
constexpr const char* kGiftBoxName = "csbnode_effect_node_ad_gift_box_pre";
constexpr const char* kTreasureBoxName = "nodecsb_node_box_treasure";
constexpr const char* kBoosterAchieveKey = "_qqq_rrr_wwww_zzz_1206";

// Null when there is no manager or no level, so callers test the result before touching cells.
LevelMap* board_map() { return g != nullptr ? g->level_map : nullptr; }

// Gives 1 or 2, and callers store the number directly as a tool code. The two line specials in
// ToolCode.h therefore have to keep those values.
int random_line() { return std::rand() % 2 + 1; }

// Gives the cell its special: a colour bomb (or wheel) is colourless, a bomb
// is armed, a cell without a colour takes one from `colour`.
void place_tool(Cell& cell, int tool, int (*colour)(int row, int col), int row, int col) {
  cell.tool = tool;
  // A colour bomb or wheel loses the colour the cell had. Other specials keep an existing colour,
  // and `colour` is called only when the symbol is negative.
  if (tool == TOOL_SAME || tool == TOOL_WHEEL)
    cell.symbol = SYMBOL_COLORLESS;
  else if (cell.symbol < 0)
    cell.symbol = colour(row, col);
  if (tool == TOOL_BOMB) cell.bomb_state = BOMB_STATE_ARMED;
}

int colour_from_map(int row, int col) {
  const LevelMap* map = board_map();
  return map != nullptr ? map->of_get_rand_symbol(row, col) : 0;
}

// The unused parameters let this fit the callback type of place_tool. With 5 colours the result is
// 0 to 4; the test for a positive count avoids a modulo by zero and falls back to colour 0.
int colour_from_rand(int, int) {
  const LevelMap* map = board_map();
  const int colours = map != nullptr ? map->colors : 0;
  return colours > 0 ? std::rand() % colours : 0;
}

// Both line directions share one picture, so every code other than bomb and same ends at the line
// image.
const char* tool_picture(int tool) {
  if (tool == TOOL_BOMB) return "target_bomb.png";
  if (tool == TOOL_SAME) return "target_same.png";
  return "target_line.png";
}

// The event notices are made by the play scene itself, which gives them their
// listener and parent.
template <class T>
void open_notice(LayerGame* scene, int z) {
  T* dialog = T::create();
  if (dialog == nullptr) return;
  dialog->listener = scene;
  dialog->parent = scene;
  scene->addChild(dialog, z);
}

// Redraws one cell from the level map, so place_tool has to write the special first. Without a
// board the map keeps the special and nothing is drawn.
void rebuild_cell(PanelGame* board, int row, int col) {
  if (board == nullptr) return;
  board->of_init_symbol_single(row, col);
  if (board->effects != nullptr) board->effects->of_play_movie_tool_create(row, col);
}

}  // namespace

// The order of the tests is the priority, because one notice at most may open. On a main level 30
// with the snowman event open, the snowman notice wins even if the rank event could also start.
// Each notice reports back through doDialogAction, whose "done" results lead to
// of_open_select_magic_or_start; with no notice that step is called directly.
void LayerGame::of_open_start_dialogs() {
  const int64_t day = DialogSevenDay::of_get_day_index();
  const bool main = g->model == "001";
  const int32_t level = static_cast<int32_t>(g->game_level);
  if (main && level >= 30 && g->snowman_task != nullptr && g->snowman_task->is_can_open()) {
    open_notice<DialogSnowmanStart>(this, 1999);
  } else if (main && g->rank_task != nullptr && g->rank_task->is_can_start(level) && g->language != "zh") {
    open_notice<DialogRankStart>(this, 1999);
  } else if (day >= 1 && main && level >= 15) {
    DialogSevenDay::make(this, 999, this);
  } else {
    of_open_select_magic_or_start();
  }
}

// The last two steps of the opening chain.
void LayerGame::of_open_select_magic_or_start() {
  // From level 5 the booster dialog opens and its result starts the level. Otherwise start_level
  // is fed to doDialogAction by hand, with no dialog to close, so both routes pass the same
  // `closing` check and the same switch.
  if (notFromMap != 0 && g->game_level >= 5)
    DialogSelectMagic::make(this, 900, this);
  else
    doDialogAction(nullptr, DialogAction::start_level);
}

void LayerGame::of_show_level_start() {
  PUI::of_find_by_name_set_visible(this, "panel_up_node_gaming", true);
  of_show_target_panel();
}

void LayerGame::of_show_target_panel() {
  if (Node* panel = PUI::of_find_by_name_set_visible(this, "panel_game", true)) {
    if (auto* layout = dynamic_cast<ui::Layout*>(panel))
      layout->setBackGroundColorType(ui::Layout::BackGroundColorType::NONE);
  }
  targetPanel = PUI::of_create_dialog(this, kTargetPanelFile, 99, g->ui_scale, 80);
  if (targetPanel != nullptr) {
    g->of_set_ui_by_country(targetPanel);
    // The button and the three-second timer below both end in of_hide_target_panel. Whichever
    // comes first clears targetPanel, and the other then finds nothing to do.
    PUI::of_bind_click(targetPanel, "button_target", [this] { of_hide_target_panel(); });
  }
  of_run_later(3.0f, &LayerGame::of_hide_target_panel);
  g->play_sound("ttllxx_sfx/sound_dialog_out.mp3");
  if (targetPanel == nullptr || g->level_target == nullptr) return;

  // The list belongs to this method until of_delete_target_list at the end. An early return added
  // in between would leak it.
  std::vector<TargetItem*> goals = g->level_target->of_get_target_list();
  const int n = static_cast<int>(goals.size());
  static const char* const kLayouts[] = {"node_one_targets", "node_two_targets", "node_three_targets",
                                         "node_four_targets"};
  for (const char* name : kLayouts) PUI::of_find_by_name_set_visible(targetPanel, name, false);
  // One to three goals use the layout of that size, so n = 2 picks kLayouts[1]. Zero goals, or
  // four and more, use the last layout.
  Node* layout = PUI::of_find_by_name_set_visible(targetPanel, n >= 1 && n <= 3 ? kLayouts[n - 1] : kLayouts[3], true);
  if (layout != nullptr) {
    // Slots are numbered from 0, so with two goals this hides slots 2, 3 and 4 and leaves 0 and 1
    // for the loop below.
    for (int i = n; i <= 4; ++i)
      PUI::of_find_by_name_set_visible(layout, "sp_target_single_" + std::to_string(i), false);
    for (int i = 0; i < n; ++i) {
      Node* slot = PUI::of_find_by_name(layout, "sp_target_single_" + std::to_string(std::min(i, 4)));
      if (slot == nullptr) continue;
      if (Node* symbol = PUI::of_find_by_name(slot, "node_symbol")) {
        // The demo sprite is only a template: it is hidden, and the real picture takes over its
        // position and horizontal scale. Moving or resizing the demo in the scene file therefore
        // moves every goal picture.
        if (Node* demo = PUI::of_find_by_name(symbol, "sp_target_single_demo")) {
          demo->setVisible(false);
          if (Sprite* picture = Sprite::createWithSpriteFrameName(goals[static_cast<size_t>(i)]->picture)) {
            picture->setPosition(demo->getPosition());
            picture->setScale(demo->getScaleX());
            symbol->addChild(picture);
          }
        }
      }
      PUI::of_find_by_name_set_visible(slot, "sp_right", false);
      // `goal` points to the count rather than holding it; a null pointer is shown as 0.
      const int64_t required = goals[static_cast<size_t>(i)]->goal != nullptr ? *goals[static_cast<size_t>(i)]->goal : 0;
      PUI::of_find_by_name_textbmfont_set_text(slot, "label_real", std::to_string(required));
    }
  }
  LevelTarget::of_delete_target_list(goals);
}

void LayerGame::of_hide_target_panel() {
  if (targetPanel == nullptr) return;
  Node* panel = targetPanel;
  // Cleared before anything else happens, so a second call from the timer or the button returns at
  // the top. The local copy keeps the node reachable for the closing animation.
  targetPanel = nullptr;
  if (Timeline* timeline = SceneFile::createTimeline(kTargetPanelFile)) {
    panel->runAction(timeline);
    timeline->gotoFrameAndPlay(100, false);
    // The panel is removed only after its closing frames, which begin at frame 100, have played.
    // The callback captures the local pointer because the member is already null by then. Without
    // a timeline the panel goes at once.
    timeline->setLastFrameCallFunc([panel] { panel->removeFromParentAndCleanup(true); });
  } else {
    panel->removeFromParentAndCleanup(true);
  }
  // The sequence starts right away and runs alongside the closing animation.
  of_start_sequence();
}

void LayerGame::of_start_sequence() {
  // Both the goal panel and of_wait_video_gift lead here, so the flag makes sure that boosters are
  // spent and of_start is scheduled once per scene. A scene being left starts nothing.
  if (sequenceStarted != 0 || closing != 0) return;
  sequenceStarted = 1;
  if (g->music_on) Audio::getInstance()->playBackgroundMusic("ttllxx_sfx/music_gaming.mp3", true);
  g->play_sound("ttllxx_sfx/music_gaming_start.mp3");

  // Pre-level boosters, each only when the player selected it.
  std::vector<int> tools;
  static const char* const kBoosters[] = {"beforebombbomb", "beforesame", "beforelineline"};
  for (const char* name : kBoosters) {
    MagicItem* item = g->player != nullptr ? g->player->of_get_magic(name) : nullptr;
    if (item == nullptr || !item->selected) continue;
    // Copied into a string so that the comparisons below compare text; `==` on two char pointers
    // would compare addresses.
    const std::string booster = name;
    if (booster == "beforebombbomb") {
      tools.push_back(TOOL_BOMB);
    } else if (booster == "beforesame") {
      tools.push_back(TOOL_SAME);
    } else {
      // This booster is worth two line specials, each with its own random direction. With all
      // three boosters selected, `tools` holds four entries and four cells are requested.
      tools.push_back(random_line());
      tools.push_back(random_line());
    }
    // The selection lives on the player's item, which outlasts this scene, so it is cleared here
    // to keep it from applying again in the next level.
    item->selected = false;
    g->player->of_use_magic(name);
    AchieveTask::of_add_key(kBoosterAchieveKey);
  }
  if (LevelMap* map = board_map(); map != nullptr && !tools.empty()) {
    const std::vector<CellPos> cells = map->of_get_start_game_tool_create(static_cast<int32_t>(tools.size()));
    // The map may offer fewer cells than there are tools, so the loop stops at the shorter list.
    // Three cells for four tools places the first three.
    for (size_t i = 0; i < cells.size() && i < tools.size(); ++i) {
      const CellPos p = cells[i];
      if (!map->is_on_board(p.row, p.column)) continue;
      place_tool(*map->cells[p.row][p.column], tools[i], colour_from_map, p.row, p.column);
      rebuild_cell(board, p.row, p.column);
    }
  }
  if (panelUp != nullptr) panelUp->of_play_moves_added();

  const Size visible = g->visible_size;
  if (g->time_total > 0) {
    if (Node* word = PUI::of_create_movie_by_csb_once(this, "csb/tamber_effect_2021/word/effect_word_readgo.csb",
                                                      visible.width * 0.5f, visible.height * 0.5f, 999,
                                                      g->width_factor))
      g->of_set_ui_by_country(word);
    g->play_sound("ttllxx_sfx/sound_readygo.mp3");
  }

  // The gift's flight takes 2.2 seconds, so the following step is pushed back by 3 to let it land
  // before play begins.
  const float extra = of_play_start_gift() ? 3.0f : 0.0f;
  const int32_t stage = g->treasure_task != nullptr ? g->treasure_task->of_get_stage() : 0;
  // Without a treasure stage, of_start comes after 0.5 seconds, or 3.5 with a gift. With one, the
  // box shows after 1 second, hands out its tools 3 seconds later and of_start follows 1 second
  // after that: 5 seconds in all, or 8 with a gift.
  if (stage < 1)
    of_run_later(extra + 0.5f, &LayerGame::of_start);
  else
    of_run_later(extra + 1.0f, &LayerGame::of_show_treasure_box);

  if (Node* root = PUI::of_find_by_name(this, "panel_up_node_gaming")) {
    if (Timeline* timeline = SceneFile::createTimeline(kSceneFile)) {
      root->runAction(timeline);
      timeline->gotoFrameAndPlay(0, 100, false);
    }
  }
  PUI::of_run_after(this, 1.0f, [this] {
    if (panelUp != nullptr) panelUp->of_girl_idle();
  });
}

// The result tells of_start_sequence whether to add the gift's delay. It is also true when the
// special appears without a flight.
bool LayerGame::of_play_start_gift() {
  if (g->start_gift != "start_gift_one") return false;
  // Cleared before any other check, so one gift is never applied twice, not even by the next play
  // scene.
  g->start_gift.clear();
  LevelMap* map = board_map();
  if (map == nullptr) return false;
  const std::vector<CellPos> cells = map->of_get_start_game_tool_create(1);
  if (cells.empty()) return false;
  const int a = std::rand();
  const int b = std::rand();
  // One roll in four gives a bomb. The rest split evenly by the parity of `a`, about three in
  // eight for a row and three in eight for a column.
  const int tool = b % 4 == 0 ? TOOL_BOMB : (a % 2 != 0 ? TOOL_LINE_ROW : TOOL_LINE_COL);
  const CellPos p = cells.front();
  if (!map->is_on_board(p.row, p.column)) return true;
  // The map holds the special from this moment, while the board still shows the old symbol until
  // rebuild_cell runs at the end of the flight.
  place_tool(*map->cells[p.row][p.column], tool, colour_from_rand, p.row, p.column);

  const Size visible = g->visible_size;
  Node* box = PUI::of_create_movie_by_csb_retain(this, "csb/tamber_ui_2021/effect_node_ad_gift_box_pre.csb",
                                                  visible.width * 0.5f, visible.height * 0.5f, 999,
                                                  0.7f * g->width_factor);
  if (box != nullptr) {
    // The name is how of_open_gift_box finds this box again 1.5 seconds later, so no pointer to it
    // has to be kept.
    box->setName(kGiftBoxName);
    if (Node* holder = PUI::of_find_by_name(box, "node_gift_box")) {
      if (auto* spine = SkeletonAnimation::createWithFile("spine/ad/lihe.skel", "spine/ad/lihe.atlas", 1.0f)) {
        spine->setPosition(Vec2(0.0f, -100.0f));
        spine->setAnimation(0, "act_normal", false);
        // Queued behind act_normal on the same track, so the box opens once the first animation
        // has finished.
        spine->addAnimation(0, "act_open", false);
        spine->setName("spine_gift");
        holder->addChild(spine);
      }
    }
  }
  g->play_sound("ttllxx_sfx/sound_dialog_out.mp3");

  PanelGame* panel = board;
  const int row = p.row;
  const int col = p.column;
  Node* icon = box != nullptr ? PUI::of_find_by_name(box, "node_pos_icon") : nullptr;
  Sprite* picture = icon != nullptr ? Sprite::createWithSpriteFrameName(tool_picture(tool)) : nullptr;
  if (picture == nullptr || panel == nullptr || panel->symbolLayer == nullptr) {
    // Nothing to fly: the special appears on the board at once.
    rebuild_cell(panel, row, col);
    return true;
  }
  picture->setPosition(Vec2(0.0f, 0.0f));
  picture->setScale(0.01f);
  icon->addChild(picture, 1);
  // JumpTo works in the space of the picture's parent, the icon node. The cell centre is therefore
  // taken from the symbol layer to world space and then into the icon's space.
  const Vec2 target =
      icon->convertToNodeSpace(panel->symbolLayer->convertToWorldSpace(panel->of_cell_center(row, col)));
  // The picture waits 1.5 seconds, opens the box, grows for 0.2 and flies for 0.5 before the cell
  // is redrawn. The last callback holds a plain board pointer; that works because of_teardown
  // removes the children, and this action with them, before it deletes the board.
  picture->runAction(Sequence::create(
      DelayTime::create(1.5f), CallFunc::create([this] { of_open_gift_box(); }), ScaleTo::create(0.2f, 1.2f),
      Spawn::create(ScaleTo::create(0.5f, 0.5f), JumpTo::create(0.5f, target, 200.0f, 1)),
      CallFunc::create([panel, row, col] { rebuild_cell(panel, row, col); }), RemoveSelf::create()));
  return true;
}

void LayerGame::of_open_gift_box() {
  Node* box = getChildByName(kGiftBoxName);
  if (box == nullptr) return;
  if (Node* at = PUI::of_find_by_name(box, "node_pos_effect"))
    PUI::of_create_movie_by_csb_once(at, "csb/tamber_effect_2021/ani_lihe.csb", 0.0f, 0.0f, 9, 1.0f);
  g->play_sound("ttllxx_sfx/sound_gift_boxshow.mp3");
}

void LayerGame::of_show_treasure_box() {
  const int32_t stage = g->treasure_task != nullptr ? g->treasure_task->of_get_stage() : 0;
  // Stages 2 to 5 have a box file of their own; stage 1 and anything above 5 use the first.
  const int32_t file = stage >= 2 && stage <= 5 ? stage : 1;
  const Size visible = g->visible_size;
  Node* box = PUI::of_create_movie_by_csb_retain(
      this, "csb/tamber_ui_box_treasure/node_box_treasure_" + std::to_string(file) + ".csb", visible.width * 0.5f,
      visible.height * 0.5f, 999, g->width_factor);
  if (box != nullptr) {
    box->setName(kTreasureBoxName);
    PUI::of_find_by_name_set_visible(box, "node_gift_message", false);
  }
  g->play_sound("ttllxx_sfx/sound_gift_boxshow.mp3");
  of_run_later(3.0f, &LayerGame::of_give_treasure_tools);
}

void LayerGame::of_give_treasure_tools() {
  // Scheduled before the box is looked up, so the level starts even when the method returns early.
  // The one-second delay also outlasts the 0.5-second flights below.
  of_run_later(1.0f, &LayerGame::of_start);
  Node* box = getChildByName(kTreasureBoxName);
  if (box == nullptr) return;

  struct Stage {
    // `tools` and `icons` run in parallel: the loop reads both with the same index, so a new stage
    // needs lists of equal length.
    std::vector<int> tools;
    std::vector<const char*> icons;
    const char* word;
  };
  const int32_t stage = g->treasure_task != nullptr ? g->treasure_task->of_get_stage() : 0;
  Stage s;
  switch (stage) {
    case 1: s = {{random_line()}, {"sp_magic_line"}, "treasure1"}; break;
    case 2: s = {{random_line(), TOOL_BOMB}, {"sp_magic_line", "sp_magic_bomb"}, "treasure2"}; break;
    case 3: s = {{TOOL_BOMB, TOOL_SAME}, {"sp_magic_bomb", "sp_magic_same"}, "treasure3"}; break;
    case 4:
      s = {{random_line(), TOOL_BOMB, TOOL_SAME}, {"sp_magic_line", "sp_magic_bomb", "sp_magic_same"}, "treasure4"};
      break;
    case 5:
      s = {{TOOL_BOMB, TOOL_SAME, TOOL_SAME}, {"sp_magic_bomb", "sp_magic_same1", "sp_magic_same2"}, "treasure5"};
      break;
    // A stage outside 1 to 5 gives empty lists and no tracking word, so nothing is placed and the
    // box is just removed.
    default: s = {{}, {}, nullptr}; break;
  }
  if (s.word != nullptr && g->track_manager != nullptr) g->track_manager->of_add_magic_used(s.word);

  LevelMap* map = board_map();
  PanelGame* panel = board;
  if (map != nullptr && !s.tools.empty()) {
    const std::vector<CellPos> cells = map->of_get_start_game_tool_create(static_cast<int32_t>(s.tools.size()));
    for (size_t i = 0; i < cells.size() && i < s.tools.size(); ++i) {
      const CellPos p = cells[i];
      if (!map->is_on_board(p.row, p.column)) break;
      const int tool = s.tools[i];
      place_tool(*map->cells[p.row][p.column], tool, colour_from_rand, p.row, p.column);
      Node* icon = PUI::of_find_by_name(box, s.icons[i]);
      Sprite* picture = nullptr;
      if (icon != nullptr && panel != nullptr && panel->effectLayer != nullptr)
        picture = Sprite::createWithSpriteFrameName(tool_picture(tool));
      // Without an icon, effect layer or picture there is nothing to fly, so the special is shown
      // on the board at once.
      if (picture == nullptr) {
        rebuild_cell(panel, p.row, p.column);
        continue;
      }
      // The icon's position is relative to its parent, so it passes through world space to give
      // the matching point in the effect layer.
      const Vec2 world = icon->getParent() != nullptr ? icon->getParent()->convertToWorldSpace(icon->getPosition())
                                                      : icon->getPosition();
      picture->setPosition(panel->effectLayer->convertToNodeSpace(world));
      // The picture hangs on the effect layer, not on the box, because the box is removed at the
      // end of this method while the pictures are still in flight.
      panel->effectLayer->addChild(picture, 10);
      const int row = p.row;
      const int col = p.column;
      picture->runAction(Sequence::create(
          Spawn::create(JumpTo::create(0.5f, panel->of_cell_center(row, col), 100.0f * g->width_factor, 1),
                        ScaleTo::create(0.5f, panel->scaleX)),
          CallFunc::create([panel, row, col] { rebuild_cell(panel, row, col); }), RemoveSelf::create()));
    }
  }
  box->removeFromParentAndCleanup(true);
}

void LayerGame::of_wait_video_gift() {
  PlayerData* player = g->player;
  if (player == nullptr) return;
  // Checks again every 0.1 seconds for as long as the video is still requested. of_start_sequence
  // reads start_gift, so the gift has to be set before that call.
  if (VideoState::settle(player->video_state, player->video_time, engine::now()) == VideoState::requested) {
    of_run_later(0.1f, &LayerGame::of_wait_video_gift);
    return;
  }
  g->start_gift = "start_gift_one";
  of_start_sequence();
}
