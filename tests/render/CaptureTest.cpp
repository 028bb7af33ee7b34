// The play scene's screenshot tool as a level designer uses it: the picture
// of the running level under its file name, what it shows at the board's
// cells, the scene popped after it, and every sample level drawn.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/RenderTexture.h"
#include "game/SpriteSymbol.h"
#include "game_scene/SceneWorld.h"

namespace rendertest {
namespace {

using engine::Color4B;

class Capture : public scenetest::SceneWorld {
 protected:
  // The level's play scene pushed over the running one (as the level tools
  // open it) and played up to its start.
  LayerGame* pushLevel(int level) {
    EXPECT_EQ(g->of_start(level - 1), 1);
    g->message = "LayerStageMap_open_LayerGame";
    engine::Director::getInstance()->pushScene(LayerGame::createScene());
    engine::test::frame();
    LayerGame* layer = running();
    EXPECT_NE(layer, nullptr);
    for (int i = 0; layer != nullptr && i < 600 && layer->started == 0; ++i) engine::test::frame();
    return layer;
  }

  static void paintRed(engine::Node* node) {
    node->setColor(engine::Color3B(255, 0, 0));
    for (engine::Node* child : node->getChildren()) paintRed(child);
  }

  // Every candy on the board red, with the marks it carries, so that the
  // picture tells it from what lies under it (the sample pack's pictures
  // are all white); the covers that lie over some (oil, locks, lids) set
  // aside.
  static int paintCandiesRed(LayerGame* layer) {
    PanelGame* board = layer->board;
    if (board->effectLayer != nullptr) board->effectLayer->setVisible(false);
    for (engine::Node* child : board->symbolLayer->getChildren())
      if (dynamic_cast<SpriteSymbol*>(child) == nullptr) child->setVisible(false);
    int count = 0;
    for (auto& row : layer->board->symbolSprites)
      for (SpriteSymbol* candy : row)
        if (candy != nullptr) {
          paintRed(candy);
          ++count;
        }
    return count;
  }

  struct Spot {
    std::string cell;
    engine::Vec2 centre;
    engine::Vec2 aside;  // a third of a cell up and right of the centre
  };
  // Where the visible candies' cells are, in world space.
  static std::vector<Spot> candySpots(LayerGame* layer) {
    std::vector<Spot> spots;
    const PanelGame* board = layer->board;
    for (size_t r = 0; r < board->symbolSprites.size(); ++r)
      for (size_t c = 0; c < board->symbolSprites[r].size(); ++c) {
        SpriteSymbol* candy = board->symbolSprites[r][c];
        if (candy == nullptr || !candy->isVisibleInTree()) continue;
        const engine::Vec2 centre = board->symbolLayer->convertToWorldSpace(
            board->of_cell_center(static_cast<int>(r), static_cast<int>(c)));
        spots.push_back({std::to_string(r) + "," + std::to_string(c), centre,
                         centre + engine::Vec2(board->cellWidth / 3, board->cellHeight / 3)});
      }
    return spots;
  }

  // The candy at each filled cell's centre, and only there: a third of a
  // cell away its picture does not reach.
  static void expectCandies(const std::vector<Spot>& spots, const std::function<Color4B(float, float)>& pixel,
                            const std::string& what) {
    auto red = [](const Color4B& c) { return c.r > 200 && c.g < 60 && c.b < 60 && c.a > 200; };
    for (const Spot& spot : spots) {
      const Color4B seen = pixel(spot.centre.x, spot.centre.y);
      EXPECT_TRUE(red(seen)) << what << ": cell " << spot.cell << " shows (" << int(seen.r) << "," << int(seen.g)
                             << "," << int(seen.b) << "," << int(seen.a) << ")";
      EXPECT_FALSE(red(pixel(spot.aside.x, spot.aside.y))) << what << ": beside cell " << spot.cell;
    }
  }

  static Color4B at(const engine::Image& image, float x, float y) {
    const int px = static_cast<int>(x), py = image.getHeight() - 1 - static_cast<int>(y);
    if (px < 0 || py < 0 || px >= image.getWidth() || py >= image.getHeight()) return Color4B(0, 0, 0, 0);
    const unsigned char* p = image.getData() + (static_cast<size_t>(py) * image.getWidth() + px) * 4;
    return Color4B(p[0], p[1], p[2], p[3]);
  }
};

TEST_F(Capture, PictureIsSavedUnderTheLevelsNameAndTheScenePopsHalfASecondLater) {
  engine::Scene* under = engine::Director::getInstance()->getRunningScene();
  LayerGame* layer = pushLevel(2);
  ASSERT_NE(layer, nullptr);
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  EXPECT_GT(paintCandiesRed(layer), 40);
  const std::vector<Spot> spots = candySpots(layer);
  layer->of_capture_level_begin();
  EXPECT_TRUE(shown(layer, "panel_game"));
  const std::string file = writable() + "screen_shot/level_001_2.png";
  const double begun = engine::now();
  while (!std::filesystem::exists(file) && engine::now() < begun + 2.0) engine::test::frame();
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_NEAR(engine::now() - begun, 0.5, scenetest::kFrame + 1e-9);
  EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), scene);

  const double saved = engine::now();
  while (engine::Director::getInstance()->getRunningScene() == scene && engine::now() < saved + 2.0)
    engine::test::frame();
  EXPECT_NEAR(engine::now() - saved, 0.5, 2 * scenetest::kFrame + 1e-9);
  EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), under);
  EXPECT_EQ(engine::Director::getInstance()->getSceneStackSize(), 1u);

  engine::Image picture;
  ASSERT_TRUE(picture.initWithImageFile(file));
  ASSERT_EQ(picture.getWidth(), 720);
  ASSERT_EQ(picture.getHeight(), 1280);
  expectCandies(spots, [&](float x, float y) { return at(picture, x, y); }, "level 2");
}

TEST_F(Capture, WithoutAWritableSubfolderItIsMadeAndNoOtherFileAppears) {
  LayerGame* layer = pushLevel(scenetest::kMovesLevel);
  ASSERT_NE(layer, nullptr);
  ASSERT_FALSE(std::filesystem::exists(writable() + "screen_shot"));
  layer->of_capture_level_save();
  EXPECT_TRUE(std::filesystem::exists(writable() + "screen_shot/level_001_1.png"));
  size_t files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(writable() + "screen_shot")) {
    (void)entry;
    ++files;
  }
  EXPECT_EQ(files, 1u);
}

// Every level of the sample pack, drawn as the screenshot tool draws it:
// the drawing must hold up on whatever a level puts on the board.
TEST_F(Capture, EverySampleLevelIsDrawnWithItsCandiesInPlace) {
  g->of_load_level_list("001");
  const size_t levels = g->level_list->entries.size();
  ASSERT_GE(levels, 70u);
  engine::RenderTexture* canvas = engine::RenderTexture::create(720, 1280);
  canvas->retain();
  for (size_t i = 0; i < levels; ++i) {
    const std::string what = "level " + std::to_string(i + 1);
    ASSERT_EQ(g->of_start(static_cast<int32_t>(i)), 1) << what;
    engine::Director::getInstance()->replaceScene(LayerGame::createScene());
    engine::test::frame();
    LayerGame* layer = running();
    ASSERT_NE(layer, nullptr) << what;
    if (paintCandiesRed(layer) == 0) ADD_FAILURE() << what << " has no candy";
    // The opening's dialogs and goal panel, shown over the board until the
    // level starts, set aside too.
    for (engine::Node* child : layer->getChildren())
      if (child->getName() != "panel_up_node_gaming") child->setVisible(false);
    PUI::of_find_by_name_set_visible(layer, "panel_game", true);
    canvas->beginWithClear(0, 0, 0, 0);
    canvas->draw(engine::Director::getInstance()->getRunningScene());
    canvas->end();
    expectCandies(
        candySpots(layer), [&](float x, float y) { return canvas->readPixel(static_cast<int>(x), static_cast<int>(y)); },
        what);
  }
  canvas->release();
}

}  // namespace
}  // namespace rendertest
