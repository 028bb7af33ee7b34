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

class GoalFlight : public PanelsWorld {
 protected:
  // Sprites in flight: the effect layer's children at z 999 or, for a bear
  // still waiting below, any sprite child.
  std::vector<engine::Node*> flights() const {
    std::vector<engine::Node*> out;
    for (engine::Node* child : board_->effectLayer->getChildren())
      if (dynamic_cast<engine::Sprite*>(child) != nullptr) out.push_back(child);
    return out;
  }
  // Where a flight ends for slot i, in the effect layer's space.
  engine::Vec2 iconEnd(size_t i) const {
    engine::Sprite* icon = up_->targetRecords[i].icon;
    return board_->effectLayer->convertToNodeSpace(icon->getParent()->convertToWorldSpace(icon->getPosition()));
  }
  double flightTime(int row, int col, size_t slot) const {
    const engine::Vec2 start = board_->of_cell_center(row, col);
    return 0.1 + 0.00175 * static_cast<double>(iconEnd(slot).distance(start)) + 0.5;
  }
};


TEST_F(GoalFlight, CounterGoesDownWhenEachFlightLands) {
  goals("[target_s0]10[target_s0][target_s2]4[target_s2]");
  level(5, 5);
  g->level_target->progress.s0 = 2;  // the board counted two red candies
  const double t0 = engine::now();
  const std::vector<std::string> flown = up_->of_play_target_fly({"f0.png", "f0.png", "f5.png"}, 1, 1, nullptr);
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
  EXPECT_EQ(text(up_->targetRecords[0].counter), "8");
  EXPECT_EQ(text(up_->targetRecords[1].counter), "4");
  const engine::Sprite* icon = up_->targetRecords[0].icon;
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
    dropLevel();
    goals(c.keys);
    level(5, 5);
    const double t0 = engine::now();
    up_->of_play_target_fly({c.picture}, 0, 0, nullptr);
    EXPECT_EQ(sounds("ttllxx_sfx/sound_clear_fruit.mp3"), 1u);
    ASSERT_EQ(flights().size(), 1u);
    engine::Node* f = flights()[0];
    EXPECT_FLOAT_EQ(f->getScaleX(), c.firstScale * board_->scaleX);
    runUntil(t0, c.preRun + kFrame);
    EXPECT_EQ(up_->targetRecords[0].shownCount, 2);
    engine::test::advance(3.0);
    EXPECT_EQ(up_->targetRecords[0].shownCount, 1);
    EXPECT_TRUE(flights().empty());
  }
}

TEST_F(GoalFlight, LineGoalOnAFirstPassScoresACompetitionPoint) {
  goals("[target_line]5[target_line]");
  g->first_pass = true;
  level(5, 5);
  // A competition under way: started now, ending tomorrow.
  RankTask& rank = *g->rank_task;
  rank.state = 1;
  rank.startTime = static_cast<int64_t>(engine::now()) - 10;
  rank.endTime = rank.startTime + 86400;
  ASSERT_TRUE(rank.is_running());
  const int32_t before = rank.pendingPoints;
  up_->of_play_target_fly({"target_line.png", "target_line.png"}, 0, 0, nullptr);
  EXPECT_EQ(rank.pendingPoints, before + 2);
  EXPECT_NE(engine::test::findNode(board_->effectLayer, "effect_add_one_score"), nullptr);
  g->first_pass = false;
  up_->of_play_target_fly({"target_line.png"}, 0, 0, nullptr);
  EXPECT_EQ(rank.pendingPoints, before + 2);
}

TEST_F(GoalFlight, NothingFliesInModelHundredOrTheGreenModel) {
  goals("[target_s0]5[target_s0]");
  level(5, 5);
  g->model = "100";
  EXPECT_TRUE(up_->of_play_target_fly({"f0.png"}, 0, 0, nullptr).empty());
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
  g->level_target->goal.s1 = 2;
  g->level_target->of_rebuild_target_list();
  EXPECT_TRUE(up_->of_play_target_fly({"f0.png"}, 0, 0, nullptr).empty());
  up_->of_refresh_target(true, "f0.png");
  EXPECT_EQ(up_->targetRecords[0].shownCount, 5);
}

TEST_F(GoalFlight, MissingPictureStillCarriesItsArrival) {
  goals("[target_s0]5[target_s0]");
  level(5, 5);
  g->level_target->targetList[0]->picture = "no_such_picture.png";
  const double t0 = engine::now();
  EXPECT_EQ(up_->of_play_target_fly({"no_such_picture.png"}, 0, 0, nullptr).size(), 1u);
  runUntil(t0, flightTime(0, 0, 0) + kFrame);
  EXPECT_EQ(up_->targetRecords[0].shownCount, 4);
}

TEST_F(GoalFlight, FlightStillInTheAirWhenThePanelGoesLandsWithoutIt) {
  goals("[target_s0]5[target_s0]");
  level(5, 5);
  up_->of_play_target_fly({"f0.png"}, 0, 0, nullptr);
  delete layer_->panelUp;
  layer_->panelUp = up_ = nullptr;
  engine::test::advance(3.0);
  EXPECT_TRUE(flights().empty());
}

}  // namespace
}  // namespace panelstest
