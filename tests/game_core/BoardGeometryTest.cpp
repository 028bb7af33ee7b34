// The board built into its node tree: geometry and centring, the layer
// table, the stencil of visible cells, one candy sprite per filled cell, the
// sample levels, the gates and the delayed sound.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "CoreWorld.h"
#include "board/LevelTarget.h"
#include "engine/Audio.h"
#include "engine/ClippingNode.h"
#include "engine/ParticleBatchNode.h"
#include "game/BoardEffects.h"
#include "game/SpriteSymbol.h"

namespace coretest {
namespace {

using BoardGeometry = CoreWorld;

TEST_F(BoardGeometry, NineByFiveInWidePanel) {
  PanelGame* board = buildBoard({"0 1 2 3 4", "1 2 3 4 0", "2 3 4 0 1", "3 4 0 1 2", "4 0 1 2 3", "0 1 2 3 4",
                                 "1 2 3 4 0", "2 3 4 0 1", "3 4 0 1 2"},
                                900.0f);
  EXPECT_EQ(board->panelNode, panel_);
  EXPECT_FLOAT_EQ(board->cellWidth, 100.0f);
  EXPECT_FLOAT_EQ(board->cellHeight, 100.0f);
  EXPECT_FLOAT_EQ(board->origin.x, 200.0f);
  EXPECT_FLOAT_EQ(board->origin.y, 0.0f);
  EXPECT_FLOAT_EQ(board->scaleX, 0.78125f);
  EXPECT_FLOAT_EQ(board->scaleY, 0.78125f);
  ASSERT_NE(board->effects, nullptr);
  EXPECT_EQ(board->effects->node, panel_);
  EXPECT_EQ(board->effects->panel, board);
  EXPECT_EQ(board->effects->fish_in_flight, 0);
  // The centre of cell (r, c) in board space is ((c + 0.5) cell, (r + 0.5) cell).
  SpriteSymbol* corner = board->symbolSprites[8][4];
  ASSERT_NE(corner, nullptr);
  EXPECT_FLOAT_EQ(corner->getPositionX(), 450.0f);
  EXPECT_FLOAT_EQ(corner->getPositionY(), 850.0f);
}

// Empty edge lines shift the board so the drawn part stays centred.
TEST_F(BoardGeometry, EmptyEdgeLinesCentreTheBoard) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    float originX, originY;  // in cells of 80 units (720 / 9)
  };
  const std::vector<Case> cases = {
      {"two empty rows at the bottom",
       {"0 1 2 3 4 5 0 1 2", "1 2 3 4 5 0 1 2 3", "2 3 4 5 0 1 2 3 4", "3 4 5 0 1 2 3 4 5", "4 5 0 1 2 3 4 5 0",
        "5 0 1 2 3 4 5 0 1", "0 1 2 3 4 5 0 1 2", "# # # # # # # # #", "# # # # # # # # #"},
       0.0f, -1.0f},
      {"one empty column on the left",
       {"# 1 2 3 4 5 0 1 2", "# 2 3 4 5 0 1 2 3", "# 3 4 5 0 1 2 3 4", "# 4 5 0 1 2 3 4 5", "# 5 0 1 2 3 4 5 0",
        "# 0 1 2 3 4 5 0 1", "# 1 2 3 4 5 0 1 2", "# 2 3 4 5 0 1 2 3", "# 3 4 5 0 1 2 3 4"},
       -0.5f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    delete g->level_map;
    g->level_map = candytest::makeBoard(c.rows).release();
    makeLayer();
    PanelGame board(layer_);
    EXPECT_FLOAT_EQ(board.cellWidth, 80.0f);
    EXPECT_FLOAT_EQ(board.origin.x, c.originX * 80.0f);
    EXPECT_FLOAT_EQ(board.origin.y, c.originY * 80.0f);
    board.panelNode->stopAllActions();
  }
}

// Green-screen recording: the board fills the panel's width and the panel is
// centred on the screen, over a picture covering the green panel.
TEST_F(BoardGeometry, GreenScreenLayout) {
  g->pub_green_model = true;
  std::ifstream picture(candytest::sampleAssets() + "/pic/board/board_map.png", std::ios::binary);
  writeAsset("background_green_video.png", std::string(std::istreambuf_iterator<char>(picture), {}));
  makeLayer();
  engine::Node* green = engine::Node::create();
  green->setName("panel_green_for_video");
  green->setContentSize(engine::Size(720, 1280));
  green->setColor(engine::Color3B(0, 255, 0));
  layer_->addChild(green);
  // Nine rows of five: cells of 80, the board 400 wide in a panel of 720.
  PanelGame* board = buildBoard({"0 1 2 3 4", "1 2 3 4 0", "2 3 4 0 1", "3 4 0 1 2", "4 0 1 2 3", "0 1 2 3 4",
                                 "1 2 3 4 0", "2 3 4 0 1", "3 4 0 1 2"});
  EXPECT_FLOAT_EQ(board->origin.x, 160.0f);
  EXPECT_FLOAT_EQ(panel_->getScaleX(), 720.0f / 400.0f);
  EXPECT_EQ(panel_->getPosition(), engine::Vec2(360, 640));
  EXPECT_EQ(green->getColor(), engine::Color3B::WHITE);
  ASSERT_EQ(green->getChildrenCount(), 1u);
  EXPECT_EQ(green->getChildren()[0]->getBoundingBox().size, engine::Size(720, 1280));
  EXPECT_EQ(green->getChildren()[0]->getLocalZOrder(), 1);
}

TEST_F(BoardGeometry, LayersInTheirOrder) {
  PanelGame* board = buildBoard({"0 1 2", "1 2 0", "2 0 1", "0 1 2"});
  // Draw order of the panel's children, with their z orders.
  std::vector<engine::Node*> expected = {board->backgroundLayer, board->footclothLayer, board->jellyLayer,
                                         board->roadLayer,       board->obstacleLayer,  board->clippingNode,
                                         board->particleBatch,   board->effectLayer,    board->flightLayer,
                                         board->particleBatch2};
  std::vector<int> zs = {1, 1, 2, 3, 4, 6, 7, 8, 8, 9};
  EXPECT_EQ(panel_->getChildrenInDrawOrder(), expected);
  for (size_t i = 0; i < expected.size(); ++i) {
    ASSERT_NE(expected[i], nullptr) << i;
    EXPECT_EQ(expected[i]->getLocalZOrder(), zs[i]) << i;
  }
  // Cell layers sit at the origin with their lower-left corner, so children use board space.
  for (engine::Node* layer : {board->backgroundLayer, board->jellyLayer, board->obstacleLayer, board->effectLayer}) {
    EXPECT_EQ(layer->getPosition(), board->origin);
    EXPECT_EQ(layer->getAnchorPoint(), engine::Vec2(0.0f, 0.0f));
  }
  for (engine::Node* layer : std::vector<engine::Node*>{board->particleBatch, board->flightLayer, board->particleBatch2})
    EXPECT_EQ(layer->getPosition(), board->origin);
  EXPECT_EQ(board->symbolLayer->getParent(), board->clippingNode);
  EXPECT_EQ(board->symbolLayer->getPosition(), engine::Vec2(0.0f, 0.0f));
  EXPECT_EQ(board->clippingNode->getContentSize(), engine::Size(3 * 180.0f, 4 * 180.0f));
  EXPECT_EQ(board->particleBatch->getCapacity(), 500);
  EXPECT_EQ(board->particleBatch2->getCapacity(), 500);
  EXPECT_TRUE(board->backgroundLayer->isVisible());
}

TEST_F(BoardGeometry, ChessBoardSwitchHidesTheBackground) {
  g->pub_video_show_chess_board = false;
  PanelGame* board = buildBoard({"0 1 2", "1 2 0", "2 0 1", "0 1 2"});
  EXPECT_FALSE(board->backgroundLayer->isVisible());
}

// Marks of the stencil, top row first: playable cells and one cell beyond,
// except above a spawner and below a portal entrance.
TEST_F(BoardGeometry, StencilOfVisibleCells) {
  delete g->level_map;
  g->level_map = candytest::makeBoard({"# # # #", "# # # #", "0 1 2 0", "1 2 0 1", "# # # #"}).release();
  // A spawner in the top playable row and a portal entrance in the bottom row.
  g->level_map->cells[2][1]->spawner = true;
  g->level_map->cells[1][2]->portal_entrance = true;
  PanelGame* board = buildOnCurrentLevel();
  std::vector<std::string> marks(5, "....");
  for (engine::Node* white : board->clippingNode->getStencil()->getChildren()) {
    const int c = static_cast<int>(white->getPositionX() / board->cellWidth);
    const int r = static_cast<int>(white->getPositionY() / board->cellHeight);
    marks[static_cast<size_t>(4 - r)][static_cast<size_t>(c)] = 'X';
    EXPECT_FLOAT_EQ(white->getScaleX(), board->scaleX);
  }
  EXPECT_EQ(marks, (std::vector<std::string>{"....", "X.XX", "XXXX", "XXXX", "XX.X"}));
}

TEST_F(BoardGeometry, TimerBombOffsetComesFromItsSceneFile) {
  PanelGame* board = buildBoard({"0 1 2", "1 2 0", "2 0 1", "0 1 2"});
  EXPECT_EQ(board->timerBombIconOffset, engine::Vec2(88.0f, 40.0f));
  EXPECT_EQ(board->mayFail, 1);
  EXPECT_EQ(board->finishDone, 0);
  EXPECT_FLOAT_EQ(board->bigWaitDelay, 1.7f);
  EXPECT_EQ(board->touchStart, engine::Vec2(-1.0f, -1.0f));
  EXPECT_EQ(board->clearStamp, PanelGame::Matrix<double>(4, std::vector<double>(3, 0.0)));
}

// Every sample level builds with a sprite of the right picture on every
// filled cell and without the missing-picture report.
TEST_F(BoardGeometry, EverySampleLevelBuilds) {
  g->of_load_level_list("001");
  for (int level = 0; level < 15; ++level) {
    SCOPED_TRACE(level + 1);
    ASSERT_EQ(g->of_start(level), 1);
    makeLayer();
    PanelGame board(layer_);
    EXPECT_EQ(board.errorLogged, 0);
    const LevelMap* map = g->level_map;
    for (int r = 0; r < map->rows; ++r) {
      for (int c = 0; c < map->columns; ++c) {
        const Cell* cell = map->cells[r][c];
        SpriteSymbol* sprite = board.symbolSprites[r][c];
        if (cell->map != 1 || cell->symbol < 0) {
          EXPECT_EQ(sprite, nullptr) << r << "," << c;
          continue;
        }
        ASSERT_NE(sprite, nullptr) << r << "," << c;
        std::string expected = cell->of_get_tex_file_symbol(false);
        if (!cell->of_get_tool_ani_name().empty()) expected = "batch_back_128.png";
        EXPECT_EQ(sprite->pictureName, expected) << r << "," << c;
        EXPECT_EQ(sprite->symbol, cell->symbol);
        EXPECT_EQ(sprite->getParent(), cell->symbol == 9 ? board.obstacleLayer : board.symbolLayer);
      }
    }
    board.panelNode->stopAllActions();
    layer_->removeFromParent();
  }
}

TEST_F(BoardGeometry, MissingPictureShowsTransparentSpriteAndIsReportedOnce) {
  // Two bottles of a colour without a picture.
  delete g->level_map;
  g->level_map = candytest::makeBoard({"0 1 2", "1 2 0", "2 0 1", "M4 M4 1"}).release();
  g->level_map->cells[0][0]->move_layers = 1;
  g->level_map->cells[0][0]->bottle_color = 9;
  g->level_map->cells[0][1]->move_layers = 1;
  g->level_map->cells[0][1]->bottle_color = 9;
  PanelGame* board = buildOnCurrentLevel();
  EXPECT_EQ(board->errorLogged, 1);
  for (int c = 0; c < 2; ++c) {
    ASSERT_NE(board->symbolSprites[0][c], nullptr);
    EXPECT_EQ(board->symbolSprites[0][c]->pictureName, "batch_back_128.png");
  }
}

// A play layer without the board's panel: the board builds nothing and
// rebuilding a cell does nothing.
TEST_F(BoardGeometry, MissingPanelNodeBuildsNothing) {
  delete g->level_map;
  g->level_map = candytest::makeBoard({"0 1 2", "1 2 0", "2 0 1", "0Lj 1O 2w"}).release();
  layer_ = BareLayerGame::create();
  scene_->addChild(layer_);
  PanelGame* board = buildOnCurrentLevel();
  EXPECT_EQ(board->panelNode, nullptr);
  EXPECT_EQ(board->symbolLayer, nullptr);
  EXPECT_EQ(board->symbolSprites[0][0], nullptr);
  board->postDelay = 0.2f;
  board->of_init_symbol_single(0, 0);
  board->of_play_sound_post(0.1f, "ttllxx_sfx/sound_land.mp3");
  EXPECT_EQ(layer_->getChildrenCount(), 0u);
}

TEST_F(BoardGeometry, GatesNeverGoBelowZero) {
  PanelGame* board = buildBoard({"0 1 2", "1 2 0", "2 0 1", "0 1 2"});
  board->busy = 1;
  board->animationLock = 1;
  board->waitLock = 1;
  board->flightLock = 1;
  for (int i = 0; i < 2; ++i) {
    board->do_unlock();
    board->do_unlock_animation();
    board->do_unlock_wait();
    board->do_unlock_fly();
  }
  EXPECT_EQ(board->busy, 0);
  EXPECT_EQ(board->animationLock, 0);
  EXPECT_EQ(board->waitLock, 0);
  EXPECT_EQ(board->flightLock, 0);
}

TEST_F(BoardGeometry, SoundAfterDelay) {
  g->sound_on = true;
  PanelGame* board = buildBoard({"0 1 2", "1 2 0", "2 0 1", "0 1 2"});
  engine::Audio* audio = engine::Audio::getInstance();
  audio->clearCalls();
  std::string path = "ttllxx_sfx/word/word_cool.mp3";
  board->of_play_sound_post(0.5f, path);
  path = "changed";
  engine::test::advance(0.5 - 2 * engine::test::FRAME);
  EXPECT_EQ(audio->countCalls("playEffect"), 0u);
  engine::test::advance(2 * engine::test::FRAME);
  ASSERT_EQ(audio->countCalls("playEffect"), 1u);
  EXPECT_EQ(audio->calls().back().file, "ttllxx_sfx/word/word_cool.mp3");
}

// Deleting the panel's actions with the board: nothing runs on a deleted board.
TEST_F(BoardGeometry, StoppedPanelRunsNoStepAfterDelete) {
  g->sound_on = true;
  PanelGame* board = buildBoard({"0 1 2", "1 2 0", "2 0 1", "0 1 2"});
  board->of_play_sound_post(0.2f, "ttllxx_sfx/sound_land.mp3");
  panel_->stopAllActions();
  delete board;
  board_ = nullptr;
  engine::Audio::getInstance()->clearCalls();
  engine::test::advance(0.5);
  EXPECT_EQ(engine::Audio::getInstance()->countCalls("playEffect"), 0u);
}

}  // namespace
}  // namespace coretest
