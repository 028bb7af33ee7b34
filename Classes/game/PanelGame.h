// The board controller of the play screen: draws the running level's board as
// a tree of engine nodes, turns touches into swaps and booster uses, runs the
// clear cascade of a move as a chain of delayed calls on the panel node, and
// refills the board frame by frame. The board data lives in the manager's
// LevelMap; this class keeps only what is drawn, the selection, the cascade's
// gates and the sprite matrices.
//
// The operations are grouped by stage, each group in a PanelGame*.cpp file of
// its own with its declarations in a block below.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "board/Cell.h"
#include "board/CellEffect.h"
#include "board/CellPos.h"
#include "board/ExchangeType.h"
#include "board/ToolNeedType.h"
#include "engine/Types.h"
#include "game/FailReason.h"

namespace engine {
class Node;
class Sprite;
class ClippingNode;
class ParticleBatchNode;
class FiniteTimeAction;
class Touch;
}  // namespace engine

class LayerGame;
class BoardEffects;
class SpriteSymbol;
class MagicItem;

class PanelGame {
 public:
  template <class T>
  using Matrix = std::vector<std::vector<T>>;

  // Once-per-turn flags of the after-fall stages; every accepted move clears them.
  struct StageFlags {
    uint8_t colourChange = 0;
    uint8_t road = 0;
    uint8_t wind = 0;
    uint8_t bugsMoved = 0;
    uint8_t movesGift = 0;
    uint8_t giftBoxPending = 0;  // set by the bottom panel after a watched gift-box video
  };
  // The in-level video gift box.
  struct VideoBoxState {
    uint8_t shown = 0;          // appeared in this level
    uint8_t buttonShowing = 0;  // its button is up (cleared by the bottom panel)
  };

  float postDelay = 0.0f;  // a rebuilt cell's new layers wait this long
  uint8_t busy = 0;        // touches ignored; the play scene refuses pause and boosters
  uint8_t finished = 0;    // the level's result is decided
  uint8_t timeOverHandled = 0;
  StageFlags stageDone;
  int32_t lastComboSound = 0;
  int32_t chocolateGrowMoves = 0;
  int32_t chocolateSpawnMoves = 0;
  engine::Vec2 touchStart{-1.0f, -1.0f};  // touch-began point in board space
  std::vector<CellPos> selection;          // none, one selected cell, or a swap / tap pair
  int64_t frameCount = 0;
  int64_t cellsToClear = 0;  // cells with pending hits when the last clear step began
  VideoBoxState videoBox;
  int64_t animationLock = 0;  // factory, energy and gift flights in the air
  int32_t waitLock = 0;       // a same-colour pause or a power collection is running
  uint8_t colourChangeRedraw = 0;
  uint8_t errorLogged = 0;  // the missing-picture error was reported this level
  uint8_t mayFail = 1;
  uint8_t finishDone = 0;
  int64_t hintIdleTicks = 0;
  LayerGame* layerGame = nullptr;  // the owning play scene (not owned)
  BoardEffects* effects = nullptr;  // owned
  engine::Node* panelNode = nullptr;  // "panel_game": parent of every layer, runs every delayed step
  double lastShakeTime = 0.0;
  engine::Vec2 origin;  // lower-left corner of cell (0, 0) in the panel node
  float cellWidth = 0.0f;
  float cellHeight = 0.0f;
  float scaleX = 1.0f;  // cell size / 128: every board picture is 128 px
  float scaleY = 1.0f;

  // Board layers, children of the panel node (z in the panel node).
  engine::Node* backgroundLayer = nullptr;            // 1
  engine::Node* footclothLayer = nullptr;             // 1, above the background
  engine::Node* jellyLayer = nullptr;                 // 2
  engine::Node* roadLayer = nullptr;                  // 3
  engine::Node* obstacleLayer = nullptr;              // 4: the middle effect layer
  engine::ClippingNode* clippingNode = nullptr;       // 6
  engine::Node* symbolLayer = nullptr;                // inside the clipping node
  engine::ParticleBatchNode* particleBatch = nullptr;   // 7: obstacle particles
  engine::Node* effectLayer = nullptr;                // 8: the top effect layer
  engine::Node* flightLayer = nullptr;                // 8, above the effect layer
  engine::ParticleBatchNode* particleBatch2 = nullptr;  // 9

  engine::Node* tutorialClip = nullptr;
  engine::Node* tutorialPictures = nullptr;
  engine::Node* selectionFrame = nullptr;
  Matrix<engine::Node*> footclothNodes;
  Matrix<engine::Node*> coveringNodes;
  Matrix<engine::Node*> bigStoneNodes;
  Matrix<engine::Sprite*> jellySprites;
  Matrix<engine::Sprite*> bearSprites;
  Matrix<engine::Sprite*> lockSprites;
  Matrix<engine::Sprite*> oilSprites;
  Matrix<engine::Sprite*> windSprites;   // the wind marker
  Matrix<engine::Sprite*> windSprites2;  // the spinning wind
  Matrix<SpriteSymbol*> symbolSprites;
  float bigWaitDelay = 1.7f;   // the wait-lock pause of a same-colour pass
  float sameBeamTime = 1.7f;   // how long a colour bomb's aims wiggle under the beams
  Matrix<double> clearStamp;   // wall-clock time each cell was last cleared
  uint8_t falling = 0;         // the per-frame fall is running
  double lastMatchCheck = 0.0;  // also the stamp of the fall's start
  uint8_t pendingMatch = 0;
  double pendingMatchTime = 0.0;
  // Clear steps and fall starts of the cascade that are scheduled or running.
  // The fall hands over (stages, turn end, input back) only at 0, so one
  // cascade is one chain however its steps overlap the fall.
  int32_t cascadeSteps = 0;
  int64_t flightLock = 0;  // beams and fish in the air
  engine::Vec2 timerBombIconOffset;

  // Turn, shuffle and level end.
  int32_t turnCount = 0;
  int32_t shuffleCount = 0;
  int32_t moveMade = 0;
  std::vector<CellPos> shuffleList;
  uint8_t winComplete = 0;
  uint8_t bonusStarted = 0;
  int32_t wheelStepsLeft = 0;

  // Counters of the current move kept by the touch and clear steps.
  int64_t swapCount = 0;             // swaps of the current selection run; a dropped one resets it
  int64_t cascadeScore = 0;          // points of the current move
  std::vector<int32_t> windCounters;  // one per wind that left a cell: moves since it left

  // The entry of a per-cell matrix at (row, col); empty (null) outside it, as
  // for a matrix that is not built yet.
  template <class T>
  static T of_cell_entry(const Matrix<T>& matrix, int row, int col) {
    if (row < 0 || col < 0 || static_cast<size_t>(row) >= matrix.size() ||
        static_cast<size_t>(col) >= matrix[static_cast<size_t>(row)].size())
      return T{};
    return matrix[static_cast<size_t>(row)][static_cast<size_t>(col)];
  }

  // Board background geometry.
  float scale_map_x = 1.0f;
  float scale_map_y = 1.0f;
  float map_cell_width = 0.0f;
  float map_cell_height = 0.0f;

  // ---- construction, gates, delayed sound (PanelGame.cpp) -----------------
  explicit PanelGame(LayerGame* owner);
  ~PanelGame();
  PanelGame(const PanelGame&) = delete;
  PanelGame& operator=(const PanelGame&) = delete;

  void of_init();
  void dd_init();
  void of_init_panel();
  void of_init_center_board();
  void of_init_clipping();
  engine::Node* of_init_back_create_batch_new(const std::string& name, int z, bool flag);
  void do_nothing();
  void do_unlock();
  void do_unlock_animation();
  void do_unlock_wait();
  void do_unlock_fly();
  void of_play_sound_post(float seconds, const std::string& path);
  void of_play_sound_post_do(const std::string& path);
  void update(float dt);

  // True when (row, col) lies on the running level's board.
  bool is_on_board(int row, int col) const;
  // Centre of a cell in board space.
  engine::Vec2 of_cell_center(int row, int col) const;
  // A delay, then `call`, as an action on the panel node.
  void of_run_delayed(float seconds, const std::function<void()>& call);
  // As of_run_delayed, for a step of the cascade: counted in cascadeSteps
  // from now until it runs.
  void of_run_cascade_step(float seconds, const std::function<void()>& call);
  // do_clear (action) after the given seconds, as a cascade step.
  void of_clear_later(float seconds, ExchangeType action);
  // Something of the cascade is still scheduled, running, falling or in the air.
  bool is_cascade_running() const;
  // The level's result is decided: won, lost (the continue offer may be open)
  // or out of time.
  bool is_decided() const;
  // What a move or a booster use starts afresh: the move's counters, the
  // combo sound and any pending match of the last fall.
  void of_begin_turn();

  // ---- cell sprites (PanelGameSymbols.cpp) ----------------------------------
  void of_init_symbols();
  void of_init_symbol_create_sp_matrix(Matrix<engine::Sprite*>& matrix);
  void of_init_symbol_create_sp_matrix(Matrix<SpriteSymbol*>& matrix);
  void of_init_symbol_single(int row, int col);
  engine::Node* of_init_back_create_batch(const std::string& texture, int z, bool antiAlias);

  // ---- obstacle decorations and wind (PanelGameDecorations.cpp) ------------
  void of_init_symbol_big(int row, int col, Cell* cell, SpriteSymbol* sprite);
  void of_reset_wind_single(int row, int col);

  // ---- board background (PanelGameBackground.cpp) ---------------------------
  void of_create_map();
  void of_create_map_cell(int row, int col, Cell cell, float x, float y);
  void of_create_map_outer(int row, int col, Cell cell, float x, float y);
  void of_create_map_bar(int row, int col, Cell cell, float x, float y);
  void of_create_map_fence(int row, int col, Cell cell, float x, float y);
  void of_create_map_from(int row, int col, Cell cell, float x, float y);
  void of_create_map_inner(int row, int col, Cell cell, float x, float y);
  void of_create_map_roads();
  void of_create_map_road_cell_new(CellPos previous, CellPos current, CellPos next);
  engine::Sprite* of_create_map_sprite(const std::string& frame);
  void of_create_map_cell_canon(int row, int col, Cell cell, bool flag);
  void of_map_play_through(int row, int col, int kind);
  void of_create_map_road_cell(CellPos previous, CellPos current, CellPos next);
  int of_create_map_road_get_direct_before(CellPos previous, CellPos current);
  int of_create_map_road_get_direct_after(CellPos current, CellPos next);

  // ---- touch, swap and in-level boosters (PanelGameTouch.cpp) --------------
  CellPos of_get_touch_cell(engine::Touch* touch);
  void do_touch_apptype_1(engine::Touch* touch, bool moved, bool doubleTap);
  bool do_touch_magic(int row, int col, bool moved);
  bool do_magic_on_cell(MagicItem* item, int row, int col, bool moved);
  float do_exchange(CellPos a, CellPos b, float seconds = 0.18f);
  float play_big_tool_effect(CellPos a, CellPos b, ExchangeType action);
  void do_ghost_leave(int row, int col);
  void of_remove_selected_frame();
  bool is_symbol_busy();
  void of_reset_wind_all();

  // ---- clear step and queued effects (PanelGameClear.cpp) ------------------
  void do_clear(ExchangeType action);
  void do_down_start();
  void of_mark_all_symbols();
  int do_need_tools(int step);
  float do_need_same_same();
  int do_need_tools_refresh(bool fishOnly);

  // ---- clearing marked cells (PanelGameClearSymbol.cpp) ---------------------
  void do_clear_symbol(std::vector<CellPos>& eggs, std::vector<CellPos>& lucks);
  void do_clear_break_eggs(std::vector<CellPos>& eggs, std::vector<CellPos>& lucks);
  void do_clear_combine(Matrix<int32_t> colours, float& delay);

  // ---- charge and needing of a cleared cell (PanelGameNeeding.cpp) ---------
  void do_clear_symbol_add_charge(Cell& before, Cell& after, int row, int col);
  void do_clear_symbol_add_needing(Cell& before, Cell& after, int row, int col, CellEffect& effect);

  // ---- charge stones, factories, energy, video box (PanelGameCharge.cpp) ----
  bool do_charge_stone_release();
  void do_clear_charge_screen_end(int row, int col, int tool, int colour);
  void of_charge_stone_ui_refresh(int row, int col);
  bool do_clear_factory_create(float& delay);
  void do_energy_add(int row, int col, int size);
  void do_energy_add_end(int row, int col, int size);
  bool do_energy_full_create_tool(float& delay);
  void do_video_active_begin(int row, int col);
  void do_timer_bomb_countdown();

  // ---- frame loop: refill and fall (PanelGameFall.cpp) ---------------------
  void of_update(float dt);
  void of_update_refill(float dt);
  void of_update_fall(float dt);
  CellPos of_get_down_target(int row, int col);
  void of_check_match_delay();
  void do_down();
  void do_down_prepare_paths();
  bool do_down_exec_find_path(Matrix<int32_t>& blocked, Matrix<int32_t>& moved, bool diagonal);
  // Frame-loop helpers.
  // The sprite matrix sized to the board (null entries added where missing).
  void of_fit_sprite_matrix();
  bool is_symbol_waiting() const;
  bool is_spawner_empty() const;
  void of_move_falling_content(int row, int col, CellPos to, bool moving);
  int of_check_match_during_fall(double now);
  // A portal step from `entrance` to `exit` that would drop the content
  // straight back into its entrance with nothing feeding the column: the
  // content would go round for ever.
  bool is_portal_loop(CellPos entrance, CellPos exit);
  std::vector<CellPos> loggedPortalLoops;  // entrances of looping portals already reported
  struct FallingSprite {
    CellPos at;
    SpriteSymbol* sprite;
  };
  std::vector<FallingSprite> fallScratch;  // reused every frame
  std::vector<CellPos> noMatchScratch;     // cells kept out of the last match test in a fall
  // The columns the refill pass just run may have left a falling candy in:
  // those it saw one in, made one in or moved one into. Only the fall pass
  // that follows it reads them.
  std::vector<uint8_t> fallColumns;
  uint8_t fallColumnsValid = 0;
  uint8_t emptySpawnerLogged = 0;          // a generator that made no cell was reported
  uint8_t refillMoved = 0;                 // the last refill pass moved, made or held back a cell
  uint8_t idleNoneWaiting = 0;             // an idle frame found no candy waiting; no refill ran since

  // ---- after-fall stages (PanelGameStages.cpp) -------------------------------
  void do_down_finish();
  bool do_color_change_all();
  bool do_wind_move();
  bool do_road_move();
  int do_need_wheel();
  bool do_power_collect();
  bool do_bug_move_up();
  bool do_gift_tool_by_moves();
  bool do_gift_box_tools();
  void do_tool_need_ending_wheel_do(int row, int col, ToolNeedType kind, int direction, int footcloth);
  // do_clear (1) after the given seconds, as a cascade step.
  void of_restart_cascade(float seconds);
  // A full energy bar that a free cell can take as its special.
  bool is_energy_full_usable() const;
  // A gift's flight onto a cell under the animation lock; the cell is rebuilt on arrival.
  void of_fly_gift(engine::Node* carrier, engine::FiniteTimeAction* approach, CellPos cell);

  // ---- turn end, shuffle and failure (PanelGameTurnEnd.cpp) -----------------
  void do_turn_end();
  void do_finish_down_reset_screen_array(bool again);
  void do_after_shuffle();
  void of_reset_symbol_positions();
  void do_finish_fail(FailReason reason);
  void of_open_continue_dialog(FailReason reason);
  void do_time_over();
  void do_continue_clear_dangers();
  bool is_symbol_jumping();
  bool is_symbol_moving();

  // ---- bonus time and level finish (PanelGameFinish.cpp) --------------------
  void do_finish_succ();
  void do_finish_succ_step2(std::vector<CellPos> cells);
  void do_bonus_create_tool(int row, int col);
  void do_finish();
  void of_open_finish_dialog();
  // The ready specials go off after clearDelay, or the level ends when nothing is left to clear.
  void of_finish_or_clear(float clearDelay);

  // ---- hint and board extras (PanelGameHint.cpp) ----------------------------
  void of_play_hint();
  void play_panel_shake(float delay);
  void of_show_video_box_button();
  void of_play_need_frames();
  void of_reset_symbols();

  // ---- covers and big stones (PanelGameCovers.cpp) --------------------------
  void of_covering_ui_refresh(int row, int col, bool update);
  void of_covering_collect(const Cell& before, const Cell& after, int row, int col);
  bool of_covering_check_and_clear_single(int row, int col);
  bool of_covering_check_and_clear_all();
  void of_bigstone_ui_refresh(int row, int col, bool flag);
  void of_bigstone_queue_effects();
  bool of_bigstone_check_and_clear_all();
  void of_reset_symbols_by_code();

  // ---- tutorial overlay and footcloth (PanelGameTutorial.cpp) ---------------
  void of_help_show();
  void of_help_refresh();
  int of_help_create_region();
  void of_help_create_hand();
  void of_footcloth_refresh();
  void of_footcloth_create_outer(int row, int col, float x, float y, float cell);
  void of_footcloth_create_inner(int row, int col, float x, float y, float cell);
  void of_footcloth_create_bar(int row, int col, float x, float y, float cell);
};
