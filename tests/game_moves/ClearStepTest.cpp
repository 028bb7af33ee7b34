// The cells' side of a clear step: sounds, counters, what cleared specials
// and candies leave behind; the combination movies' delays; and a clear step
// that hands over to the fall, whose landing match comes back to it.
#include "MovesWorld.h"

#include "board/MatchEngine.h"

namespace movestest {
namespace {

using ClearStep = MovesWorld;

// Rows are listed top first, so the three 0s are row 0 and form the only match on the board.
const std::initializer_list<std::string> kThree = {"3 4 5", "4 5 3", "1 2 2", "0 0 0"};

TEST_F(ClearStep, PlainMatchPlaysTheClearSoundOnTheFirstStepAndTheComboSoundLater) {
  board(kThree);
  ASSERT_GT(map().matchEngine->do_match(), 0);
  board_->do_clear(EXCHANGE_NORMAL);
  EXPECT_EQ(sounds("ttllxx_sfx/sound_clear_box.mp3"), 1u);
  EXPECT_EQ(g->level_target->moveClearedCells, 3);

  // One later clear step, with the combo number it is given and the sound it should cause.
  struct Step {
    int combo;
    const char* sound;  // played by this step, or null
  };
  // The steps run in order on one board, because the sound depends on the number before: 2 plays,
  // 2 again is silent, and 7 plays the file numbered 5.
  const Step steps[] = {{2, "ttllxx_sfx/sound_combo2.mp3"}, {2, nullptr}, {7, "ttllxx_sfx/sound_combo5.mp3"}};
  for (const Step& step : steps) {
    engine::test::advance(1.0);
    // The row was emptied by the step before, so it is filled by hand with colour 1 to give
    // do_match a new match.
    for (int c = 0; c < 3; ++c) cell(0, c).symbol = 1;
    ASSERT_GT(map().matchEngine->do_match(), 0);
    g->level_target->comboCount = step.combo;
    // The call log is emptied just before the step, so the counts below hold nothing from earlier
    // steps or from the wait.
    engine::Audio::getInstance()->clearCalls();
    board_->do_clear(EXCHANGE_NORMAL);
    // This counts effects of all files, so the silent step fails on a wrong sound as well as on a
    // repeated one.
    const size_t played = engine::Audio::getInstance()->countCalls("playEffect");
    if (step.sound) {
      EXPECT_EQ(sounds(step.sound), 1u) << step.combo;
    } else {
      EXPECT_EQ(played, 0u) << "an unchanged combo number plays nothing";
    }
  }
}

// A row line sits in the middle of the match. Its record is both queued and run inside the one
// do_clear call, which is why the list is empty afterwards.
TEST_F(ClearStep, SpecialClearPlaysNoClearSound) {
  board({"3 4 5", "4 5 3", "1 2 2", "0 0- 0"});
  ASSERT_GT(map().matchEngine->do_match(), 0);
  board_->do_clear(EXCHANGE_NORMAL);
  EXPECT_EQ(sounds("ttllxx_sfx/sound_clear_box.mp3"), 0u);
  EXPECT_EQ(map().needings.size(), 0u) << "the row line ran in the same step";
}

// The moves go from the 20 set by the fixture to 25 within the clear call, with no frame run in
// between.
TEST_F(ClearStep, FiveMovesCandyAddsItsMovesAtOnce) {
  board(kThree);
  cell(0, 1).tool = TOOL_ADD_MOVES;
  ASSERT_GT(map().matchEngine->do_match(), 0);
  board_->do_clear(EXCHANGE_NORMAL);
  EXPECT_EQ(g->moves_left, 25);
  EXPECT_EQ(sounds("ttllxx_sfx/sound_starshow.mp3"), 1u);
}

// The wind hit is the only hit on the colour bomb, so the record cannot come from an ordinary
// clear. The cell's state after the clear is written by hand and handed over directly, which tests
// the queueing without running a whole step.
TEST_F(ClearStep, ColourBombTakenByWindStillQueuesItsEffectSparingItsCell) {
  board({"3 4 5", "4 5 3", "1 S 2", "0 1 0"});
  CellEffect effect;
  effect.add_hit(HIT_WIND, -1);
  Cell before = cell(1, 1);
  Cell after = before;
  after.symbol = SYMBOL_EMPTY;
  after.tool = TOOL_NONE;
  board_->do_clear_symbol_add_needing(before, after, 1, 1, effect);
  ASSERT_EQ(map().needings.size(), 1u);
  EXPECT_EQ(map().needings[0].kind, NEED_SAME);
  EXPECT_EQ(map().needings[0].spareOrigin, 1);
}

// Each special is cleared on its own, and the kinds of the queued records are compared in order.
// Order matters: the fish record comes first, and its count is read from index 0 further down.
TEST_F(ClearStep, ClearedSpecialsLeaveTheirRecords) {
  struct Case {
    const char* token;
    HitType extra;  // a second hit on the cell, or 0
    std::vector<ToolNeedType> kinds;
  };
  // A fish leaves two records, its flight and a small blast. A second fish hit turns the small
  // blast into a full bomb and sends three fish. The last token ends in the same mark as the row
  // line but must leave nothing.
  const Case cases[] = {{"0-", 0, {NEED_LINE_ROW}},
                        {"0|", 0, {NEED_LINE_COL}},
                        {"0*", 0, {NEED_BOMB}},
                        {"0*3", 0, {NEED_BOMB_BIG}},
                        {"0~", 0, {NEED_FISH, NEED_BOMB_LITTLE}},
                        {"0~", HIT_FISH_SECOND, {NEED_FISH, NEED_BOMB}},
                        {"0k-", 0, {}}};
  // Building the board anew gives a new level map, so records of the case before cannot leak into
  // this one.
  for (const Case& k : cases) {
    board({"3 4 5", "4 5 3", std::string("1 ") + k.token + " 2", "0 1 0"});
    Cell before = cell(1, 1);
    CellEffect effect;
    effect.add_hit(HIT_CLEAR, -1);
    if (k.extra) effect.add_hit(k.extra, -1);
    Cell after = before;
    after.symbol = SYMBOL_EMPTY;
    after.tool = TOOL_NONE;
    board_->do_clear_symbol_add_needing(before, after, 1, 1, effect);
    std::vector<ToolNeedType> kinds;
    for (const ToolNeeding& rec : map().needings) kinds.push_back(rec.kind);
    EXPECT_EQ(kinds, k.kinds) << k.token;
    // The last case leaves no record, so reading index 0 without this check would run past the end
    // of an empty list.
    if (!map().needings.empty()) {
      EXPECT_EQ(map().needings[0].origin, CellPos(1, 1));
    }
    if (k.extra == HIT_FISH_SECOND) {
      EXPECT_EQ(map().needings[0].fishCount, 3);
    }
  }
}

// The bomb is not emptied by its first blast but changes to the fired state, and that change
// queues a blast. The fish arrival adds its own bomb at the place it names, (2, 2), after the
// bomb's own record.
TEST_F(ClearStep, BombsFirstBlastQueuesItsBlastAndFishArrivalsTheirFollowUps) {
  board({"3 4 5", "4 5 3", "1 0* 2", "0 1 0"});
  Cell before = cell(1, 1);
  Cell after = before;
  after.bomb_state = BOMB_STATE_FIRED;
  CellEffect effect;
  effect.add_hit(HIT_CLEAR, -1);
  effect.follow_kind = NEED_FISH_BOMB;
  effect.follow_pos = CellPos(2, 2);
  board_->do_clear_symbol_add_needing(before, after, 1, 1, effect);
  ASSERT_EQ(map().needings.size(), 2u);
  EXPECT_EQ(map().needings[0].kind, NEED_BOMB);
  EXPECT_EQ(map().needings[1].kind, NEED_BOMB);
  EXPECT_EQ(map().needings[1].origin, CellPos(2, 2));
  EXPECT_EQ(map().needings[1].color, 0);

  // A cake-bomb board blast leaves nothing.
  map().needings.clear();
  // Only the hits are replaced. The follow-up at (2, 2) is still set on the effect, so this shows
  // that the cake blast suppresses that one too.
  effect.hits = {HIT_CAKE_BLAST};
  board_->do_clear_symbol_add_needing(before, after, 1, 1, effect);
  EXPECT_TRUE(map().needings.empty());
}

// A fired bomb waiting for its second blast, hit again by its neighbour's
// blast, queues nothing: otherwise two of them side by side re-queue each
// other in every pass and the cascade never ends (two sample levels did).
TEST_F(ClearStep, FiredBombHitAgainQueuesNoSecondRecord) {
  board({"3 4 5", "4 5 3", "1 0*2 0*2", "0 1 0"});
  ASSERT_EQ(cell(1, 1).bomb_state, BOMB_STATE_FIRED);
  // The copy is taken from a bomb that has already fired, so the states before and after are
  // equal, and with no change of state nothing is queued.
  Cell before = cell(1, 1);
  CellEffect effect;
  effect.add_hit(HIT_BOMB, -1);
  board_->do_clear_symbol_add_needing(before, cell(1, 1), 1, 1, effect);
  EXPECT_TRUE(map().needings.empty());

  // The armed-to-fired step still queues its first blast.
  before.bomb_state = BOMB_STATE_ARMED;
  // Only the state before differs from the first call; the hit and the state after are the same.
  // So it is the step from armed to fired that queues the blast, not the hit.
  board_->do_clear_symbol_add_needing(before, cell(1, 1), 1, 1, effect);
  ASSERT_EQ(map().needings.size(), 1u);
  EXPECT_EQ(map().needings[0].kind, NEED_BOMB);
}

TEST_F(ClearStep, HatchedEggIsFilledFromTheEggGenerator) {
  board({"3 4 5", "4 5 3", "1 2 2", "0 0 0"});
  // The egg generator takes the colours of the current map, so it has to be made after board(),
  // which replaces that map.
  g->generator_egg = new CellGenerator("", map().colors);
  cell(0, 1).tool = TOOL_EGG;
  ASSERT_GT(map().matchEngine->do_match(), 0);
  board_->do_clear(EXCHANGE_NORMAL);
  EXPECT_EQ(cell(0, 0).symbol, SYMBOL_EMPTY);
  EXPECT_GE(cell(0, 1).symbol, 0) << "the egg hatched a candy";
  // No time has passed since the clear, so the stamp can be compared with the clock exactly.
  EXPECT_EQ(board_->clearStamp[0][0], engine::now());
}

// One swap of two specials and the wait its movie asks for, in seconds.
struct Movie {
  ExchangeType action;
  CellPos a, b;
  float delay;
};

class CombinationMovie : public MovesWorld, public ::testing::WithParamInterface<Movie> {};

// The returned delay is how long the clear step has to wait. A swap without a movie gets 0.3 s and
// leaves its candies visible; one with a movie gets 0.8 or 2.0 s and hides them, since the movie
// shows them instead.
TEST_P(CombinationMovie, WaitsItsMovieBeforeTheClearStep) {
  const Movie m = GetParam();
  board(kThree);
  EXPECT_FLOAT_EQ(board_->play_big_tool_effect(m.a, m.b, m.action), m.delay);
  // 0.5 lies between the 0.3 s of a plain swap and the shortest movie, 0.8 s, so it tells the two
  // groups apart.
  const bool hides = m.delay > 0.5f;
  if (SpriteSymbol* s = sprite(0, 0)) {
    EXPECT_EQ(!s->isVisible(), hides && m.a == CellPos(0, 0));
  }
}

// The two lines are the one pair set in a column. The last pair would get 2.0 s on the board, but
// column 3 does not exist on a board three wide, so it falls back to the plain 0.3 s.
INSTANTIATE_TEST_SUITE_P(ClearStep, CombinationMovie,
                         ::testing::Values(Movie{EXCHANGE_SAME_SAME, {0, 0}, {0, 1}, 2.0f},
                                           Movie{EXCHANGE_LINE_LINE, {0, 0}, {1, 0}, 0.8f},
                                           Movie{EXCHANGE_FISH_LINE, {0, 0}, {0, 1}, 0.8f},
                                           Movie{EXCHANGE_FISH_BOMB, {0, 0}, {0, 1}, 0.8f},
                                           Movie{EXCHANGE_FISH_FISH, {0, 0}, {0, 1}, 0.8f},
                                           Movie{EXCHANGE_BOMB_BOMB, {0, 0}, {0, 1}, 2.0f},
                                           Movie{EXCHANGE_LINE_BOMB, {0, 0}, {0, 1}, 2.0f},
                                           Movie{EXCHANGE_NORMAL, {0, 0}, {0, 1}, 0.3f},
                                           Movie{EXCHANGE_SAME_COLOR, {0, 0}, {0, 1}, 0.3f},
                                           Movie{EXCHANGE_SAME_SAME, {0, 0}, {0, 3}, 0.3f}));  // off the board

// The sprite frames put into a combination movie, by the node they were put beside.
std::vector<std::string> framesBeside(engine::Node* movie, const std::string& place) {
  std::vector<std::string> out;
  // A missing movie or place gives an empty list, so the caller's comparison fails with a readable
  // message instead of a crash.
  engine::Node* node = movie ? engine::test::findNode(movie, place) : nullptr;
  if (node == nullptr || node->getParent() == nullptr) return out;
  // A sprite put in for a placeholder is a sibling at exactly the same position, so that is how it
  // is found; the placeholder itself is left out.
  for (engine::Node* child : node->getParent()->getChildren())
    if (auto* sprite = dynamic_cast<engine::Sprite*>(child))
      if (child != node && child->getPosition() == node->getPosition()) out.push_back(sprite->getSpriteFrameName());
  return out;
}

// The frame names join the special and its colour: "1-" gives row1.png and "0*" gives bomb0.png.
// The movie has two bomb places and one line place, and the pictures go in crosswise, with the
// line on both bomb places and the bomb at the line place.
TEST_F(ClearStep, LineAndBombMovieShowsTheLineOnBothBombPlaces) {
  // The bomb touched first, swapped with a row line, in a row.
  board({"3 4 5", "4 5 3", "1 2 3", "0* 1- 2"});
  ASSERT_FLOAT_EQ(board_->play_big_tool_effect({0, 0}, {0, 1}, EXCHANGE_LINE_BOMB), 2.0f);
  engine::Node* movie = engine::test::findNode(board_->effectLayer, "ani_bomb_line_x");
  ASSERT_NE(movie, nullptr);
  EXPECT_EQ(framesBeside(movie, "symbol_effect_bomb1"), std::vector<std::string>{"row1.png"});
  EXPECT_EQ(framesBeside(movie, "symbol_effect_bomb2"), std::vector<std::string>{"row1.png"});
  EXPECT_EQ(framesBeside(movie, "symbol_effect_line"), std::vector<std::string>{"bomb0.png"});
  // The placeholder and the two candies on the board are hidden, or they would show together with
  // the pictures put into the movie.
  EXPECT_FALSE(engine::test::findNode(movie, "symbol_effect_line")->isVisible());
  EXPECT_FALSE(sprite(0, 0)->isVisible());
  EXPECT_FALSE(sprite(0, 1)->isVisible());
}

// The first place takes the cell touched first, (0, 0) with its column line of colour 0, and the
// second takes (1, 0) above it with the row line of colour 1.
TEST_F(ClearStep, TwoLinesMovieShowsBothSpecialsInTouchOrder) {
  board({"3 4 5", "4 5 3", "1- 2 3", "0| 1 2"});
  ASSERT_FLOAT_EQ(board_->play_big_tool_effect({0, 0}, {1, 0}, EXCHANGE_LINE_LINE), 0.8f);
  engine::Node* movie = engine::test::findNode(board_->effectLayer, "ani_tool_tool_y");
  ASSERT_NE(movie, nullptr) << "cells in one column play the y movie";
  EXPECT_EQ(framesBeside(movie, "effect_tool_demo1"), std::vector<std::string>{"col0.png"});
  EXPECT_EQ(framesBeside(movie, "effect_tool_demo2"), std::vector<std::string>{"row1.png"});
}

// The fall (frame loop) brings the candy above down; the landing row matches
// and comes back to the clear step, then the turn ends and input returns.
TEST_F(ClearStep, LandingMatchComesBackToTheClearStepAndTheTurnEnds) {
  // Column 0 holds three 0s under a 1. Once they are cleared, the 1 drops to (0, 0) beside the two
  // 1s of the bottom row and makes the second match.
  board({"1 2 3",
         "0 3 2",
         "0 2 3",
         "0 1 1"});
  // The top row is marked as the source of new candies, so the emptied column can be refilled.
  for (Cell* c : map().cells[3]) c->spawner = true;
  layer_->board = board_;
  runFrameLoop();
  ASSERT_GT(map().matchEngine->do_match(), 0);
  board_->do_clear(EXCHANGE_NORMAL);
  // The loop ends as soon as the turn does, and gives up after 1200 frames, or 20 s, so a cascade
  // that never settles fails the test instead of hanging it.
  for (int n = 0; n < 60 * 20 && board_->busy; ++n) engine::test::frame();
  EXPECT_EQ(board_->busy, 0) << "the turn ended";
  // At least two, not exactly two, because the refilled candies may happen to match and add
  // further steps.
  EXPECT_GE(g->level_target->clearSteps, 2) << "the landing row was cleared by a second step";
  EXPECT_GE(sounds("ttllxx_sfx/sound_combo1.mp3"), 1u);
  // The three locks have to be back at zero when the turn ends: whatever raised one during the
  // cascade must also have lowered it.
  EXPECT_EQ(board_->animationLock, 0);
  EXPECT_EQ(board_->flightLock, 0);
  EXPECT_EQ(board_->waitLock, 0);
}

}  // namespace
}  // namespace movestest
