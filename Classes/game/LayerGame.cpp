// The play scene: its construction, the touch, key and pause gates, the start
// of play and the one-second level timer.
#include "game/LayerGame.h"

#include <new>

#include "base/PUI.h"
#include "board/Cell.h"
#include "board/LevelMap.h"
#include "board/LevelTarget.h"
#include "engine/Engine.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerKeyboard.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "engine/ui/Layout.h"
#include "game/PanelDown.h"
#include "game/PanelGame.h"
#include "game/PanelUp.h"
#include "dialog/DialogPause/DialogPause.h"
#include "manager/CandyManager.h"
#include "manager/MagicItem.h"
#include "manager/PlayerData.h"
#include "manager/TrackManager.h"
#include "manager/TreasureTask.h"

using namespace engine;

namespace {

constexpr const char* kSceneFile = "csb/tamber_ui_2021/layer_game.csb";
// The gap must be strictly shorter: with a first tap at 10.00 s, one at 10.20 s on the same cell
// makes a double tap, one at 10.30 s starts a new pair.
constexpr double kDoubleTapSeconds = 0.28;
// The engine's codes of the escape key (the device's back key) and backspace.
constexpr int kKeyEscape = 6;
constexpr int kKeyBackspace = 7;
// Stands for "no last tap". It lies off the board, and a double tap also needs an on-board cell,
// so this value can never pair with a touch.
const CellPos kNoCell{-100, -100};

// The cast turns a null lookup or a node of another type into null, so a panel that is no Layout
// is left as it is.
void clear_background(Node* root, const char* name) {
  if (auto* layout = dynamic_cast<ui::Layout*>(PUI::of_find_by_name(root, name)))
    layout->setBackGroundColorType(ui::Layout::BackGroundColorType::NONE);
}

// Null until both the globals and a level map exist, so callers test the result before using it.
LevelMap* board_map() { return g != nullptr ? g->level_map : nullptr; }

}  // namespace

Scene* LayerGame::createScene() {
  Scene* scene = Scene::create();
  if (scene == nullptr) return nullptr;
  if (LayerGame* layer = LayerGame::create()) scene->addChild(layer);
  return scene;
}

// The layer joins the autorelease pool only once init has succeeded; a failed one is deleted here
// directly, and deleting null after a failed allocation does nothing.
LayerGame* LayerGame::create() {
  auto* layer = new (std::nothrow) LayerGame();
  if (layer != nullptr && layer->init()) {
    layer->autorelease();
    return layer;
  }
  delete layer;
  return nullptr;
}

// The board and the panels are deleted by the teardown only: the engine may
// release the layer long after the scene was left.
LayerGame::~LayerGame() = default;

// Gated by started, not playing, so the board keeps stepping under the pause dialog and after the
// time has run out.
void LayerGame::update(float dt) {
  if (started != 0 && board != nullptr) board->update(dt);
}

bool LayerGame::init() {
  if (!Layer::init()) return false;
  if (g->track_manager != nullptr) g->track_manager->level_seconds = 0;
  lastTapCell = kNoCell;
  lastTapTime = 0.0;
  touchStart = Vec2(-100.0f, -100.0f);
  notFromMap = 1;
  sequenceStarted = 0;
  tapContinue = 0;
  lastPraiseTime = 0;
  praiseCount = 0;
  setName("layer_game_current");
  playing = 0;
  // Must be zero before the of_start call further down, which returns at once when it is set.
  started = 0;
  swipeArmed = 0;

  // Loaded before anything below looks up a panel or button by name.
  Node* root = PUI::of_create_dialog(this, kSceneFile, 1, g->ui_scale, 0);
  if (root != nullptr) {
    g->of_set_ui_by_country(root);
    root->setName("panel_up_node_gaming");
  }
  clear_background(this, "panel_game");
  PUI::of_find_by_name_set_visible(this, "panel_game", false);
  clear_background(this, "panel_up");
  clear_background(this, "panel_down");

  PUI::of_bind_click(this, "button_tap_continue", [this] { on_tap_continue(); });
  PUI::of_find_by_name_set_visible(this, "button_tap_continue", false);
  PUI::of_bind_click(this, "button_test_win", [this] { on_test_win(); });
  PUI::of_find_by_name_set_visible(this, "button_test_win", g->test_win_button);

  // Made before of_start can run: with a null board it would skip the help and the first clear.
  board = new PanelGame(this);
  panelUp = new PanelUp(this);
  finish = nullptr;
  panelDown = new PanelDown(this);

  EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
  touchListener = EventListenerTouchOneByOne::create();
  touchListener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
  touchListener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
  touchListener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
  dispatcher->addEventListenerWithSceneGraphPriority(touchListener, this);
  keyListener = EventListenerKeyboard::create();
  keyListener->onKeyReleased = [this](int code, Event* e) { onKey(code, e); };
  dispatcher->addEventListenerWithSceneGraphPriority(keyListener, this);

  // The message is used up here, so a later play scene does not take it for its own; without it
  // notFromMap keeps the 1 set above.
  if (g->message == "LayerStageMap_open_LayerGame") {
    g->message = "";
    notFromMap = 0;
  }
  PUI::of_find_by_name_set_visible(this, "panel_green_for_video", g->pub_green_model);

  // This model starts play inside init, with no start dialogs, and shows the board without the
  // panels around it.
  if (g->model == "100") {
    of_start();
    for (const char* name : {"panel_up", "panel_down", "node_game_top", "button_tap_continue", "sp_bakcground"})
      PUI::of_find_by_name_set_visible(this, name, false);
    PUI::of_find_by_name_set_visible(this, "panel_up_node_gaming", true);
    PUI::of_find_by_name_set_visible(this, "panel_game", true);
    clear_background(this, "panel_game");
  } else {
    of_open_start_dialogs();
  }
  of_run_later(0.01f, &LayerGame::on_init_delay_end);
  if (g->track_manager != nullptr) g->track_manager->page = "gaming";
  return true;
}

void LayerGame::on_init_delay_end() {}

void LayerGame::of_run_later(float seconds, void (LayerGame::*step)()) {
  PUI::of_run_after(this, seconds, [this, step] { (this->*step)(); });
}

// Once play has started, taps are recorded even while it is paused; only with playing set does a
// touch go on to the board.
bool LayerGame::onTouchBegan(Touch* touch, Event*) {
  if (started == 0 || board == nullptr) return true;
  const double now = engine::now();
  CellPos cell = board->of_get_touch_cell(touch);
  const LevelMap* map = board_map();
  const bool onBoard = map != nullptr && map->is_on_board(cell.row, cell.column);
  const bool doubleTap = now - lastTapTime < kDoubleTapSeconds && onBoard && cell == lastTapCell;
  // A double tap is used up, so a third tap cannot make another.
  if (doubleTap) cell = kNoCell;
  lastTapCell = cell;
  lastTapTime = now;
  // Kept in the symbol layer's space, the same one onTouchMoved measures in, so the two points can
  // be compared.
  if (board->symbolLayer != nullptr) touchStart = board->symbolLayer->convertToNodeSpace(touch->getLocation());
  if (playing == 0) return true;

  if (LevelMap* help = board_map(); help != nullptr && !help->helpingBooster.empty()) {
    MagicItem* item = g->player != nullptr ? g->player->of_get_magic(help->helpingBooster) : nullptr;
    // A tutorial cannot wait for a booster the player has run out of: its name is cleared, the
    // help redrawn, and this touch goes on as a normal one.
    if (item == nullptr || item->count < 1) {
      help->helpingBooster.clear();
      board->of_help_refresh();
    } else if (!item->selected) {
      // The tutorial waits for its booster: the board takes no other touch.
      return false;
    }
  }
  // Armed for one further call to the board: either the first long enough move or the lift clears
  // the flag, whichever comes first.
  swipeArmed = 1;
  board->do_touch_apptype_1(touch, false, doubleTap);
  return true;
}

void LayerGame::onTouchMoved(Touch* touch, Event*) {
  if (board == nullptr) return;
  if (board->symbolLayer != nullptr) {
    const Vec2 at = board->symbolLayer->convertToNodeSpace(touch->getLocation());
    // A finger that strays is no tap: on cells 100 high, moving more than 16 from the start
    // forgets the cell. This stands before the swipeArmed test, so it still works after the swipe
    // was sent.
    if (at.distance(touchStart) > 0.16f * board->cellHeight) lastTapCell = kNoCell;
  }
  if (swipeArmed == 0) return;
  // A dialog that stopped play while the finger was down takes the rest of
  // the touch: no swap under the pause or the shop.
  if (playing == 0) {
    swipeArmed = 0;
    return;
  }
  // Brings the view distance to the board's units, with 1 in place of a factor that is not
  // positive, so nothing divides by zero. With a factor of 2 and cells 100 wide, 22 in the view
  // counts as 11 and makes a swipe, while 18 counts as 9 and does not.
  const float factor = g->width_factor > 0.0f ? g->width_factor : 1.0f;
  const float d = touch->getStartLocationInView().distance(touch->getLocationInView()) / factor;
  if (d >= 0.1f * board->cellWidth) {
    // Cleared before the call, so neither later moves nor the lift send this touch again.
    swipeArmed = 0;
    board->do_touch_apptype_1(touch, true, false);
  }
}

// Reached with the flag still set only when the finger never moved far enough for a swipe. The
// flag is dropped even if play has stopped meanwhile.
void LayerGame::onTouchEnded(Touch* touch, Event*) {
  if (swipeArmed == 0 || board == nullptr) return;
  swipeArmed = 0;
  if (playing != 0) board->do_touch_apptype_1(touch, true, false);
}

void LayerGame::onKey(int code, Event*) {
  if ((code == kKeyEscape || code == kKeyBackspace) && playing != 0) do_pause();
}

// Sets each progress exactly to its goal through the item's pointers, skipping items that lack
// either one. The items are deleted at the end, so none may be kept.
void LayerGame::of_fill_all_goals() {
  if (g->level_target == nullptr) return;
  std::vector<TargetItem*> goals = g->level_target->of_get_target_list();
  for (TargetItem* item : goals)
    if (item->goal != nullptr && item->progress != nullptr) *item->progress = *item->goal;
  LevelTarget::of_delete_target_list(goals);
}

void LayerGame::do_pause() {
  if (board == nullptr) return;
  if (g->test_mode) {
    // A tester's instant win.
    of_fill_all_goals();
    board->do_clear(EXCHANGE_NORMAL);
    return;
  }
  if (!is_tool_usable()) return;
  // Stops touches, the countdown and hints, and makes is_tool_usable refuse a second pause while
  // the dialog is open.
  playing = 0;
  DialogPause::make(this, 10, this);
  g->play_sound("ttllxx_sfx/sound_button_clicked.mp3");
  // A level with a move limit stores its moves, any other its seconds: 7 of 25 moves left gives 7,
  // no move limit and 40 seconds left gives 40.
  g->resume_value = g->moves_total >= 1 ? g->moves_left : g->time_left;
}

// True only while the board is idle, unfinished and not showing help. A limit counts only if its
// total is at least 1, so a timed level with zero moves in both fields is not taken for one out of
// moves.
bool LayerGame::is_tool_usable() {
  if (playing == 0 || board == nullptr) return false;
  if (board->busy != 0 || board->finished != 0 || board->timeOverHandled != 0) return false;
  if (g->moves_total >= 1 && g->moves_left <= 0) return false;
  if (g->time_total >= 1 && g->time_left <= 0) return false;
  const LevelMap* map = board_map();
  return map == nullptr || !map->helpOn;
}

void LayerGame::of_start() {
  if (started != 0 || closing != 0) return;
  // Set first, so a second call returns above and cannot start a second timer chain, which would
  // count two seconds for each one.
  started = 1;
  if (g->track_manager != nullptr) g->track_manager->of_track_level_start();
  playing = 1;
  if (board != nullptr) board->of_help_show();
  of_run_later(1.0f, &LayerGame::of_timing);
  if (g->treasure_task != nullptr) g->treasure_task->of_last_start_set(static_cast<int32_t>(g->game_level));
  if (g->pub_layergame_doclear_first && board != nullptr) board->do_clear(EXCHANGE_NONE);
  scheduleUpdate();
}

void LayerGame::of_timing() {
  // Re-armed first, so the timer ticks until the layer's actions stop.
  of_run_later(1.0f, &LayerGame::of_timing);
  // Counted before the playing test, so time spent paused is included here but not in time_left or
  // time_used.
  if (g->track_manager != nullptr) ++g->track_manager->level_seconds;
  if (playing == 0 || board == nullptr) return;
  if (g->time_total > 0) {
    --g->time_left;
    ++g->time_used;
    if (panelUp != nullptr) panelUp->of_refresh_labels();
    // Going from 11 to 10 plays the time-out sound once, 9 down to 1 play the warning, and 0 ends
    // play. Playing is cleared before do_time_over, so touches are already shut out when it runs.
    if (g->time_left <= 0) {
      g->time_left = 0;
      playing = 0;
      board->do_time_over();
    } else if (g->time_left == 10) {
      g->play_sound("ttllxx_sfx/sound_time_out.mp3");
      if (panelUp != nullptr) panelUp->do_nothing();
    } else if (g->time_left < 10) {
      g->play_sound("ttllxx_sfx/sound_warning.mp3");
    }
  }
  // Tested again because the countdown above may just have ended play.
  if (playing != 0) board->of_play_hint();
}

void LayerGame::on_tap_continue() {
  if (board == nullptr) return;
  tapContinue = 1;
  // Hidden at once, so a second press cannot add the award again.
  PUI::of_find_by_name_set_visible(this, "button_tap_continue", false);
  if (g->first_pass && panelUp != nullptr) {
    int64_t award = g->moves_left;
    if (LevelMap* map = board_map()) {
      for (int r = 0; r < map->rows; ++r)
        for (int c = 0; c < map->columns; ++c)
          if (const Cell* cell = map->cells[r][c]) award += cell->of_get_tool_class();
    }
    panelUp->coinAward += award;
  }
  board->do_finish();
}

void LayerGame::on_test_win() {
  if (board == nullptr) return;
  of_fill_all_goals();
  LevelMap* map = board_map();
  // Where footcloth is a goal, filling the counters is not all: each existing cell is marked too,
  // before the clear below runs.
  if (map != nullptr && g->level_target != nullptr && g->level_target->goal.footcloth > 0) {
    for (int r = 0; r < map->rows; ++r)
      for (int c = 0; c < map->columns; ++c)
        if (Cell* cell = map->cells[r][c]) cell->footcloth = 1;
  }
  board->do_clear(EXCHANGE_NORMAL);
}
