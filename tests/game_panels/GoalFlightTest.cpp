// Goal flights from a cleared cell to the goal icon: which goal gets one,
// when it lands (0.1 s wait, then 0.00175 s per unit of distance + 0.5 s),
// the pre-runs of special pictures, the competition point, and the models
// that fly nothing.
#include <string>
#include <vector>

#include "PanelsWorld.h"
#include "manager/RankTask.h"

namespace panelstest {
namespace {

// Fixture for the sprites that fly from a cleared cell to a goal's icon. A test sets goals, builds
// the level, calls of_play_target_fly on the upper panel and steps the clock around the computed
// landing time. The sprites live on the board's effect layer, while the counters they lower belong
// to the panel's targetRecords, so either side can be gone before the other. Goals must be
// complete before level(), because the panel's slots are built from the target list then.
class GoalFlight : public PanelsWorld {
 protected:
  // Sprites in flight: the effect layer's children at z 999 or, for a bear
  // still waiting below, any sprite child.
  std::vector<engine::Node*> flights() const {
    std::vector<engine::Node*> out;
    // Children are listed in drawing order; other nodes on the layer, such as effects that are not
    // sprites, are left out.
    for (engine::Node* child : board_->effectLayer->getChildren())
      if (dynamic_cast<engine::Sprite*>(child) != nullptr) out.push_back(child);
    return out;
  }
  // Where a flight ends for slot i, in the effect layer's space.
  engine::Vec2 iconEnd(size_t i) const {
    engine::Sprite* icon = up_->targetRecords[i].icon;
    // The icon's position is relative to its parent, so it goes through world space into the space
    // the flight moves in.
    return board_->effectLayer->convertToNodeSpace(icon->getParent()->convertToWorldSpace(icon->getPosition()));
  }
  double flightTime(int row, int col, size_t slot) const {
    const engine::Vec2 start = board_->of_cell_center(row, col);
    // At a distance of 400 units this gives 0.1 + 0.7 + 0.5 = 1.3 s.
    return 0.1 + 0.00175 * static_cast<double>(iconEnd(slot).distance(start)) + 0.5;
  }
};


TEST_F(GoalFlight, CounterGoesDownWhenEachFlightLands) {
  goals("[target_s0]10[target_s0][target_s2]4[target_s2]");
  level(5, 5);
  // The board counts a candy before its flight starts; the number on the panel lags behind until
  // the landing.
  g->level_target->progress.s0 = 2;  // the board counted two red candies
  const double t0 = engine::now();
  const std::vector<std::string> flown = up_->of_play_target_fly({"f0.png", "f0.png", "f5.png"}, 1, 1, nullptr);
  // The result names the pictures that really took off, one entry per flight, so the two equal
  // ones both appear.
  EXPECT_EQ(flown, (std::vector<std::string>{"f0.png", "f0.png"})) << "no goal for f5";
  ASSERT_EQ(flights().size(), 2u);
  for (engine::Node* f : flights()) {
    EXPECT_EQ(f->getLocalZOrder(), 999);
    EXPECT_FLOAT_EQ(f->getScaleX(), 1.3f * board_->scaleX);
    EXPECT_EQ(f->getPosition(), board_->of_cell_center(1, 1));
  }

  const double land = flightTime(1, 1, 0);
  runUntil(t0, land - kFrame);
  EXPECT_EQ(text(up_->targetRecords[0].counter), "10") << "both still in the air";
  runUntil(t0, land + kFrame);
  // Both flights have the same start and length and land together: 10 - 2 = 8. The other goal's
  // counter must not move.
  EXPECT_EQ(text(up_->targetRecords[0].counter), "8");
  EXPECT_EQ(text(up_->targetRecords[1].counter), "4");
  const engine::Sprite* icon = up_->targetRecords[0].icon;
  // A flight shrinks to half the size at which its icon is drawn, so the scale of the icon's
  // parent counts too.
  const float endScale = 0.5f * icon->getParent()->getScaleX() * icon->getScaleX();
  for (engine::Node* f : flights()) {
    EXPECT_NEAR(f->getPosition().x, iconEnd(0).x, 0.01f);
    EXPECT_NEAR(f->getScaleX(), endScale, 1e-4f);
  }
  runUntil(t0, land + 0.05 + kFrame);
  EXPECT_TRUE(flights().empty()) << "the sprites remove themselves 0.05 s after landing";
}

TEST_F(GoalFlight, GoalAboveItsCountGetsNoMoreFlights) {
  goals("[target_s0]3[target_s0]");
  level(5, 5);
  // Since the count goes up before the flight, the last candy needed arrives here with 3 of 3 and
  // must still fly. Only from 4 of 3 on is it surplus.
  g->level_target->progress.s0 = 3;
  EXPECT_EQ(up_->of_play_target_fly({"f0.png"}, 0, 0, nullptr).size(), 1u) << "exactly met still flies";
  g->level_target->progress.s0 = 4;
  EXPECT_TRUE(up_->of_play_target_fly({"f0.png"}, 0, 0, nullptr).empty());
  EXPECT_EQ(flights().size(), 1u);
}

TEST_F(GoalFlight, FireflyRisesFirstAndFliesLonger) {
  goals("[target_firefly]3[target_firefly]");
  level(5, 5);
  const double t0 = engine::now();
  up_->of_play_target_fly({"target_firefly.png"}, 1, 3, nullptr);
  ASSERT_EQ(flights().size(), 1u);
  engine::Node* f = flights()[0];
  // It starts almost invisible and grows to the board's scale in 0.3 s, while the rise of 0.3
  // cells takes until 0.5 s.
  EXPECT_FLOAT_EQ(f->getScaleX(), 0.01f);
  runUntil(t0, 0.3 + kFrame);
  EXPECT_NEAR(f->getScaleX(), board_->scaleX, 1e-3f);
  runUntil(t0, 0.5 + kFrame);
  const engine::Vec2 risen = board_->of_cell_center(1, 3) + engine::Vec2(0, 0.3f * board_->cellWidth);
  EXPECT_NEAR(f->getPosition().y, risen.y, 3.0f);
  // The duration is measured from the cell, before the rise.
  const double land = 0.5 + 0.1 + 1.3 * (0.00175 * iconEnd(0).distance(board_->of_cell_center(1, 3)) + 0.5);
  runUntil(t0, land - kFrame);
  EXPECT_EQ(up_->targetRecords[0].shownCount, 3);
  runUntil(t0, land + kFrame);
  EXPECT_EQ(up_->targetRecords[0].shownCount, 2);
}

TEST_F(GoalFlight, FruitsAndStonesPulseFirstWithTheirSound) {
  struct Case {
    const char* keys;
    const char* picture;
    float firstScale;  // times the board scale, when the flight starts
    double preRun;
  } cases[] = {{"[target_s12]2[target_s12]", "f12.png", 1.3f, 0.4},
               {"[target_stone_20]2[target_stone_20]", "target_stone_20.png", 2.0f, 0.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    // Each round needs a new level, as the slots of the last one belong to other goals.
    dropLevel();
    goals(c.keys);
    level(5, 5);
    const double t0 = engine::now();
    up_->of_play_target_fly({c.picture}, 0, 0, nullptr);
    EXPECT_EQ(sounds("ttllxx_sfx/sound_clear_fruit.mp3"), 1u);
    ASSERT_EQ(flights().size(), 1u);
    engine::Node* f = flights()[0];
    EXPECT_FLOAT_EQ(f->getScaleX(), c.firstScale * board_->scaleX);
    // The pulse has ended but the flight has not, so the counter must still show 2.
    runUntil(t0, c.preRun + kFrame);
    EXPECT_EQ(up_->targetRecords[0].shownCount, 2);
    // Longer than the pulse and any flight on this board, so the exact landing time isn't needed.
    engine::test::advance(3.0);
    EXPECT_EQ(up_->targetRecords[0].shownCount, 1);
    EXPECT_TRUE(flights().empty());
  }
}

TEST_F(GoalFlight, BearLeavesFromItsSpriteBelowTheOthersThenRises) {
  struct Case {
    // The rotation of the bear's sprite picks the animation: 90 degrees gives the heng one, while
    // 0 and the slight tilt of -10 both give the shu one.
    float rotation;
    const char* animation;
  } cases[] = {{0.0f, "jellybear_shu2"}, {90.0f, "jellybear_heng2"}, {-10.0f, "jellybear_shu2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.animation);
    dropLevel();
    goals("[target_s0]1[target_s0]");
    // The bear goal is set directly on the goal data, so the target list has to be rebuilt before
    // the level reads it.
    g->level_target->goal.bear = 2;
    g->level_target->of_rebuild_target_list();
    level(5, 5);
    // A bear lying over two cells, drawn on the jelly layer.
    engine::Sprite* bear = engine::Sprite::createWithSpriteFrameName("jellybear.png");
    ASSERT_NE(bear, nullptr);
    // 30 units off the cell centre, so a flight that started from the cell instead of the sprite
    // would be noticed.
    bear->setPosition(board_->of_cell_center(2, 2) + engine::Vec2(30, 0));
    bear->setScale(0.8f, 0.7f);
    bear->setRotation(c.rotation);
    board_->jellyLayer->addChild(bear);
    board_->bearSprites[2][2] = bear;
    // The place of the bear among the two goals is looked up by its picture and not assumed.
    const size_t slot = g->level_target->targetList[0]->picture == "target_bear.png" ? 0 : 1;

    const double t0 = engine::now();
    up_->of_play_target_fly({"target_bear.png"}, 2, 2, nullptr);
    ASSERT_EQ(flights().size(), 1u);
    engine::Node* f = flights()[0];
    EXPECT_EQ(f->getPosition(), bear->getPosition());
    EXPECT_FLOAT_EQ(f->getScaleX(), 0.8f);
    EXPECT_FLOAT_EQ(f->getScaleY(), 0.7f);
    // It starts below the other sprites and is raised to 999 only after 0.5 s. The animation on it
    // stays hidden for the first 0.26 s.
    EXPECT_EQ(f->getLocalZOrder(), 0);
    auto* spine = dynamic_cast<engine::SkeletonAnimation*>(f->getChildren().empty() ? nullptr : f->getChildren()[0]);
    ASSERT_NE(spine, nullptr);
    EXPECT_EQ(spine->getCurrentAnimationName(0), c.animation);
    EXPECT_FALSE(spine->isVisible());
    runUntil(t0, 0.26 + kFrame);
    EXPECT_TRUE(spine->isVisible());
    runUntil(t0, 0.5 + kFrame);
    EXPECT_EQ(f->getLocalZOrder(), 999);

    // It lands 1.1 s of waiting, 0.1 s and its flight later, far smaller.
    const double land = 1.1 + 0.1 + 0.00175 * iconEnd(slot).distance(bear->getPosition()) + 0.5;
    runUntil(t0, land - kFrame);
    EXPECT_EQ(up_->targetRecords[slot].shownCount, 2);
    runUntil(t0, land + kFrame);
    EXPECT_EQ(up_->targetRecords[slot].shownCount, 1);
    const engine::Sprite* icon = up_->targetRecords[slot].icon;
    EXPECT_NEAR(f->getScaleX(), 0.16f * 0.5f * icon->getParent()->getScaleX() * icon->getScaleX(), 1e-4f);
  }
}

TEST_F(GoalFlight, BigStonePartFliesFromItsCollectPoint) {
  goals("[target_bigstone_type2]2[target_bigstone_type2]");
  level(5, 5);
  engine::Node* stone = engine::Node::create();
  stone->setPosition(board_->of_cell_center(1, 1));
  board_->obstacleLayer->addChild(stone);
  engine::Node* part = engine::Node::create();
  // The number after the semicolon in the picture name selects the child with that number: 3 finds
  // this node, 7 finds none.
  part->setName("sp_collect3");
  part->setPosition(40, 25);
  stone->addChild(part);
  board_->bigStoneNodes[1][1] = stone;

  up_->of_play_target_fly({"target_bigstone_type2.png;3"}, 1, 1, nullptr);
  up_->of_play_target_fly({"target_bigstone_type2.png;7"}, 1, 1, nullptr);
  ASSERT_EQ(flights().size(), 2u);
  // The part's position is in the stone's own space, so it is converted by way of the stone.
  const engine::Vec2 from = board_->effectLayer->convertToNodeSpace(stone->convertToWorldSpace(part->getPosition()));
  EXPECT_EQ(flights()[0]->getPosition(), from);
  EXPECT_FLOAT_EQ(flights()[0]->getScaleX(), board_->scaleX);
  EXPECT_EQ(flights()[1]->getPosition(), board_->of_cell_center(1, 1)) << "no such part: from the cell";
  engine::test::advance(3.0);
  // The part without a node of its own still counts on landing: 2 - 2 = 0.
  EXPECT_EQ(up_->targetRecords[0].shownCount, 0);
}

TEST_F(GoalFlight, CollectedPiecesStartOffTheCentreAndSmaller) {
  goals("");
  g->level_target->goal.collect2 = 3;  // set by the level's collect cells, not by a key
  g->level_target->of_rebuild_target_list();
  level(5, 5);
  up_->of_play_target_fly({"target_collect2.png"}, 0, 3, nullptr);
  ASSERT_EQ(flights().size(), 1u);
  const float cell = board_->cellWidth;
  // A quarter of a cell to the right and up: with cells 100 wide, 25 units each way.
  EXPECT_EQ(flights()[0]->getPosition(), board_->of_cell_center(0, 3) + engine::Vec2(0.25f * cell, 0.25f * cell));
  EXPECT_FLOAT_EQ(flights()[0]->getScaleX(), 0.6f * board_->scaleX);
}

TEST_F(GoalFlight, LineGoalOnAFirstPassScoresACompetitionPoint) {
  goals("[target_line]5[target_line]");
  g->first_pass = true;
  level(5, 5);
  // A competition under way: started now, ending tomorrow.
  RankTask& rank = *g->rank_task;
  rank.state = 1;
  // Started 10 s ago and ends 86400 s, one day, after its start, so now is inside the period.
  rank.startTime = static_cast<int64_t>(engine::now()) - 10;
  rank.endTime = rank.startTime + 86400;
  ASSERT_TRUE(rank.is_running());
  const int32_t before = rank.pendingPoints;
  up_->of_play_target_fly({"target_line.png", "target_line.png"}, 0, 0, nullptr);
  // One point for each line flown, given at the call and not on landing.
  EXPECT_EQ(rank.pendingPoints, before + 2);
  EXPECT_NE(engine::test::findNode(board_->effectLayer, "effect_add_one_score"), nullptr);
  // On a repeated level the line still belongs to a goal, but no point may be added.
  g->first_pass = false;
  up_->of_play_target_fly({"target_line.png"}, 0, 0, nullptr);
  EXPECT_EQ(rank.pendingPoints, before + 2);
}

TEST_F(GoalFlight, NothingFliesInModelHundredOrTheGreenModel) {
  goals("[target_s0]5[target_s0]");
  level(5, 5);
  g->model = "100";
  EXPECT_TRUE(up_->of_play_target_fly({"f0.png"}, 0, 0, nullptr).empty());
  // The model is reset before the other switch goes on, so each one is shown to stop flights by
  // itself.
  g->model = "";
  g->pub_green_model = true;
  EXPECT_TRUE(up_->of_play_target_fly({"f0.png"}, 0, 0, nullptr).empty());
  g->pub_green_model = false;
  EXPECT_TRUE(flights().empty());
  EXPECT_EQ(up_->targetRecords[0].shownCount, 5);
}

TEST_F(GoalFlight, SlotsThatDoNotMatchTheGoalsFlyNothing) {
  goals("[target_s0]5[target_s0]");
  level(5, 5);
  // The list now has two goals while the panel still has the one slot it was built with. Matching
  // them by index would be wrong, so both the flight and the refresh do nothing.
  g->level_target->goal.s1 = 2;
  g->level_target->of_rebuild_target_list();
  EXPECT_TRUE(up_->of_play_target_fly({"f0.png"}, 0, 0, nullptr).empty());
  up_->of_refresh_target(true, "f0.png");
  EXPECT_EQ(up_->targetRecords[0].shownCount, 5);
}

TEST_F(GoalFlight, MissingPictureStillCarriesItsArrival) {
  goals("[target_s0]5[target_s0]");
  level(5, 5);
  // The goal and the call use the same name, so the goal is found; only the sprite can't be made.
  g->level_target->targetList[0]->picture = "no_such_picture.png";
  const double t0 = engine::now();
  EXPECT_EQ(up_->of_play_target_fly({"no_such_picture.png"}, 0, 0, nullptr).size(), 1u);
  // The landing is timed as if a sprite were flying, so a goal can't get stuck because of a
  // picture.
  runUntil(t0, flightTime(0, 0, 0) + kFrame);
  EXPECT_EQ(up_->targetRecords[0].shownCount, 4);
}

TEST_F(GoalFlight, FlightStillInTheAirWhenThePanelGoesLandsWithoutIt) {
  goals("[target_s0]5[target_s0]");
  level(5, 5);
  up_->of_play_target_fly({"f0.png"}, 0, 0, nullptr);
  // The landing is still to come and would lower a counter of this panel; it has to notice that
  // the panel is gone.
  delete layer_->panelUp;
  layer_->panelUp = up_ = nullptr;
  engine::test::advance(3.0);
  // The sprite hangs on the board's layer, so it outlives the panel and must still remove itself.
  EXPECT_TRUE(flights().empty());
}

}  // namespace
}  // namespace panelstest
