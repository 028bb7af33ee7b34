// Touches into board actions: selecting a candy, swapping two neighbours by a
// swipe, firing a lone special by a tap, refusing swaps that do nothing, and
// the in-level boosters "hammer", "bomb" and "same".
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/PUI.h"
#include "board/Cell.h"
#include "board/LevelMap.h"
#include "board/LevelTarget.h"
#include "board/MatchEngine.h"
#include "engine/Engine.h"
#include "engine/SceneFile.h"
#include "engine/Timeline.h"
#include "game/BoardEffects.h"
#include "game/LayerGame.h"
#include "game/PanelDown.h"
#include "game/PanelGame.h"
#include "game/PanelUp.h"
#include "game/SpriteSymbol.h"
#include "manager/AchieveTask.h"
#include "manager/CandyManager.h"
#include "manager/DailyTask.h"
#include "manager/MagicItem.h"
#include "manager/PlayerData.h"

using namespace engine;

namespace {

// True for cells exactly one step apart in a row or a column. The same cell and diagonals are
// refused: (2,3) and (2,4) pass, (2,3) and (3,4) do not.
bool isNeighbour(CellPos a, CellPos b) {
  return (a.row == b.row && std::abs(a.column - b.column) == 1) ||
         (a.column == b.column && std::abs(a.row - b.row) == 1);
}

PanelUp* panelUpOf(LayerGame* game) { return game ? game->panelUp : nullptr; }

}  // namespace

CellPos PanelGame::of_get_touch_cell(Touch* touch) {
  // The sizes are divisors below, so a board that has not been laid out yet gives CellPos::none()
  // instead of a division by zero.
  if (touch == nullptr || symbolLayer == nullptr || cellWidth <= 0.0f || cellHeight <= 0.0f) return CellPos::none();
  const Vec2 p = symbolLayer->convertToNodeSpace(touch->getLocation());
  // Truncation toward zero: up to a cell left of or below the board still
  // reads as column or row 0, as it always has.
  return CellPos(static_cast<int32_t>(p.y / cellHeight), static_cast<int32_t>(p.x / cellWidth));
}

void PanelGame::of_remove_selected_frame() {
  if (selectionFrame == nullptr) return;
  // The pointer is cleared together with the node, so calling this again without a frame does
  // nothing. The touch code relies on that and calls it on several paths of one touch.
  selectionFrame->removeFromParentAndCleanup(true);
  selectionFrame = nullptr;
}

bool PanelGame::is_symbol_busy() {
  for (const auto& row : symbolSprites)
    for (const SpriteSymbol* sprite : row)
      if (sprite != nullptr && sprite->moving) return true;
  return false;
}

void PanelGame::of_reset_wind_all() {
  LevelMap* map = g->level_map;
  if (map == nullptr) return;
  for (int32_t r = 0; r < map->rows; ++r)
    for (int32_t c = 0; c < map->columns; ++c) of_reset_wind_single(r, c);
}

// One gesture arrives as several calls. A press (moved false) puts its cell in selection, and a
// later call with moved true adds the neighbour and makes the swap. Everything after the guards
// runs with busy 0 and no sprite moving. An accepted move sets busy and leaves it set; do_turn_end
// releases it.
void PanelGame::do_touch_apptype_1(Touch* touch, bool moved, bool doubleTap) {
  LevelMap* map = g->level_map;
  if (touch == nullptr || map == nullptr || symbolLayer == nullptr) return;
  if (busy || is_symbol_busy()) return;
  // A limit counts when its total is above zero, so a level with time_total 0 is not stopped here
  // whatever time_left holds. The same goes for moves.
  if (g->time_total > 0 && g->time_left <= 0) return;
  if (g->moves_total > 0 && g->moves_left <= 0) return;

  const Vec2 p = symbolLayer->convertToNodeSpace(touch->getLocation());
  int32_t row = static_cast<int32_t>(p.y / cellHeight);
  int32_t col = static_cast<int32_t>(p.x / cellWidth);
  hintIdleTicks = 0;
  of_remove_selected_frame();
  // The board test has to come first, because map->cells is indexed without a check of its own.
  if (is_on_board(row, col) && of_cell_entry(symbolSprites, row, col) != nullptr && map->cells[row][col]->can_swap_special())
    selectionFrame = effects ? effects->of_create_symbol_flash(row, col) : nullptr;

  // While a booster is selected the touch belongs to it alone. Even a cell the booster refuses
  // does not fall through to the swap code, so a missed booster tap cannot cost a move.
  if (g->player != nullptr && g->player->is_magic_selected()) {
    if (do_touch_magic(row, col, moved)) {
      if (PanelUp* up = panelUpOf(layerGame)) up->of_girl_smile_touch();
    }
    of_remove_selected_frame();
    return;
  }

  // A press starts afresh: it drops any earlier cell and remembers the exact point, from which a
  // later swipe takes its direction.
  if (!moved) {
    touchStart = p;
    selection.clear();
  } else {
    of_remove_selected_frame();
    // A swipe needs exactly one pressed cell. Once a swap has been made or refused the selection
    // is empty, so the remaining move events of the same drag end here.
    if (selection.size() != 1) {
      selection.clear();
      return;
    }
    const CellPos first = selection.front();
    // A finger already over a neighbour names that cell directly. Otherwise the direction from
    // touchStart decides, so a fast drag that lands three cells away still swaps with the adjacent
    // cell. Travel under 5% of a cell width, less than 5 units for a width of 100, gives no
    // direction and drops the selection.
    if (!isNeighbour(first, CellPos(row, col))) {
      if (touchStart.distance(p) < 0.05f * cellWidth) {
        selection.clear();
        return;
      }
      // Later tests win, so on an exact diagonal the horizontal neighbour is taken.
      const float dx = p.x - touchStart.x;
      const float dy = p.y - touchStart.y;
      // The longer axis wins. With dx = 40 and dy = -15 only the last test holds, which gives the
      // cell to the right; with dx = 10 and dy = 30 only the first holds, which gives the row
      // above.
      CellPos pick = first;
      if (dy > 0 && std::fabs(dx) <= std::fabs(dy)) pick = CellPos(first.row + 1, first.column);
      if (dy < 0 && std::fabs(dx) <= std::fabs(dy)) pick = CellPos(first.row - 1, first.column);
      if (dx < 0 && std::fabs(dy) <= std::fabs(dx)) pick = CellPos(first.row, first.column - 1);
      if (dx > 0 && std::fabs(dy) <= std::fabs(dx)) pick = CellPos(first.row, first.column + 1);
      row = pick.row;
      col = pick.column;
    }
  }

  // The neighbour worked out from the direction can lie off the board, for example column -1 after
  // a swipe left from column 0. It must be refused before the cells are indexed.
  if (row < 0 || col < 0 || !is_on_board(row, col) || !map->of_check_help_region_can_clicked(row, col)) {
    selection.clear();
    of_remove_selected_frame();
    return;
  }
  Cell* cell = map->cells[row][col];
  // A cell that cannot be swapped answers with a shake of its covers and candy. When a swipe led
  // here, the pressed cell stays in selection, so the same drag can still go on to another
  // neighbour.
  if (!cell->can_swap_special()) {
    for (Sprite* cover : {of_cell_entry(lockSprites, row, col), of_cell_entry(oilSprites, row, col)})
      if (cover != nullptr)
        if (engine::ActionInterval* shake = BoardEffects::of_create_shake(0.2f, 2.0f, 1)) cover->runAction(shake);
    if (SpriteSymbol* sprite = of_cell_entry(symbolSprites, row, col)) sprite->of_play_shake();
    g->play_sound("ttllxx_sfx/sound_no_swap.mp3");
    return;
  }

  // A lone special that no neighbour swap would use fires on the first tap.
  bool tap = doubleTap;
  if (!tap && cell->is_colored_special()) {
    // The colours are read once and shared by the checks of all neighbours. One neighbour with an
    // action is enough to keep the special waiting for a swipe; with none, the press itself
    // becomes a tap.
    Matrix<int32_t> colours = map->of_get_color_matrix();
    bool acts = false;
    for (const CellPos& n : CellPos::get_around(row, col)) {
      if (map->matchEngine->of_get_action(n.row, n.column, row, col, colours, true) != EXCHANGE_NONE) {
        acts = true;
        break;
      }
    }
    tap = !acts;
  }

  const CellPos here(row, col);
  if (selection.size() == 1 && !isNeighbour(selection.front(), here)) {
    selection.clear();
    return;
  }
  if (selection.size() == 1) {
    selection.push_back(here);
    tap = false;  // a swipe onto a neighbour is a swap, never a tap in place
  } else {
    // A press stores its cell and normally stops here. For a tap the cell is stored twice, and a
    // == b is how the code below recognises a special fired in place.
    selection = {here};
    g->play_sound("ttllxx_sfx/sound_switch.mp3");
    if (!tap) return;
    selection.push_back(here);
  }

  of_remove_selected_frame();
  // Common exit for a pair that is not allowed. It runs before any counter changes, so no move is
  // charged.
  auto drop = [this] {
    selection.clear();
    swapCount = 0;
  };
  if (selection.size() != 2) return drop();
  const CellPos a = selection[0];
  const CellPos b = selection[1];
  const bool pair = is_on_board(a.row, a.column) && is_on_board(b.row, b.column) && isNeighbour(a, b);
  // Two different cells must be neighbours on the board; the same cell twice is accepted for a tap
  // and nothing else.
  if (!pair && !(tap && a == b)) return drop();
  if (a != b && map->matchEngine->of_exists_bar(a.row, a.column, b.row, b.column)) return drop();
  const Cell ca = *map->cells[a.row][a.column];
  const Cell cb = *map->cells[b.row][b.column];
  if (!ca.can_swap_special() || !cb.can_swap_special()) return drop();
  // The action is read while both candies are still in their old places. do_exchange below changes
  // the cells without asking the rules again, so this has to come first.
  const ExchangeType action = map->matchEngine->of_get_action(a.row, a.column, b.row, b.column);

  if (action == EXCHANGE_NONE) {
    // Input stays locked for the half second of the refusal, then do_unlock is called. Returning
    // here keeps the move counters, the turn and the board as they were.
    busy = 1;
    if (effects) effects->of_play_no_swap(a, b);
    of_run_delayed(0.5f, [this] { do_unlock(); });
    selection.clear();
    swapCount = 0;
    return;
  }

  // The move is accepted.
  PanelUp* up = panelUpOf(layerGame);
  LevelTarget* goals = g->level_target;
  if (action != EXCHANGE_NORMAL && up) up->of_girl_smile_swap();
  stageDone = StageFlags{};
  busy = 1;
  moveMade = 1;  // the turn end counts timer bombs down only after a move
  selection.clear();
  if (goals) goals->comboCount = 0;
  ++chocolateGrowMoves;
  ++chocolateSpawnMoves;

  // Added moves are spent before the level's own. With moves_added 2 and moves_left 7, two moves
  // lead to 0 and 7, and the third to 0 and 6. The badge animation plays on the move that uses up
  // the last added one.
  if (g->moves_added >= 1) {
    g->moves_added -= 1;
    if (g->moves_added == 0 && layerGame)
      if (Node* badge = PUI::of_find_by_name(layerGame, "node_moves_left_added"))
        if (Timeline* timeline = SceneFile::createTimeline("csb/tamber_ui_2021/ui_up_moves_left_added.csb")) {
          badge->runAction(timeline);
          timeline->gotoFrameAndPlay(30, false);
        }
  } else {
    g->moves_left -= 1;
  }
  g->moves_used += 1;
  // A level without a move limit also passes through the subtraction above, so a count of 0 would
  // otherwise drop to -1.
  if (g->moves_left < 0) g->moves_left = 0;
  if (g->moves_total > 0 && g->moves_left <= 4 && up) up->of_play_moves_warn();

  of_begin_turn();
  // The combination record outlives a turn, so its kind and cells are emptied before the rules
  // fill in this one.
  if (map->sameSameRecord) {
    map->sameSameRecord->kind = NEED_NONE;
    map->sameSameRecord->boardCells.clear();
  }
  // The contents must have changed places before the effect and do_clear run, since both look at a
  // and b as they stand after the swap. A tap has nothing to exchange.
  if (!tap) do_exchange(a, b, 0.18f);
  ++swapCount;
  // Called before do_clear because it reads the pictures of the two specials from their cells. Its
  // result is the time the clearing has to wait.
  const float delay = play_big_tool_effect(a, b, action);
  map->matchEngine->do_clear(a, b, action);
  if (goals) {
    goals->of_cal_big(action);
    if (up) up->of_play_target_fly(goals->of_get_target_play_imgs_big(action), b.row, b.column, map->cells[b.row][b.column]);
  }
  map->of_arm_lotus();
  if (action == EXCHANGE_SAME_BOMB) {
    of_init_symbol_single(a.row, a.column);
    of_init_symbol_single(b.row, b.column);
  }
  for (ToolNeeding& rec : map->needings) {
    // The range test relies on the fish kinds lying together in the enum from NEED_FISH to
    // NEED_FISH_PLAIN. Records that already have sprites are skipped, so no fish is created twice.
    if (rec.kind < NEED_FISH || rec.kind > NEED_FISH_PLAIN || rec.aims.empty() || !rec.fishSprites.empty()) continue;
    if (effects) effects->of_create_fish_active(rec);
    // The fish wait out the combination movie.
    if (delay > 0.4f)
      for (void* handle : rec.fishSprites)
        if (auto* fish = static_cast<Sprite*>(handle))  // made just now, so alive
          fish->runAction(Sequence::create(Hide::create(), DelayTime::create(delay), Show::create()));
  }
  map->matchEngine->of_reset_wind_one();
  of_reset_wind_all();
  for (int32_t& moves : windCounters) ++moves;
  map->of_step_spawner_sequences();
  of_help_refresh();
  // Control leaves the touch here with busy still 1; the clearing goes on by timer after the
  // movie's delay.
  of_clear_later(delay, action);
}

// Plays the movie of a combined pair and returns the seconds the clearing must wait: 2.0 for same
// + same and the bomb pairs, 0.8 for the line and fish pairs, 0.3 for everything else, which has
// no movie here.
float PanelGame::play_big_tool_effect(CellPos a, CellPos b, ExchangeType action) {
  LevelMap* map = g->level_map;
  if (action != EXCHANGE_NORMAL) {
    if (PanelUp* up = panelUpOf(layerGame)) up->of_girl_smile();
  }
  if (map == nullptr || !is_on_board(a.row, a.column) || !is_on_board(b.row, b.column)) return 0.3f;
  // The movies come in two files, one for a horizontal pair and one for a vertical pair, and this
  // letter completes the file name.
  const std::string axis = a.row == b.row ? "x" : "y";
  const Vec2 pa = of_cell_center(a.row, a.column);
  const Vec2 pb = of_cell_center(b.row, b.column);
  auto hideBoth = [&] {
    for (const CellPos& p : {a, b})
      if (SpriteSymbol* sprite = of_cell_entry(symbolSprites, p.row, p.column)) sprite->setVisible(false);
  };
  const std::string picA = map->cells[a.row][a.column]->of_get_tex_file_special();
  const std::string picB = map->cells[b.row][b.column]->of_get_tex_file_special();
  const bool pictures = picA.size() > 4 && picB.size() > 4;
  // A special's picture put in place of a placeholder node of the movie.
  auto putPicture = [](Node* place, const std::string& frame) {
    // The picture is added beside the placeholder, not under it, because the placeholder is hidden
    // and a child would be hidden with it.
    if (place == nullptr || place->getParent() == nullptr) return;
    Sprite* sprite = Sprite::createWithSpriteFrameName(frame);
    if (sprite == nullptr) return;
    sprite->setPosition(place->getPosition());
    place->getParent()->addChild(sprite, 1);
  };

  switch (action) {
    case EXCHANGE_SAME_SAME: {
      hideBoth();
      const Vec2 mid = (pa + pb) * 0.5f;
      PUI::of_create_movie_by_csb_once(effectLayer, "csb/tamber_effect_2021/ani_same_double1_bomb_" + axis + ".csb",
                                       mid.x, mid.y, 9, 1.5f * scaleX);
      g->play_sound("ttllxx_sfx/sound_tool_bomb_line_start.mp3");
      return 2.0f;
    }
    case EXCHANGE_LINE_LINE:
    case EXCHANGE_FISH_LINE:
    case EXCHANGE_FISH_BOMB:
    case EXCHANGE_FISH_FISH: {
      hideBoth();
      Node* movie = PUI::of_create_movie_by_csb_once(effectLayer, "csb/tamber_effect_2021/ani_tool_tool_" + axis + ".csb",
                                                     pb.x, pb.y, 9, scaleX);
      if (movie) {
        Node* demo1 = PUI::of_find_by_name(movie, "effect_tool_demo1");
        Node* demo2 = PUI::of_find_by_name(movie, "effect_tool_demo2");
        for (Node* demo : {demo1, demo2})
          if (demo) demo->setVisible(false);
        if (pictures) {
          putPicture(demo1, picA);
          putPicture(demo2, picB);
        }
      }
      play_panel_shake(0.8f);
      g->play_sound("ttllxx_sfx/sound_tool_tool_light.mp3");
      return 0.8f;
    }
    case EXCHANGE_BOMB_BOMB:
    case EXCHANGE_LINE_BOMB: {
      hideBoth();
      Node* movie = PUI::of_create_movie_by_csb_once(effectLayer, "csb/tamber_effect_2021/ani_bomb_line_" + axis + ".csb",
                                                     pb.x, pb.y, 9, 1.5f * scaleX);
      if (movie) {
        Node* bomb1 = PUI::of_find_by_name(movie, "symbol_effect_bomb1");
        Node* bomb2 = PUI::of_find_by_name(movie, "symbol_effect_bomb2");
        Node* line = PUI::of_find_by_name(movie, "symbol_effect_line");
        for (Node* n : {bomb1, bomb2, line})
          if (n) n->setVisible(false);
        if (bomb1 && bomb2 && line && pictures) {
          // For bomb + line the line's picture goes on both bomb places,
          // whichever of the two was touched first.
          const bool aIsBomb = picA.find("bomb") != std::string::npos;
          // With a bomb at a and a line at b, twice is the line's picture and once the bomb's.
          // With the line at a the roles turn round and the result is the same. If both names
          // contain "bomb", both places get bomb pictures.
          const std::string& twice = aIsBomb ? picB : picA;
          const std::string& once = aIsBomb ? picA : picB;
          putPicture(bomb1, twice);
          putPicture(bomb2, twice);
          putPicture(line, once);
        }
      }
      play_panel_shake(1.8f);
      g->play_sound("ttllxx_sfx/sound_tool_bomb_line_start.mp3");
      return 2.0f;
    }
    default: return 0.3f;
  }
}

// Swaps the contents and the sprite pointers of two cells together, so that symbolSprites[r][c]
// keeps showing map->cells[r][c]. An early return leaves both untouched.
float PanelGame::do_exchange(CellPos a, CellPos b, float seconds) {
  LevelMap* map = g->level_map;
  if (map == nullptr || !is_on_board(a.row, a.column) || !is_on_board(b.row, b.column)) return seconds;
  if (symbolSprites.size() != static_cast<size_t>(map->rows)) return seconds;
  // The match rules have read the swap already, so the contents trade places
  // even when a candy has no sprite (its pictures did not load).
  Cell::do_exchange(map->cells[a.row][a.column], map->cells[b.row][b.column]);
  SpriteSymbol*& sa = symbolSprites[a.row][a.column];
  SpriteSymbol*& sb = symbolSprites[b.row][b.column];
  // sa and sb are references into the matrix, so this swap changes the matrix itself. Afterwards
  // sa is the sprite that came from b, and it moves to the centre of a.
  std::swap(sa, sb);
  if (sa != nullptr) sa->do_move(this, seconds, of_cell_center(a.row, a.column));
  if (sb != nullptr) sb->do_move(this, seconds, of_cell_center(b.row, b.column));
  return seconds;
}

// Offers the cell to the player's boosters in turn and stops at the first that acts, so one touch
// uses at most one. False means no booster was spent.
bool PanelGame::do_touch_magic(int row, int col, bool moved) {
  LevelMap* map = g->level_map;
  if (map == nullptr || g->player == nullptr || !is_on_board(row, col)) return false;
  if (!map->cells[row][col]->is_playable() || !map->of_check_help_region_can_clicked(row, col)) return false;
  for (MagicItem* item : g->player->magic_items)
    if (do_magic_on_cell(item, row, col, moved)) return true;
  return false;
}

// Returning false at any point leaves the booster selected and unspent, so each refusal stands
// before the booster is charged. Swipes are refused: a booster acts on the press.
bool PanelGame::do_magic_on_cell(MagicItem* item, int row, int col, bool moved) {
  LevelMap* map = g->level_map;
  if (map == nullptr || item == nullptr || moved || !is_on_board(row, col)) return false;
  Cell* cell = map->cells[row][col];
  if (!cell->is_playable() || !item->allowed_in_level || !item->selected) return false;
  if (item->name != "hammer" && item->name != "bomb" && item->name != "same") return false;
  of_mark_all_symbols();

  const Vec2 at = of_cell_center(row, col);
  float clearDelay = 0.0f;
  if (item->name == "same") {
    const int32_t colour = cell->of_get_color();
    // A cell without a colour gives "same" nothing to collect, so it is refused before a record is
    // added.
    if (colour < 0) return false;
    ToolNeeding rec(NEED_SAME);
    rec.origin = CellPos(row, col);
    rec.targetColor = colour;
    rec.colorCells = map->of_get_same_aims(colour, CellPos::none(), CellPos::none());
    map->needings.push_back(rec);
    // The colour pass lists the cells of the colour without the record's own
    // cell, so the touched candy is cleared on its own, first.
    map->matchEngine->do_clear_cell_by_magic(row, col, false, false);
    PUI::of_create_movie_by_csb_once(effectLayer, "csb/tamber_effect_2021/ani_magic/eff_tool_same_do.csb", at.x, at.y,
                                     9, scaleX);
    of_play_sound_post(1.8f, "ttllxx_sfx/word/word_cool.mp3");
  } else if (item->name == "bomb") {
    MatchEngine* rules = map->matchEngine;
    // The whole column goes first, then the row without the crossing cell, so the touched cell is
    // cleared once. On a 9 by 9 board that makes 9 + 8 = 17 cells.
    for (int32_t r = 0; r < map->rows; ++r) rules->do_clear_cell_by_magic(r, col, false, false);
    for (int32_t c = 0; c < map->columns; ++c)
      if (c != col) rules->do_clear_cell_by_magic(row, c, false, false);
    // Footcloth spreads outward along each arm from the first footcloth met.
    static const CellPos kArms[4] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
    for (const CellPos& d : kArms) {
      // Once true, the flag stays true to the end of the arm. With a touch at column 2 and the
      // first footcloth at column 4, column 3 is left out and columns 4, 5 and on are marked.
      // Footcloth under the touched cell marks all four arms from their first cell.
      bool spread = cell->footcloth == 1;
      for (int32_t r = row + d.row, c = col + d.column; is_on_board(r, c); r += d.row, c += d.column) {
        if (map->cells[r][c]->footcloth == 1) spread = true;
        if (spread) map->pendingHits[r][c].spread_footcloth = true;
      }
    }
    PUI::of_create_movie_by_csb_once(effectLayer, "csb/tamber_effect_2021/ani_magic/eff_tool_bomb_do.csb", at.x, at.y,
                                     9, 1.5f * scaleX);
    // The delays follow the movie: the push comes at 1.3 seconds, the two line effects at 1.5, and
    // clearDelay lets the clearing begin at 1.5 as well.
    of_run_delayed(1.5f, [this, row, col] {
      if (effects) {
        effects->of_play_movie_line(row, col, 1, 0);
        effects->of_play_movie_line(row, col, 2, 0);
      }
    });
    of_play_sound_post(1.0f, "ttllxx_sfx/sound_tool_bomb_line.mp3");
    of_run_delayed(1.3f, [this, row, col] {
      if (effects) effects->of_play_physical_push(row, col, 26);
    });
    clearDelay = 1.5f;
  } else {
    // The hammer needs something to hit: a symbol, or jelly on an empty cell. A charge stone is
    // refused too, and in both cases the booster is kept.
    if (cell->symbol == SYMBOL_EMPTY && cell->jelly == 0) return false;
    if (cell->symbol == SYMBOL_STONE && cell->stone == STONE_CHARGE) return false;
    PUI::of_create_movie_by_csb_once(effectLayer, "csb/tamber_effect_2021/ani_magic/eff_tool_hammer_do.csb", at.x, at.y,
                                     9, scaleX);
    map->matchEngine->do_clear_cell_by_magic(row, col, true, true);
    do_ghost_leave(row, col);
    of_play_sound_post(0.5f, "ttllxx_sfx/sound_magic_hammer.mp3");
    of_run_delayed(0.7f, [this, row, col] {
      if (effects) effects->of_play_physical_push(row, col, 25);
    });
    of_play_sound_post(1.0f, "ttllxx_sfx/word/word_cool.mp3");
    clearDelay = 0.8f;
  }

  // The name is emptied before the refresh, because of_help_refresh builds a new overlay for as
  // long as a helping booster is named.
  map->helpingBooster.clear();
  of_help_refresh();
  item->selected = false;
  g->player->of_use_magic(item->name);
  AchieveTask::of_add_key("_qqq_rrr_wwww_zzz_1206");
  if (layerGame && layerGame->panelDown) layerGame->panelDown->of_refresh();
  if (g->daily_task) {
    g->daily_task->boostersUsed += 1;
    g->daily_task->of_save();
  }

  // A booster runs the same turn as a swap but costs no move: moves_left is untouched, and
  // moveMade is not set, so it starts no timer bomb countdown of its own.
  busy = 1;
  of_begin_turn();
  of_clear_later(clearDelay, EXCHANGE_NORMAL);
  return true;
}

// Takes a ghost off the board and lets a separate looping movie carry it away. Cells without a
// ghost are left alone, so the hammer can call this for whatever it hits.
void PanelGame::do_ghost_leave(int row, int col) {
  LevelMap* map = g->level_map;
  if (map == nullptr || !is_on_board(row, col)) return;
  Cell* cell = map->cells[row][col];
  if (!cell->is_ghost()) return;
  // The cell is emptied before its sprite is made again, so that the new drawing shows the empty
  // cell and not the ghost.
  cell->symbol = SYMBOL_EMPTY;
  of_init_symbol_single(row, col);
  const Vec2 at = of_cell_center(row, col);
  Node* ghost = PUI::of_create_movie_by_csb_repeatforever(effectLayer, "csb/tamber_ui_spine_symbol/symbol_ghost.csb",
                                                          at.x, at.y, 9, 1.6f * scaleX);
  // The movie repeats for ever, so it has to remove itself once the 0.7 second wait and the one
  // second jump are over.
  if (ghost)
    ghost->runAction(Sequence::create(DelayTime::create(0.7f), JumpTo::create(1.0f, Vec2(200, 800), 100, 1),
                                      RemoveSelf::create()));
}
