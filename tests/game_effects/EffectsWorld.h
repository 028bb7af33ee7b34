// A board for the effect player's tests: the board controller's world with a
// sprite sheet holding every frame the effects draw, sound on, and a candy
// sprite in every cell that holds something.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/PF.h"
#include "engine/Engine.h"
#include "engine/TestHooks.h"
#include "game/BoardEffects.h"
#include "game/SpriteSymbol.h"
#include "game_core/CoreWorld.h"

namespace effectstest {

// The seed every test starts from (the world seeds the generator with it).
inline constexpr unsigned kSeed = 12345;

// The i-th unit draw (rand() % 10000 / 10000) after seeding with kSeed,
// counting from 0, as an effect makes it.
inline std::vector<float> unitDraws(int count) {
  std::srand(kSeed);
  std::vector<float> draws;
  for (int i = 0; i < count; ++i) draws.push_back(static_cast<float>(std::rand() % 10000) / 10000.0f);
  std::srand(kSeed);
  return draws;
}

class EffectsWorld : public coretest::CoreWorld {
 protected:
  void SetUp() override {
    CoreWorld::SetUp();
    auto* files = engine::FileUtils::getInstance();
    std::vector<std::string> paths = files->getSearchPaths();
    paths.insert(paths.begin() + 1, candytest::testAssets() + "/game_effects/");
    files->setSearchPaths(paths);
    files->purgeCachedEntries();
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("effects_sheet.plist");
    g->sound_on = true;
    std::srand(kSeed);
  }

  // A board of text rows (top row first) with a candy sprite on every cell
  // that holds a symbol.
  PanelGame* board(std::initializer_list<std::string> rows, float panelWidth = 720.0f) {
    PanelGame* b = buildBoard(rows, panelWidth);
    fillSprites(b);
    std::srand(kSeed);
    return b;
  }

  void fillSprites(PanelGame* b) {
    LevelMap* map = g->level_map;
    auto sized = [map](auto& matrix) {
      if (matrix.size() != static_cast<size_t>(map->rows))
        matrix = PF::create_matrix<typename std::decay_t<decltype(matrix)>::value_type::value_type>(
            map->rows, map->columns, nullptr);
    };
    sized(b->symbolSprites);
    sized(b->coveringNodes);
    sized(b->bigStoneNodes);
    sized(b->footclothNodes);
    for (int r = 0; r < map->rows; ++r) {
      for (int c = 0; c < map->columns; ++c) {
        const Cell* cell = map->cells[r][c];
        if (cell->symbol < 0 || b->symbolSprites[r][c] != nullptr || b->symbolLayer == nullptr) continue;
        const std::string frame = cell->symbol <= 5 ? "f" + std::to_string(cell->symbol) + ".png" : "batch_back_128.png";
        SpriteSymbol* sprite = SpriteSymbol::createWithSpriteFrameName(frame, b);
        ASSERT_NE(sprite, nullptr) << frame;
        sprite->symbol = cell->symbol;
        sprite->setPosition(b->of_cell_center(r, c));
        sprite->setScale(b->scaleX, b->scaleY);
        b->symbolLayer->addChild(sprite, 1);
        b->symbolSprites[r][c] = sprite;
      }
    }
  }

  // A malformed file in place of an asset, so loading it fails.
  void breakAsset(const std::string& name) { writeAsset(name, "not a scene"); }

  // Direct children of a node with the given name.
  static std::vector<engine::Node*> childrenNamed(engine::Node* parent, const std::string& name) {
    std::vector<engine::Node*> found;
    if (parent == nullptr) return found;
    for (engine::Node* child : parent->getChildren())
      if (child->getName() == name) found.push_back(child);
    return found;
  }

  // Particle systems under a node (direct children), in order.
  static std::vector<engine::ParticleSystem*> particles(engine::Node* parent) {
    std::vector<engine::ParticleSystem*> found;
    if (parent == nullptr) return found;
    for (engine::Node* child : parent->getChildren())
      if (auto* p = dynamic_cast<engine::ParticleSystem*>(child)) found.push_back(p);
    return found;
  }

  // Sprites under a node showing a frame.
  static std::vector<engine::Sprite*> spritesOf(engine::Node* parent, const std::string& frame) {
    std::vector<engine::Sprite*> found;
    if (parent == nullptr) return found;
    for (engine::Node* child : parent->getChildren())
      if (auto* s = dynamic_cast<engine::Sprite*>(child); s != nullptr && s->getSpriteFrameName() == frame)
        found.push_back(s);
    return found;
  }

  static size_t sounds(const std::string& path) { return engine::Audio::getInstance()->countCalls("playEffect", path); }

  Cell* cell(int row, int col) { return g->level_map->cells[row][col]; }
};

}  // namespace effectstest
