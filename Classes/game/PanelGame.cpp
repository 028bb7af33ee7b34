// The board controller's construction: geometry, the layer tree, the stencil
// of visible cells, the cascade's gates and the delayed sound.
#include "game/PanelGame.h"

#include <algorithm>

#include "base/PF.h"
#include "base/PUI.h"
#include "board/LevelMap.h"
#include "board/LevelTarget.h"
#include "engine/ClippingNode.h"
#include "engine/Engine.h"
#include "engine/FileUtils.h"
#include "engine/ParticleBatchNode.h"
#include "engine/SceneFile.h"
#include "engine/Sprite.h"
#include "game/BoardEffects.h"
#include "game/LayerGame.h"
#include "game/SpriteSymbol.h"
#include "manager/CandyManager.h"

using namespace engine;

namespace {

constexpr const char* kLayerFrame = "batch_back_128.png";
constexpr const char* kParticlePicture = "pic/hetu/hetu_particle.png";

LevelMap* board_map() { return g != nullptr ? g->level_map : nullptr; }

// A cell that lies on the board and is no playable square counts as empty.
bool is_empty_cell(const LevelMap* map, int row, int col) {
  const Cell* cell = map->cells[static_cast<size_t>(row)][static_cast<size_t>(col)];
  return cell == nullptr || cell->map == 0;
}

}  // namespace

PanelGame::PanelGame(LayerGame* owner) {
  lastShakeTime = engine::now();
  if (LevelMap* map = board_map()) clearStamp = PF::create_matrix<double>(map->rows, map->columns, 0.0);
  layerGame = owner;
  // The timer-bomb number sits where the designers put "sp_pos" inside a candy.
  if (Node* positions = SceneFile::createNode("csb/tamber_ui_spine_symbol/symbol_timerbomb_pos.csb")) {
    if (Node* pos = PUI::of_find_by_name(positions, "sp_pos")) timerBombIconOffset = pos->getPosition();
  }
  of_init();
}

PanelGame::~PanelGame() { delete effects; }

void PanelGame::dd_init() {
  frameCount = 0;
  falling = 0;
  lastMatchCheck = engine::now();
  pendingMatchTime = engine::now();
  flightLock = 0;
  pendingMatch = 0;
}

void PanelGame::of_init() {
  dd_init();
  of_init_panel();
  of_create_map();
  of_init_symbols();
  of_footcloth_refresh();
  delete effects;
  effects = new BoardEffects(panelNode, this, 0);
}

bool PanelGame::is_on_board(int row, int col) const {
  const LevelMap* map = board_map();
  return map != nullptr && map->is_on_board(row, col);
}

Vec2 PanelGame::of_cell_center(int row, int col) const {
  return Vec2((static_cast<float>(col) + 0.5f) * cellWidth, (static_cast<float>(row) + 0.5f) * cellHeight);
}

void PanelGame::of_run_delayed(float seconds, const std::function<void()>& call) {
  if (panelNode == nullptr) return;
  panelNode->runAction(Sequence::create(DelayTime::create(std::max(seconds, 0.0f)), CallFunc::create(call)));
}

void PanelGame::of_run_cascade_step(float seconds, const std::function<void()>& call) {
  if (panelNode == nullptr) return;
  ++cascadeSteps;
  of_run_delayed(seconds, [this, call] {
    if (cascadeSteps > 0) --cascadeSteps;
    call();
  });
}

void PanelGame::of_clear_later(float seconds, ExchangeType action) {
  of_run_cascade_step(seconds, [this, action] { do_clear(action); });
}

bool PanelGame::is_cascade_running() const {
  return cascadeSteps > 0 || falling != 0 || waitLock > 0 || animationLock > 0 || wheelStepsLeft > 0 ||
         is_symbol_waiting();
}

bool PanelGame::is_decided() const { return finished != 0 || mayFail == 0 || timeOverHandled != 0; }

void PanelGame::of_begin_turn() {
  if (LevelTarget* goals = g->level_target) {
    goals->settleCount = 0;
    goals->clearSteps = 0;
    goals->moveClearedCells = 0;
  }
  cascadeScore = 0;
  // Each move's cascade counts its combos from the start, sound included.
  lastComboSound = 0;
  pendingMatch = 0;
  pendingMatchTime = 0.0;
}

void PanelGame::of_init_panel() {
  LevelMap* map = board_map();
  if (layerGame == nullptr || map == nullptr) return;
  panelNode = PUI::of_find_by_name(layerGame, "panel_game");
  if (panelNode == nullptr) return;
  const int rows = map->rows;
  const int columns = map->columns;
  const float width = panelNode->getContentSize().width;
  const float cell = width / static_cast<float>(std::max(std::max(rows, columns), 1));
  cellWidth = cell;
  cellHeight = cell;
  origin = Vec2((width - cell * static_cast<float>(columns)) * 0.5f, 0.0f);
  of_init_center_board();

  if (g->pub_green_model) {
    if (Node* green = PUI::of_find_by_name(layerGame, "panel_green_for_video")) {
      if (FileUtils::getInstance()->isFileExist("background_green_video.png")) {
        green->setColor(Color3B::WHITE);
        const Size size = green->getContentSize();
        PUI::of_create_sprite_by_rect(green, Rect(0.0f, 0.0f, size.width, size.height),
                                      "background_green_video.png", 1);
      }
    }
    const float boardWidth = width - 2.0f * origin.x;
    if (boardWidth > 0.0f) {
      panelNode->setScale(width / boardWidth * panelNode->getScaleX());
      if (Node* parent = panelNode->getParent()) {
        const Size visible = Director::getInstance()->getVisibleSize();
        panelNode->setPosition(parent->convertToNodeSpace(Vec2(visible.width * 0.5f, visible.height * 0.5f)));
      }
      const float bottom = panelNode->convertToWorldSpace(Vec2(0.0f, origin.y)).y;
      const float top = panelNode->convertToWorldSpace(Vec2(0.0f, panelNode->getContentSize().height - origin.y)).y;
      if (bottom < 15.0f && top > bottom) {
        const float visibleHeight = Director::getInstance()->getVisibleSize().height;
        panelNode->setScale(panelNode->getScaleX() * (visibleHeight - 30.0f) / (top - bottom));
      }
    }
  }

  scaleX = cell / 128.0f;
  scaleY = cell / 128.0f;

  backgroundLayer = of_init_back_create_batch_new("background", 1, true);
  footclothLayer = of_init_back_create_batch_new("footcloth", 1, true);
  jellyLayer = of_init_back_create_batch_new("jelly", 2, true);
  roadLayer = of_init_back_create_batch_new("road", 3, true);
  obstacleLayer = of_init_back_create_batch_new("obstacle", 4, true);
  of_init_clipping();
  // The batches and the flight layer also sit at the origin, so that what
  // they hold is placed in board space like the children of the other layers.
  auto at_origin = [this](Node* node, int z) {
    if (node == nullptr) return;
    node->setPosition(origin);
    panelNode->addChild(node, z);
  };
  particleBatch = ParticleBatchNode::create(kParticlePicture, 500);
  at_origin(particleBatch, 7);
  effectLayer = of_init_back_create_batch_new("effect", 8, true);
  flightLayer = Layer::create();
  at_origin(flightLayer, 8);
  particleBatch2 = ParticleBatchNode::create(kParticlePicture, 500);
  at_origin(particleBatch2, 9);

  if (!g->pub_video_show_chess_board && backgroundLayer != nullptr) backgroundLayer->setVisible(false);
}

// Empty rows and columns at the edges of the level's grid are not drawn, so
// the board is shifted to keep the drawn part centred:
//   . . . .        . X X .
//   . X X .   ->   . X X .   (two empty rows below, none above: down one cell)
//   . X X .        . . . .
//   . . . .        . . . .
void PanelGame::of_init_center_board() {
  LevelMap* map = board_map();
  if (map == nullptr) return;
  const int rows = map->rows;
  const int columns = map->columns;
  auto row_empty = [&](int r) {
    for (int c = 0; c < columns; ++c)
      if (!is_empty_cell(map, r, c)) return false;
    return true;
  };
  auto column_empty = [&](int c) {
    for (int r = 0; r < rows; ++r)
      if (!is_empty_cell(map, r, c)) return false;
    return true;
  };
  int bottom = 0;
  while (bottom < rows && row_empty(bottom)) ++bottom;
  int top = 0;
  while (top < rows && row_empty(rows - 1 - top)) ++top;
  int left = 0;
  while (left < columns && column_empty(left)) ++left;
  int right = 0;
  while (right < columns && column_empty(columns - 1 - right)) ++right;
  if (left != right) origin.x += static_cast<float>(right - left) * 0.5f * cellWidth;
  if (bottom != top) origin.y += static_cast<float>(top - bottom) * 0.5f * cellHeight;
}

// Candies show on the playable cells and on one cell beyond them where they
// slide in or out; the cell above a spawner or a portal exit and the cell
// below a portal entrance stay masked, so new candies emerge from the mask's
// edge and candies entering a portal vanish into it.
void PanelGame::of_init_clipping() {
  LevelMap* map = board_map();
  if (map == nullptr || panelNode == nullptr) return;
  const int rows = map->rows;
  const int columns = map->columns;
  clippingNode = ClippingNode::create();
  if (clippingNode == nullptr) return;
  clippingNode->setContentSize(Size(cellWidth * static_cast<float>(columns), cellHeight * static_cast<float>(rows)));
  clippingNode->setAnchorPoint(Vec2(0.0f, 0.0f));
  clippingNode->setPosition(origin);
  panelNode->addChild(clippingNode, 6);

  auto mark = PF::create_matrix<int>(rows, columns, 0);
  auto cell_at = [&](int r, int c) { return map->cells[static_cast<size_t>(r)][static_cast<size_t>(c)]; };
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      const Cell* cell = cell_at(r, c);
      if (cell == nullptr || cell->map != 1) continue;
      mark[r][c] = 1;
      if (r > 0 && !cell->portal_entrance) {
        const Cell* twoBelow = r >= 2 ? cell_at(r - 2, c) : nullptr;
        if (twoBelow == nullptr || !twoBelow->spawner) mark[r - 1][c] = 1;
      }
      if (r < rows - 1 && !cell->portal_exit && !cell->spawner) mark[r + 1][c] = 1;
    }
  }
  Node* stencil = Node::create();
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      if (mark[r][c] == 0) continue;
      Sprite* white = Sprite::createWithSpriteFrameName("effect_white_128.png");
      if (white == nullptr) continue;
      white->setScale(scaleX, scaleY);
      white->setPosition(of_cell_center(r, c));
      stencil->addChild(white);
    }
  }
  clippingNode->setStencil(stencil);

  symbolLayer = Sprite::createWithSpriteFrameName(kLayerFrame);
  if (symbolLayer == nullptr) symbolLayer = Node::create();
  symbolLayer->setAnchorPoint(Vec2(0.0f, 0.0f));
  symbolLayer->setPosition(0.0f, 0.0f);
  clippingNode->addChild(symbolLayer, 1);
}

Node* PanelGame::of_init_back_create_batch_new(const std::string&, int z, bool) {
  if (panelNode == nullptr) return nullptr;
  // The layers are sprites of a transparent board picture so that their
  // children share its atlas; a missing frame still gives a plain layer.
  Node* layer = Sprite::createWithSpriteFrameName(kLayerFrame);
  if (layer == nullptr) layer = Node::create();
  layer->setAnchorPoint(Vec2(0.0f, 0.0f));
  layer->setPosition(origin);
  panelNode->addChild(layer, z);
  return layer;
}

void PanelGame::do_nothing() {}

void PanelGame::do_unlock() { busy = 0; }

void PanelGame::do_unlock_animation() {
  if (animationLock > 0) --animationLock;
}

void PanelGame::do_unlock_wait() {
  if (waitLock > 0) --waitLock;
}

void PanelGame::do_unlock_fly() {
  if (flightLock > 0) --flightLock;
}

void PanelGame::of_play_sound_post(float seconds, const std::string& path) {
  of_run_delayed(seconds, [this, path] { of_play_sound_post_do(path); });
}

void PanelGame::of_play_sound_post_do(const std::string& path) {
  if (g != nullptr) g->play_sound(path);
}

void PanelGame::update(float dt) { of_update(dt); }
