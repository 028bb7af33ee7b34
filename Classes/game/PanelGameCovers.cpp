// Coverings and big stones, the two obstacles that span several cells: their
// nodes, the candy flights into a covering's lid, the hits a big stone's
// parts hand to its anchor, and the end of both. Also the refill of emptied
// cells from the contents the level kept for them.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/PUI.h"
#include "board/LevelMap.h"
#include "engine/Engine.h"
#include "engine/ui/TextBMFont.h"
#include "game/PanelGame.h"
#include "manager/CandyManager.h"

using namespace engine;

namespace {

const std::string kSymbols = "csb/tamber_ui_spine_symbol/";

LevelMap* board_map() { return g != nullptr ? g->level_map : nullptr; }

// Null stands for a position off the board as well as a missing cell, so loops over a covering's
// or stone's area can run past the edge and skip what comes back null.
Cell* cell_at(int row, int col) {
  LevelMap* map = board_map();
  if (map == nullptr || !map->is_on_board(row, col)) return nullptr;
  return map->cells[static_cast<size_t>(row)][static_cast<size_t>(col)];
}

// The slot of a per-cell node matrix; null when the matrix does not reach it.
template <class T>
T* slot(PanelGame::Matrix<T>& matrix, int row, int col) {
  // The column is checked against its own row's length, so uneven rows are fine. Callers get the
  // address of the slot and not the node, which lets them store a new node or clear the old one
  // through it; it holds until the matrix is resized.
  if (row < 0 || col < 0) return nullptr;
  const auto r = static_cast<size_t>(row);
  const auto c = static_cast<size_t>(col);
  if (r >= matrix.size() || c >= matrix[r].size()) return nullptr;
  return &matrix[r][c];
}

// A part's pending hits leave it; the footcloth mark stays with the cell.
void empty_entry(CellEffect& entry) {
  // Saved before of_reset and written back after it, so the mark survives whatever the reset does
  // to the entry.
  const bool footcloth = entry.spread_footcloth;
  entry.of_reset();
  entry.spread_footcloth = footcloth;
}

// The label itself is the record of how many candies have landed, since the cell's own count runs
// ahead of it. Text without a leading number reads as 0.
int shown_number(const ui::TextBMFont* label) {
  if (label == nullptr) return 0;
  return std::atoi(label->getString().c_str());
}

// Number and tick exclude each other: 3 shows the number and hides the tick, 0 does the reverse.
void show_count(ui::TextBMFont* label, Node* tick, int shown) {
  if (label != nullptr) {
    label->setString(std::to_string(shown));
    label->setVisible(shown > 0);
  }
  if (tick != nullptr) tick->setVisible(shown < 1);
}

}  // namespace

// ---- coverings -------------------------------------------------------------

void PanelGame::of_covering_ui_refresh(int row, int col, bool update) {
  Cell* cell = cell_at(row, col);
  Node** lidSlot = slot(coveringNodes, row, col);
  // This also catches a candy that lands after its covering was lifted: covered is 0 by then, so
  // the late call ends here and no new lid is built.
  if (cell == nullptr || lidSlot == nullptr || cell->covered != 1 || cell->covering_anchor != 1) return;
  Node* lid = *lidSlot;
  if (lid == nullptr) {
    lid = SceneFile::createNode(kSymbols + "symbol_covering_top.csb");
    if (lid == nullptr || effectLayer == nullptr) return;
    // The lid starts at the corner of the anchor cell, not at its centre, and its frame stretches
    // from there over covering_cols by covering_rows cells. Half of that size is therefore the
    // middle of the covering.
    lid->setPosition(Vec2(static_cast<float>(col) * cellWidth, static_cast<float>(row) * cellHeight));
    effectLayer->addChild(lid, -1);
    *lidSlot = lid;
    const Size size(static_cast<float>(cell->covering_cols) * cellWidth,
                    static_cast<float>(cell->covering_rows) * cellHeight);
    if (Node* frame = PUI::of_find_by_name(lid, "sp_convering_frame")) frame->setContentSize(size);
    if (Node* target = PUI::of_find_by_name(lid, "node_covering_collect_target")) {
      target->setPosition(Vec2(size.width * 0.5f, size.height * 0.5f));
      target->setScale(1.2f * scaleX);
      Node* symbolNode = PUI::of_find_by_name(target, "node_symbol");
      Node* demo = PUI::of_find_by_name(target, "sp_target_single_demo");
      if (symbolNode != nullptr && demo != nullptr) {
        // The demo picture is hidden but stays in the tree: its position places the real candy
        // picture here, and of_covering_collect aims the flying candies at it.
        demo->setVisible(false);
        if (Sprite* candy = Sprite::createWithSpriteFrameName("f" + std::to_string(cell->covering_color) + ".png")) {
          candy->setPosition(demo->getPosition());
          symbolNode->addChild(candy);
        }
      }
    }
  } else if (!update) {
    // A plain refresh of an existing lid leaves the number alone; writing the real count now would
    // get ahead of the candies still in the air.
    return;
  }
  auto* label = dynamic_cast<ui::TextBMFont*>(PUI::of_find_by_name(lid, "label_real"));
  Node* tick = PUI::of_find_by_name(lid, "sp_right");
  const int count = cell->covering_need;
  if (!update) {
    show_count(label, tick, count);
    return;
  }
  // Each arriving candy takes exactly one off the shown number until it
  // meets the real count, which dropped when the candy was cleared.
  const int v = shown_number(label);
  // With 5 shown and a real count of 3, the first landing shows 4 and the second 3; another call
  // then finds 3 against 3 and stays there. A shown 1 with a real count of 0 goes to 0 and brings
  // up the tick.
  show_count(label, tick, count < std::max(v, 1) ? (v < 2 ? 0 : v - 1) : count);
}

void PanelGame::of_covering_collect(const Cell& before, const Cell& after, int row, int col) {
  LevelMap* map = board_map();
  if (map == nullptr || !map->is_on_board(row, col)) return;
  // Only a coloured candy that left its cell empty pays into a lid. This relies on the before and
  // after copies do_clear_symbol passes in.
  if (before.symbol < SYMBOL_COLOR_FIRST || before.symbol > SYMBOL_COLOR_LAST || after.symbol != SYMBOL_EMPTY) return;
  const int colour = before.symbol;
  // Every cleared candy looks for a lid: the rows are read straight.
  for (int r = 0; r < map->rows; ++r) {
    const std::vector<Cell*>& cells = map->cells[static_cast<size_t>(r)];
    for (int c = 0; c < map->columns; ++c) {
      Cell* served = cells[static_cast<size_t>(c)];
      if (served == nullptr || served->covered != 1 || served->covering_color != colour || served->covering_need <= 0)
        continue;
      // The real count drops at once while the shown number waits for the landing. A second candy
      // of the same colour in this step thus already sees the lower need, and moves on to another
      // lid when this one is full.
      --served->covering_need;
      int anchorRow = served->covering_row;
      int anchorCol = served->covering_col;
      // The landing refreshes the lid at the anchor; when the stored anchor is off the board, the
      // serving cell itself is used instead.
      if (!map->is_on_board(anchorRow, anchorCol)) {
        anchorRow = r;
        anchorCol = c;
      }
      // The candy flies to the lid's candy picture, or to the middle of the
      // covering when the lid lacks it.
      Vec2 target = of_cell_center(r, c) + Vec2(static_cast<float>(served->covering_cols) * cellWidth * 0.5f,
                                                static_cast<float>(served->covering_rows) * cellHeight * 0.5f);
      Node** lidSlot = slot(coveringNodes, r, c);
      Node* lid = lidSlot != nullptr ? *lidSlot : nullptr;
      Node* aim = PUI::of_find_by_name(PUI::of_find_by_name(PUI::of_find_by_name(lid, "node_covering_collect_target"),
                                                            "node_symbol"),
                                       "sp_target_single_demo");
      // The picture's position is relative to its parent, so the parent converts it to world space
      // before effectLayer turns it into its own, where the candy flies.
      if (aim != nullptr && effectLayer != nullptr && aim->getParent() != nullptr)
        target = effectLayer->convertToNodeSpace(aim->getParent()->convertToWorldSpace(aim->getPosition()));
      const Vec2 from = of_cell_center(row, col);
      // Flight time grows with distance, at 1.2 seconds per 480 units: a candy 240 units away
      // takes 0.6 seconds.
      const float duration = 1.2f * from.distance(target) / 480.0f;
      auto* arrive = CallFunc::create([this, anchorRow, anchorCol] { of_covering_ui_refresh(anchorRow, anchorCol, true); });
      Sprite* candy = Sprite::createWithSpriteFrameName("f" + std::to_string(colour) + ".png");
      if (candy == nullptr || effectLayer == nullptr) {
        // No candy to fly: the lid still counts it down when it would have landed.
        if (panelNode != nullptr)
          panelNode->runAction(Sequence::create(DelayTime::create(duration + 0.05f), arrive));
        // The need was already lowered, so the search must end here too, or the same candy would
        // pay into a second lid.
        return;
      }
      candy->setPosition(from);
      candy->setScale(scaleX, scaleY);
      effectLayer->addChild(candy, 1);
      // The landing call comes before RemoveSelf because the sequence runs on the candy and would
      // stop with its removal.
      candy->runAction(Sequence::create(JumpTo::create(duration, target, 2.0f * cellWidth, 1), DelayTime::create(0.05f),
                                        arrive, RemoveSelf::create()));
      // One candy serves one lid, the first match in row order.
      return;
    }
  }
}

bool PanelGame::of_covering_check_and_clear_single(int row, int col) {
  Cell* anchor = cell_at(row, col);
  // Parts are turned away here, so a covering is lifted once, through its anchor, and only when no
  // candy is needed any more.
  if (anchor == nullptr || anchor->covered != 1 || anchor->covering_anchor != 1 || anchor->covering_need > 0)
    return false;
  // The area runs from the anchor towards higher rows and columns: an anchor at row 2, column 3
  // with 2 rows and 3 columns covers rows 2 to 3 and columns 3 to 5. The anchor is left out of the
  // loop and emptied after it.
  for (int r = row; r < row + anchor->covering_rows; ++r) {
    for (int c = col; c < col + anchor->covering_cols; ++c) {
      Cell* part = cell_at(r, c);
      if (part == nullptr || part == anchor) continue;
      part->symbol = SYMBOL_EMPTY;
      part->stone = 0;
      part->covered = 0;
      of_init_symbol_single(r, c);
    }
  }
  anchor->symbol = SYMBOL_EMPTY;
  anchor->stone = 0;
  anchor->covered = 0;
  Node** lidSlot = slot(coveringNodes, row, col);
  if (lidSlot != nullptr && *lidSlot != nullptr) {
    (*lidSlot)->runAction(Sequence::create(DelayTime::create(0.3f), EaseSineOut::create(MoveBy::create(1.2f, Vec2(0.0f, -500.0f))),
                                           RemoveSelf::create()));
    *lidSlot = nullptr;
    if (g != nullptr) g->play_sound("ttllxx_sfx/sound_clear_bear.mp3");
  }
  of_init_symbol_single(row, col);
  return true;
}

bool PanelGame::of_covering_check_and_clear_all() {
  LevelMap* map = board_map();
  if (map == nullptr) return false;
  bool lifted = false;
  // The call stands left of the || on purpose: the other way round, the first lifted covering
  // would keep all later ones from being checked.
  for (int r = 0; r < map->rows; ++r)
    for (int c = 0; c < map->columns; ++c) lifted = of_covering_check_and_clear_single(r, c) || lifted;
  // Refilling waits until all finished coverings are open, and then one pass serves all their
  // cells.
  if (lifted) of_reset_symbols_by_code();
  return lifted;
}

// ---- big stones ------------------------------------------------------------

void PanelGame::of_bigstone_ui_refresh(int row, int col, bool /*flag*/) {
  Cell* cell = cell_at(row, col);
  Node** stoneSlot = slot(bigStoneNodes, row, col);
  // The type picks the scene file by number, so values outside 1 to 8 are turned away before a
  // name is built. Parts draw nothing; the anchor's node stands for the whole stone.
  if (cell == nullptr || stoneSlot == nullptr || cell->symbol != SYMBOL_STONE || cell->stone != STONE_BIGSTONE ||
      cell->bigstone_type < 1 || cell->bigstone_type > 8 || cell->bigstone_anchor != 1)
    return;
  // The node is built on the first call and kept in its slot; later calls just update the marks.
  // With 3 hits left, sp_collect0 to sp_collect2 are visible.
  if (*stoneSlot == nullptr) {
    Node* stone = SceneFile::createNode(kSymbols + "bigstone/node_bigstone" + std::to_string(cell->bigstone_type) + ".csb");
    if (stone == nullptr || symbolLayer == nullptr) return;
    stone->setScale(scaleX, scaleY);
    stone->setPosition(Vec2(static_cast<float>(col) * cellWidth, static_cast<float>(row) * cellHeight));
    symbolLayer->addChild(stone);
    *stoneSlot = stone;
  }
  // The stone shows its remaining hits as marks.
  for (int i = 0; i < 16; ++i)
    if (Node* mark = PUI::of_find_by_name(*stoneSlot, "sp_collect" + std::to_string(i)))
      mark->setVisible(i < cell->bigstone_hits);
}

// Every hit on a big stone counts at its anchor, and a stone loses at most
// four hits a pass however many of its cells were hit:
//   . P P      P = part cells with hits, A = anchor
//   A P .  ->  the anchor takes one hit per hit part, then at most four
void PanelGame::of_bigstone_queue_effects() {
  // do_clear runs this before do_clear_symbol, which skips cells without hits. Once the parts are
  // emptied here, the anchor is the stone's one cell that still takes hits.
  LevelMap* map = board_map();
  if (map == nullptr) return;
  auto entry_at = [map](int r, int c) -> CellEffect* {
    const auto ur = static_cast<size_t>(r);
    const auto uc = static_cast<size_t>(c);
    if (ur >= map->pendingHits.size() || uc >= map->pendingHits[ur].size()) return nullptr;
    return &map->pendingHits[ur][uc];
  };
  // Every clear step passes over the whole board twice: the rows are read straight.
  for (int r = 0; r < map->rows; ++r) {
    const std::vector<Cell*>& cells = map->cells[static_cast<size_t>(r)];
    for (int c = 0; c < map->columns; ++c) {
      Cell* cell = cells[static_cast<size_t>(c)];
      CellEffect* entry = entry_at(r, c);
      if (cell == nullptr || entry == nullptr || !cell->is_bigstone() || cell->bigstone_anchor == 1 || entry->hits.empty())
        continue;
      CellEffect* anchor = map->is_on_board(cell->bigstone_row, cell->bigstone_col)
                               ? entry_at(cell->bigstone_row, cell->bigstone_col)
                               : nullptr;
      if (anchor != nullptr) {
        // A part adds one hit however many it had: three hits on one part become a single
        // HIT_CLEAR. The follow data is overwritten each time, so the last hit part in row order
        // decides it.
        anchor->add_hit(HIT_CLEAR, -1);
        anchor->follow_kind = entry->follow_kind;
        anchor->follow_pos = entry->follow_pos;
      }
      // Emptied even when the anchor is off the board, so a part never keeps hits of its own for
      // do_clear_symbol to apply.
      empty_entry(*entry);
    }
  }
  // The cap needs its own sweep, because an anchor can come before some of its parts in row order
  // and its total is known only after all of them.
  for (int r = 0; r < map->rows; ++r) {
    const std::vector<Cell*>& cells = map->cells[static_cast<size_t>(r)];
    for (int c = 0; c < map->columns; ++c) {
      Cell* cell = cells[static_cast<size_t>(c)];
      CellEffect* entry = entry_at(r, c);
      // An anchor with 2 hits of its own and 5 hit parts holds 7 and is cut to 4 plain ones. Up to
      // four hits are left as they are, with their kinds.
      if (cell == nullptr || entry == nullptr || !cell->is_bigstone() || cell->bigstone_anchor != 1 ||
          entry->hits.size() < 5)
        continue;
      empty_entry(*entry);
      for (int i = 0; i < 4; ++i) entry->add_hit(HIT_CLEAR, -1);
    }
  }
}

bool PanelGame::of_bigstone_check_and_clear_all() {
  LevelMap* map = board_map();
  if (map == nullptr) return false;
  bool spent = false;
  for (int r = 0; r < map->rows; ++r) {
    for (int c = 0; c < map->columns; ++c) {
      Cell* anchor = cell_at(r, c);
      if (anchor == nullptr || !anchor->is_bigstone() || anchor->bigstone_anchor != 1 || anchor->bigstone_hits > 0)
        continue;
      spent = true;
      // Both sizes are copied first, because the loop's first cell is the anchor itself and its
      // bigstone_rows and bigstone_cols are zeroed there.
      const int height = anchor->bigstone_rows;
      const int width = anchor->bigstone_cols;
      for (int pr = r; pr < r + height; ++pr) {
        for (int pc = c; pc < c + width; ++pc) {
          Cell* part = cell_at(pr, pc);
          if (part == nullptr) continue;
          part->symbol = SYMBOL_EMPTY;
          part->stone = 0;
          part->stone_layers = 0;
          part->bigstone_type = 0;
          part->bigstone_rows = 0;
          part->bigstone_cols = 0;
          part->bigstone_row = -1;
          part->bigstone_col = -1;
          of_init_symbol_single(pr, pc);
        }
      }
      Node** stoneSlot = slot(bigStoneNodes, r, c);
      if (stoneSlot != nullptr && *stoneSlot != nullptr) {
        Node* stone = *stoneSlot;
        // Raised above its neighbours for the flight out. The node hops for 0.2 seconds and flies
        // off sideways for 0.8, growing by 1.25 and shrinking by 0.8, which brings it back to its
        // starting size. Its slot is cleared at once, so the board no longer refers to a node that
        // removes itself.
        stone->setLocalZOrder(1000);
        stone->runAction(Sequence::create(
            Spawn::create(MoveBy::create(0.2f, Vec2(0.0f, -cellWidth)), ScaleBy::create(0.2f, 1.25f)),
            Spawn::create(MoveBy::create(0.8f, Vec2(10.0f * cellWidth, -0.2f * cellHeight)), ScaleBy::create(0.3f, 0.8f)),
            RemoveSelf::create()));
        *stoneSlot = nullptr;
      }
    }
  }
  // The freed cells take their kept contents before do_clear starts the fall; the returned flag
  // makes it wait at least half a second.
  if (spent) of_reset_symbols_by_code();
  return spent;
}

// ---- refill from kept contents ---------------------------------------------

namespace {

// What a delayed-contents letter puts into an emptied cell; false when the
// letter names nothing.
bool apply_code(Cell& cell, const std::string& code) {
  if (code.size() != 1) return false;
  const char letter = code[0];
  // The search covers exactly five characters, so each string passed in must have at least that
  // many. The result is the letter's index, or -1.
  auto at = [letter](const char* letters) {
    const char* hit = std::char_traits<char>::find(letters, 5, letter);
    return hit != nullptr ? static_cast<int>(hit - letters) : -1;
  };
  // The index plus one is the number of layers: C is at index 2 and gives a stone with 3 layers.
  if (int k = at("ABCDE"); k >= 0) {
    cell.symbol = SYMBOL_STONE;
    cell.stone = 0;
    cell.stone_layers = k + 1;
    cell.stone_color = -1;
  } else if (letter == 'H' || letter == 'I') {
    cell.symbol = SYMBOL_CHOCOLATE;
    cell.chocolate = letter == 'H' ? 1 : 2;
  } else if (int m = at("JKOPQ"); m >= 0) {
    // The letters are not consecutive, so the place in the string counts and not the alphabet: O
    // is third and gives 3 layers.
    cell.symbol = SYMBOL_MOVE_STONE;
    cell.move_kind = MOVE_STONE;
    cell.move_layers = m + 1;
  } else if (int h = at("RSTUV"); h >= 0) {
    cell.symbol = SYMBOL_MOVE_STONE;
    cell.move_kind = MOVE_HARD_STONE;
    cell.move_layers = h + 1;
  } else if (letter == 'X' || letter == 'Y') {
    cell.symbol = letter == 'X' ? SYMBOL_GOODS_12 : SYMBOL_GOODS_13;
  } else {
    return false;
  }
  return true;
}

}  // namespace

void PanelGame::of_reset_symbols_by_code() {
  LevelMap* map = board_map();
  if (map == nullptr) return;
  for (int r = 0; r < map->rows; ++r) {
    for (int c = 0; c < map->columns; ++c) {
      Cell* cell = cell_at(r, c);
      if (cell == nullptr || cell->map != 1 || cell->symbol != SYMBOL_EMPTY) continue;
      // The stores are tried in a fixed order, obstacle, chocolate, tool, then covered contents,
      // and one call uses at most one of them. A cell with both an obstacle and a tool gets the
      // obstacle now and the tool when it is next found empty.
      if (!cell->haveobstacle.empty() && cell->haveobstacle != "0") {
        apply_code(*cell, cell->haveobstacle);
        // Set to "0" so the obstacle is given out once. This happens for an unknown letter too,
        // which leaves the cell empty and the next store free for a later call.
        cell->haveobstacle = "0";
      } else if (cell->havechocolate >= 1) {
        cell->symbol = SYMBOL_CHOCOLATE;
        cell->chocolate = cell->havechocolate;
        cell->havechocolate = 0;
      } else if (cell->havetool >= 1) {
        // The colour is drawn from 0 up to colors - 1; the modulo is skipped when there are no
        // colours, as it would divide by zero.
        cell->symbol = map->colors > 0 ? std::rand() % map->colors : 0;
        cell->tool = cell->havetool;
        if (cell->tool == TOOL_BOMB) cell->bomb_state = 1;
        // These two tools carry no colour, so the one just drawn is replaced.
        if (cell->tool == TOOL_SAME || cell->tool == TOOL_WHEEL) cell->symbol = SYMBOL_COLORLESS;
        cell->havetool = 0;
      } else {
        // What a covering hid comes back first; the cell stays empty for the
        // refill when nothing was kept for it.
        const auto ur = static_cast<size_t>(r);
        const auto uc = static_cast<size_t>(c);
        Cell* kept = ur < map->coveredCells.size() && uc < map->coveredCells[ur].size() ? map->coveredCells[ur][uc]
                                                                                          : nullptr;
        if (kept == nullptr || kept->symbol < 0) continue;
        // The contents are copied and the kept cell is then reset, not deleted: it stays in
        // coveredCells, and the reset keeps the same contents from coming back a second time.
        Cell::of_copy_dynamic(kept, cell);
        kept->do_reset_content();
      }
      cell->of_format();
      of_init_symbol_single(r, c);
    }
  }
}
