// The static background of the board: a checkered tile under every playable
// cell, the frame around the playable area (half-side bars, outer and inner
// corners), fences between walled cells, portal doors, the fruit exit marker
// and the road loops. Nothing of it changes during play.
#include <cstdlib>
#include <string>

#include "base/PF.h"
#include "base/PUI.h"
#include "board/LevelMap.h"
#include "board/LevelTarget.h"
#include "engine/Engine.h"
#include "engine/FileUtils.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "game/PanelGame.h"
#include "manager/CandyManager.h"

using namespace engine;

namespace {

LevelMap* board_map() { return g != nullptr ? g->level_map : nullptr; }

// P(r, c): on the board and playable.
bool playable(int row, int col) {
  const LevelMap* map = board_map();
  if (map == nullptr || !map->is_on_board(row, col)) return false;
  const Cell* cell = map->cells[static_cast<size_t>(row)][static_cast<size_t>(col)];
  return cell != nullptr && cell->map > 0;
}

bool side_neighbours(CellPos a, CellPos b) { return std::abs(a.row - b.row) + std::abs(a.column - b.column) == 1; }

// Which side of `centre` a side neighbour lies on.
enum Side { SIDE_NONE, SIDE_LEFT, SIDE_TOP, SIDE_RIGHT, SIDE_BOTTOM };

Side side_of(CellPos centre, CellPos other) {
  if (!side_neighbours(centre, other)) return SIDE_NONE;
  if (other.column < centre.column) return SIDE_LEFT;
  if (other.column > centre.column) return SIDE_RIGHT;
  return other.row > centre.row ? SIDE_TOP : SIDE_BOTTOM;
}

// The turn of a road corner joining two sides (the picture joins left and top).
bool corner_rotation(Side a, Side b, float& degrees) {
  auto joins = [&](Side x, Side y) { return (a == x && b == y) || (a == y && b == x); };
  if (joins(SIDE_LEFT, SIDE_TOP)) degrees = 0.0f;
  else if (joins(SIDE_TOP, SIDE_RIGHT)) degrees = 90.0f;
  else if (joins(SIDE_RIGHT, SIDE_BOTTOM)) degrees = 180.0f;
  else if (joins(SIDE_BOTTOM, SIDE_LEFT)) degrees = -90.0f;
  else return false;
  return true;
}

}  // namespace

Sprite* PanelGame::of_create_map_sprite(const std::string& frame) {
  if (backgroundLayer == nullptr) return nullptr;
  Sprite* sprite = Sprite::createWithSpriteFrameName(frame);
  if (sprite == nullptr) return nullptr;
  sprite->setScale(scale_map_x, scale_map_y);
  backgroundLayer->addChild(sprite, 1);
  return sprite;
}

namespace {

// One background piece: a frame scaled by the map scale with the given point
// of it on the given position.
Sprite* map_piece(Node* parent, const std::string& frame, const Vec2& position, const Vec2& anchor, float sx,
                  float sy, int z = 1) {
  if (parent == nullptr) return nullptr;
  Sprite* sprite = Sprite::createWithSpriteFrameName(frame);
  if (sprite == nullptr) return nullptr;
  sprite->setAnchorPoint(anchor);
  sprite->setPosition(position);
  sprite->setScale(sx, sy);
  parent->addChild(sprite, z);
  return sprite;
}

}  // namespace

void PanelGame::of_create_map() {
  LevelMap* map = board_map();
  if (map == nullptr) return;
  scale_map_x = cellWidth / 128.0f;
  scale_map_y = cellHeight / 128.0f;
  map_cell_width = cellWidth;
  map_cell_height = cellHeight;
  // The pieces join without seams only when sampled without filtering.
  if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName("map_cell_1.png")) {
    if (Texture2D* texture = frame->getTexture()) texture->setAliasTexParameters();
  }
  for (int r = 0; r < map->rows; ++r) {
    for (int c = 0; c < map->columns; ++c) {
      const Cell* cell = map->cells[static_cast<size_t>(r)][static_cast<size_t>(c)];
      if (cell == nullptr) continue;
      const float x = (static_cast<float>(c) + 0.5f) * map_cell_width;
      const float y = (static_cast<float>(r) + 0.5f) * map_cell_height;
      if (cell->map < 1) {
        of_create_map_inner(r, c, *cell, x, y);
      } else {
        of_create_map_cell(r, c, *cell, x, y);
        of_create_map_outer(r, c, *cell, x, y);
        of_create_map_bar(r, c, *cell, x, y);
        of_create_map_fence(r, c, *cell, x, y);
        of_create_map_from(r, c, *cell, x, y);
      }
    }
  }
  of_create_map_roads();

  // The geometry for whoever lines up screenshots with cells.
  std::string text = "map_cell_width = " + PF::tostring(map_cell_width) + "\n";
  text += "map_cell_height = " + PF::tostring(map_cell_height) + "\n";
  text += "scale_map_x = " + PF::tostring(scale_map_x) + "\n";
  text += "scale_map_y = " + PF::tostring(scale_map_y) + "\n";
  for (int r = 0; r < map->rows; ++r) {
    for (int c = 0; c < map->columns; ++c) {
      text += PF::tostring((static_cast<float>(c) + 0.5f) * map_cell_width) + "\t";
      text += PF::tostring((static_cast<float>(r) + 0.5f) * map_cell_height) + "\t";
    }
    text += "\n";
  }
  PF::write_string(FileUtils::getInstance()->getWritablePath(), "map_postion", text);
}

void PanelGame::of_create_map_cell(int row, int col, Cell cell, float x, float y) {
  const bool light = (row % 2 == 0) == (col % 2 == 0);
  map_piece(backgroundLayer, light ? "map_cell_2.png" : "map_cell_1.png", Vec2(x, y), Vec2(0.5f, 0.5f), scale_map_x,
            scale_map_y);
  const LevelTarget* target = g != nullptr ? g->level_target : nullptr;
  const bool fruitGoal = target != nullptr && (target->goal.s12 > 0 || target->goal.s13 > 0);
  if (!fruitGoal || !cell.exit || cell.map != 1) return;
  Sprite* exit = map_piece(backgroundLayer, "map_exit.png", Vec2(x, y - map_cell_height / 1.8f), Vec2(0.5f, 0.5f),
                           scale_map_x, scale_map_y, 2);
  if (exit == nullptr) return;
  exit->setOpacity(180);
  exit->runAction(RepeatForever::create(Sequence::create(FadeTo::create(1.0f, 180), FadeTo::create(1.0f, 250))));
  exit->runAction(RepeatForever::create(Sequence::create(MoveBy::create(1.0f, Vec2(0.0f, -5.0f * scale_map_y)),
                                                         MoveBy::create(1.0f, Vec2(0.0f, 5.0f * scale_map_y)))));
}

void PanelGame::of_create_map_outer(int row, int col, Cell, float x, float y) {
  const Vec2 centre(x, y);
  const bool left = playable(row, col - 1), right = playable(row, col + 1);
  const bool above = playable(row + 1, col), below = playable(row - 1, col);
  if (!left && !above && !playable(row + 1, col - 1))
    map_piece(backgroundLayer, "map_bar_outer_0.png", centre, Vec2(1, 0), scale_map_x, scale_map_y);
  if (!right && !above && !playable(row + 1, col + 1))
    map_piece(backgroundLayer, "map_bar_outer_1.png", centre, Vec2(0, 0), scale_map_x, scale_map_y);
  if (!right && !below && !playable(row - 1, col + 1))
    map_piece(backgroundLayer, "map_bar_outer_2.png", centre, Vec2(0, 1), scale_map_x, scale_map_y);
  if (!left && !below && !playable(row - 1, col - 1))
    map_piece(backgroundLayer, "map_bar_outer_3.png", centre, Vec2(1, 1), scale_map_x, scale_map_y);
}

// Each side is drawn in two halves outside the cell; a half goes where the
// frame runs straight on past it:
//   # #          the upper half of this cell's left side is drawn when the
//   # X  <- X    cell above is playable and the left and upper-left are not.
void PanelGame::of_create_map_bar(int row, int col, Cell, float x, float y) {
  const float hw = map_cell_width / 2.0f;
  const float hh = map_cell_height / 2.0f;
  const Vec2 leftEdge(x - hw, y), rightEdge(x + hw, y), bottomEdge(x, y - hh), topEdge(x, y + hh);
  const bool left = playable(row, col - 1), right = playable(row, col + 1);
  const bool above = playable(row + 1, col), below = playable(row - 1, col);
  const bool upLeft = playable(row + 1, col - 1), upRight = playable(row + 1, col + 1);
  const bool downLeft = playable(row - 1, col - 1), downRight = playable(row - 1, col + 1);
  auto bar = [&](bool draw, const char* frame, const Vec2& at, const Vec2& anchor) {
    if (draw) map_piece(backgroundLayer, frame, at, anchor, scale_map_x, scale_map_y);
  };
  bar(above && !left && !upLeft, "map_bar_left.png", leftEdge, Vec2(1, 0));
  bar(below && !left && !downLeft, "map_bar_left.png", leftEdge, Vec2(1, 1));
  bar(left && !below && !downLeft, "map_bar_below.png", bottomEdge, Vec2(1, 1));
  bar(right && !below && !downRight, "map_bar_below.png", bottomEdge, Vec2(0, 1));
  bar(below && !right && !downRight, "map_bar_right.png", rightEdge, Vec2(0, 1));
  bar(above && !right && !upRight, "map_bar_right.png", rightEdge, Vec2(0, 0));
  bar(right && !above && !upRight, "map_bar_top.png", topEdge, Vec2(0, 0));
  bar(left && !above && !upLeft, "map_bar_top.png", topEdge, Vec2(1, 0));
}

void PanelGame::of_create_map_inner(int row, int col, Cell cell, float x, float y) {
  if (cell.map != 0 || row < 0) return;
  const Vec2 centre(x, y);
  const bool left = playable(row, col - 1), right = playable(row, col + 1);
  const bool above = playable(row + 1, col), below = playable(row - 1, col);
  if (left && above) map_piece(backgroundLayer, "map_bar_inner_0.png", centre, Vec2(1, 0), scale_map_x, scale_map_y);
  if (right && above) map_piece(backgroundLayer, "map_bar_inner_1.png", centre, Vec2(0, 0), scale_map_x, scale_map_y);
  if (right && below) map_piece(backgroundLayer, "map_bar_inner_2.png", centre, Vec2(0, 1), scale_map_x, scale_map_y);
  if (left && below) map_piece(backgroundLayer, "map_bar_inner_3.png", centre, Vec2(1, 1), scale_map_x, scale_map_y);
}

// Walls to the left and below are drawn by the neighbour: the level reader
// sets each wall on both cells.
void PanelGame::of_create_map_fence(int row, int col, Cell cell, float x, float y) {
  LevelMap* map = board_map();
  if (map == nullptr || cell.map != 1) return;
  auto ordinary = [&](int r, int c) {
    return map->is_on_board(r, c) && map->cells[static_cast<size_t>(r)][static_cast<size_t>(c)] != nullptr &&
           map->cells[static_cast<size_t>(r)][static_cast<size_t>(c)]->map == 1;
  };
  if (cell.bar_right && ordinary(row, col + 1))
    map_piece(symbolLayer, "map_bar_d0.png", Vec2(x + map_cell_width / 2.0f, y), Vec2(0.5f, 0.5f), scale_map_x,
              scale_map_y, 2);
  if (cell.bar_up && ordinary(row + 1, col))
    map_piece(symbolLayer, "map_bar_d1.png", Vec2(x, y + map_cell_height / 2.0f), Vec2(0.5f, 0.5f), scale_map_x,
              scale_map_y, 2);
}

void PanelGame::of_create_map_from(int, int, Cell cell, float x, float y) {
  auto door = [&](float dy, float rotation) {
    const char* files[2] = {"csb/tamber_effect_2021/ani_door.csb", "csb/tamber_effect_2021/ani_door_behind.csb"};
    Node* parents[2] = {effectLayer, obstacleLayer};
    for (int i = 0; i < 2; ++i) {
      if (Node* movie = PUI::of_create_movie_by_csb_repeatforever(parents[i], files[i], x, y + dy, -1, scale_map_x))
        movie->setRotation(rotation);
    }
  };
  if (cell.portal_exit) door(0.45f * map_cell_height, 0.0f);
  if (cell.portal_entrance) door(-0.43f * map_cell_height, 180.0f);
}

void PanelGame::of_create_map_roads() {
  LevelMap* map = board_map();
  if (map == nullptr) return;
  for (const std::vector<CellPos>& path : map->roads) {
    const size_t n = path.size();
    if (n < 2) continue;
    // Taken as a loop: the last cell precedes the first.
    for (size_t j = 0; j < n; ++j)
      of_create_map_road_cell_new(path[(j + n - 1) % n], path[j], path[(j + 1) % n]);
  }
}

// The open ends of a path continue straight past their end cell, so they draw
// as straight pieces.
void PanelGame::of_create_map_road_cell_new(CellPos previous, CellPos current, CellPos next) {
  if (!side_neighbours(previous, current)) {
    if (next.row == current.row) previous = CellPos(current.row, 2 * current.column - next.column);
    else if (next.column == current.column) previous = CellPos(2 * current.row - next.row, current.column);
  }
  if (!side_neighbours(next, current)) {
    if (previous.row == current.row) next = CellPos(current.row, 2 * current.column - previous.column);
    else if (previous.column == current.column) next = CellPos(2 * current.row - previous.row, current.column);
  }
  std::string frame;
  float rotation = 0.0f;
  if (previous.column == current.column && next.column == current.column) {
    frame = "map_road_bar.png";
    rotation = previous.row < current.row ? 90.0f : -90.0f;
  } else if (previous.row == current.row && next.row == current.row) {
    frame = "map_road_bar.png";
    rotation = previous.column < current.column ? 180.0f : 0.0f;
  } else if (corner_rotation(side_of(current, previous), side_of(current, next), rotation)) {
    frame = "map_road_angle.png";
  } else {
    return;  // the path jumps: nothing joins here
  }
  if (Sprite* piece = map_piece(roadLayer, frame, of_cell_center(current.row, current.column), Vec2(0.5f, 0.5f),
                                scale_map_x, scale_map_y, 2))
    piece->setRotation(rotation);
}

void PanelGame::of_create_map_cell_canon(int, int, Cell, bool) {}

void PanelGame::of_map_play_through(int, int, int) {}

// Directions of the older road drawing: 1 left, 2 up, 3 right, 4 down; 0 none.
int PanelGame::of_create_map_road_get_direct_before(CellPos previous, CellPos current) {
  switch (side_of(current, previous)) {
    case SIDE_LEFT: return 1;
    case SIDE_TOP: return 2;
    case SIDE_RIGHT: return 3;
    case SIDE_BOTTOM: return 4;
    default: return 0;
  }
}

int PanelGame::of_create_map_road_get_direct_after(CellPos current, CellPos next) {
  return of_create_map_road_get_direct_before(next, current);
}

void PanelGame::of_create_map_road_cell(CellPos previous, CellPos current, CellPos next) {
  const int before = of_create_map_road_get_direct_before(previous, current);
  const int after = of_create_map_road_get_direct_after(current, next);
  if (before == 0 || after == 0) return;
  std::string frame = "map_road_bar.png";
  float rotation = 0.0f;
  if (before % 2 == after % 2) {
    if (before % 2 == 0) rotation = before == 4 ? 90.0f : -90.0f;
    else rotation = before == 1 ? 180.0f : 0.0f;
  } else {
    frame = "map_road_angle.png";
    const Side sides[5] = {SIDE_NONE, SIDE_LEFT, SIDE_TOP, SIDE_RIGHT, SIDE_BOTTOM};
    if (!corner_rotation(sides[before], sides[after], rotation)) return;
  }
  if (Sprite* piece = map_piece(roadLayer, frame, of_cell_center(current.row, current.column), Vec2(0.5f, 0.5f),
                                scale_map_x, scale_map_y, 2))
    piece->setRotation(rotation);
}
