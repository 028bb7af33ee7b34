// Charge stones, colour factories, the energy bar with its special, and the
// timer-bomb countdown of the turn end.
#include "MovesWorld.h"

#include <set>

#include "board/MatchEngine.h"

namespace movestest {
namespace {

using Charge = MovesWorld;

// The bar on, with a need of `need`.
void chargeOn(int need, int progress = 0) {
  // MovesWorld::SetUp leaves the bar off with zero progress, so a test that needs energy has to
  // call this, before or after it builds its board.
  g->player->charge_use = true;
  g->player->charge_need = need;
  g->player->charge_progress = progress;
  g->player->charge_tool = 5;
  g->player->charge_color = 8;
}

// The energy of a region is its cell count squared, and it is credited only when its particle
// lands, 1.0 s after the clear. With a need of 100 the cap is 400.
TEST_F(Charge, EnergyArrivesWithItsParticleAndIsCappedAtFourTimesTheNeed) {
  chargeOn(100);
  board(pattern(5, 5, {{{0, 0}, "3"}, {{0, 1}, "3"}, {{0, 2}, "3"}, {{0, 3}, "3"}, {{0, 4}, "3"}}));
  ASSERT_GT(map().matchEngine->do_match(), 0);
  // The start time is taken before the clear, so the checks one frame either side of 1.0 s measure
  // the particle's flight from the clear itself.
  const double t0 = engine::now();
  board_->do_clear(EXCHANGE_NORMAL);
  EXPECT_EQ(cell(0, 4).tool, TOOL_SAME) << "five in a row made a colour bomb";
  EXPECT_EQ(g->player->charge_progress, 0);
  runUntil(t0, 1.0 - kFrame);
  EXPECT_EQ(g->player->charge_progress, 0);
  runUntil(t0, 1.0 + kFrame);
  EXPECT_EQ(g->player->charge_progress, 25) << "a region of 5 cells gives 5 x 5";
  EXPECT_EQ(sounds("ttllxx_sfx/sound_add_charge.mp3"), 1u);

  // Calling the arrival directly skips the flight: 25 + 5 x 5 = 50 at once.
  board_->do_energy_add_end(0, 0, 5);
  EXPECT_EQ(g->player->charge_progress, 50);
  // 390 + 25 would be 415, so this arrival is cut to 4 x 100 = 400.
  g->player->charge_progress = 390;
  board_->do_energy_add_end(0, 0, 5);
  EXPECT_EQ(g->player->charge_progress, 400);
}

// Two separate conditions stop the energy: the bar being off, and the model "100" even with the
// bar on. Each wait of 1.5 s outlasts the 1.0 s flight, so a particle sent by mistake would have
// landed.
TEST_F(Charge, NoEnergyWhileTheBarIsOffOrInThePreviewModel) {
  board(pattern(5, 5));
  board_->do_energy_add(0, 0, 5);
  engine::test::advance(1.5);
  EXPECT_EQ(g->player->charge_progress, 0);
  chargeOn(100);
  g->model = "100";
  board_->do_energy_add(0, 0, 5);
  engine::test::advance(1.5);
  EXPECT_EQ(g->player->charge_progress, 0);
}

// Making the special costs one need and keeps the surplus: 12 - 10 = 2. The delay is passed by
// reference and comes back raised from 0.33 to 1.6, which gives the special time to fly in before
// the board moves on.
TEST_F(Charge, FullBarDropsItsSpecialOnAFreeCell) {
  chargeOn(10, 12);
  board(pattern(4, 4));
  float delay = 0.33f;
  EXPECT_TRUE(board_->do_energy_full_create_tool(delay));
  EXPECT_FLOAT_EQ(delay, 1.6f);
  EXPECT_EQ(g->player->charge_progress, 2);
  int specials = 0;
  // The pattern board starts with plain candies only, so a colour bomb found here can only come
  // from the call above.
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      if (cell(r, c).tool == TOOL_SAME && cell(r, c).symbol == SYMBOL_COLORLESS) ++specials;
  EXPECT_EQ(specials, 1);
  EXPECT_EQ(board_->animationLock, 1) << "the special flies in from the bar";
  engine::test::advance(2.0);
  EXPECT_EQ(board_->animationLock, 0) << "the flight lowers what it raised";
}

// One bar state in which no special may be made. `what` names the case in a failure message, and
// `freeCell` chooses between a board of plain candies and one with nowhere to put the special.
struct FullCase {
  const char* what;
  bool on;
  int need, progress;
  bool freeCell;
};

class EnergyWaits : public MovesWorld, public ::testing::WithParamInterface<FullCase> {};

// A bar that cannot make its special gives false and keeps its energy, so the
// clear step goes on to the fall instead of starting again and again.
TEST_P(EnergyWaits, GivesFalseAndKeepsTheEnergy) {
  const FullCase k = GetParam();
  chargeOn(k.need, k.progress);
  g->player->charge_use = k.on;
  if (k.freeCell) board(pattern(4, 4));
  else board({"X X X", "X X X", "0- 1- X", "X X X"});
  float delay = 0.33f;
  EXPECT_FALSE(board_->do_energy_full_create_tool(delay)) << k.what;
  // The caller's wait must stay untouched on a refusal; only a special that was really made may
  // lengthen it.
  EXPECT_FLOAT_EQ(delay, 0.33f);
  EXPECT_EQ(g->player->charge_progress, k.progress);
}

// The need of 0 matters because a progress of 0 already reaches it, so a bare comparison would
// call the bar full. The last case sits one unit under the need: 9 of 10.
INSTANTIATE_TEST_SUITE_P(Charge, EnergyWaits,
                         ::testing::Values(FullCase{"no free cell", true, 10, 10, false},
                                           FullCase{"a need of 0", true, 0, 0, true},
                                           FullCase{"bar off", false, 10, 10, true},
                                           FullCase{"not full", true, 10, 9, true}));

// A region of 4 cells brings 16 energy to a bar with a need of 10. The arrival itself starts the
// clear step, which spends 10 and leaves 6, with no move by the player.
TEST_F(Charge, FullBarOnAnIdleBoardStartsAClearStepThatDropsTheSpecial) {
  chargeOn(10, 0);
  board(pattern(4, 4));
  board_->do_energy_add_end(1, 1, 4);
  EXPECT_EQ(board_->busy, 1);
  EXPECT_EQ(g->player->charge_progress, 6);
  EXPECT_EQ(map().of_get_tool_positions().size(), 1u);
}

// The layer count of a stone runs down as charges arrive, and a count of 1 means full. Here 3 - 1
// - 1 = 1, so the first stone fires and drops to 0, while the second keeps its 5.
TEST_F(Charge, FirstStoneOfTheColourTakesTheChargesAndFiresAtTheEndOfTheCascade) {
  // Two stones of colour 0; the first in row order takes every charge.
  board({"2 1 3 1",
         "0 0 1 4",
         "X40@0x3 4 X40@0x5 2",
         "2 3 4 3"});
  // The stone's tool decides its blast: a row line, so the candies of row 1 go and cell (0, 0)
  // below stays.
  cell(1, 0).charge_tool = TOOL_LINE_ROW;
  // The hits are queued by hand on the two colour 0 candies of row 2. Two in a row are no match,
  // so the match engine would not have cleared them.
  map().pendingHits[2][0].add_hit(HIT_CLEAR, 0);
  map().pendingHits[2][1].add_hit(HIT_CLEAR, 0);
  const double t0 = engine::now();
  board_->do_clear(EXCHANGE_NORMAL);
  // Both charges went to the first stone, which is full (count 1) and fires
  // at the end of this step: spent, it holds its cell until its blast.
  EXPECT_EQ(cell(1, 0).symbol, SYMBOL_STONE);
  EXPECT_EQ(cell(1, 0).stone_layers, 0);
  EXPECT_EQ(cell(1, 2).stone_layers, 5);
  EXPECT_EQ(cell(1, 1).symbol, 4);
  runUntil(t0, 2.8 - kFrame);
  EXPECT_EQ(cell(1, 1).symbol, 4);
  EXPECT_EQ(board_->falling, 0) << "the release holds the fall back";
  EXPECT_EQ(cell(1, 0).symbol, SYMBOL_STONE);
  runUntil(t0, 2.8 + kFrame);
  EXPECT_EQ(cell(1, 0).symbol, SYMBOL_EMPTY) << "the stone is gone with its blast";
  EXPECT_EQ(cell(1, 1).symbol, SYMBOL_EMPTY) << "its row line went off";
  EXPECT_EQ(cell(1, 3).symbol, SYMBOL_EMPTY);
  EXPECT_EQ(cell(0, 0).symbol, 2);
}

// The ring shows (need - (layers - 1)) / need. With a need of 4, 3 layers give 2 / 4 = 50 % and 1
// layer gives 4 / 4 = 100 %.
TEST_F(Charge, StoneRingShowsTheChargeCollected) {
  board({"0 1 2", "1 2 0", "X40@0x3 0 1", "2 0 1"});
  map().chargeNeed = 4;
  // The ring sits inside the stone's decoration movie.
  SpriteSymbol* stone = sprite(1, 0);
  ASSERT_NE(stone, nullptr);
  // The cast gives null both when the node is missing and when it is not a progress timer, so one
  // assertion covers both.
  auto* ring = dynamic_cast<engine::ProgressTimer*>(engine::test::findNode(stone, "bar_charge_circle_gaming"));
  ASSERT_NE(ring, nullptr);
  board_->of_charge_stone_ui_refresh(1, 0);
  EXPECT_FLOAT_EQ(ring->getPercentage(), 50.0f);
  cell(1, 0).stone_layers = 1;
  board_->of_charge_stone_ui_refresh(1, 0);
  EXPECT_FLOAT_EQ(ring->getPercentage(), 100.0f);
  // 199 of 200 charges would be 99.5 %, which is held down to 98 % until the stone is really full.
  map().chargeNeed = 200;
  cell(1, 0).stone_layers = 2;
  board_->of_charge_stone_ui_refresh(1, 0);
  EXPECT_FLOAT_EQ(ring->getPercentage(), 98.0f) << "an almost closed ring does not look closed";
}

// Each factory paints four cells in its own colour, 1 or 2. If they shared a target, one would
// paint over the other's candy, so the picks of the first must be closed to the second.
TEST_F(Charge, TwoFullFactoriesNeverPickTheSameCell) {
  board({"0 1 2 3",
         "1 X30@1 X30@2 0",
         "2 3 0 1",
         "3 0 1 2"});
  const int oneBefore = map().of_count_symbol(1);
  const int twoBefore = map().of_count_symbol(2);
  float delay = 0.33f;
  ASSERT_TRUE(board_->do_clear_factory_create(delay));
  EXPECT_GE(delay, 0.8f);
  EXPECT_EQ(cell(2, 1).stone_layers, 4);
  EXPECT_EQ(cell(2, 2).stone_layers, 4);
  // Eight different cells took the two colours (a target may already have had it).
  EXPECT_GE(map().of_count_symbol(1) + map().of_count_symbol(2), 8);
  EXPECT_GT(map().of_count_symbol(1), oneBefore - 4);
  EXPECT_GT(map().of_count_symbol(2), twoBefore - 4);
  EXPECT_GE(board_->animationLock, 0);
  // Five seconds let the thrown candies land. A lock still raised after that would mean a flight
  // that never gave back its share.
  engine::test::advance(5.0);
  EXPECT_EQ(board_->animationLock, 0);
  float again = 0.33f;
  EXPECT_FALSE(board_->do_clear_factory_create(again)) << "refilled factories wait";
}

// A new bomb is spared once: the first countdown only uses up its fresh mark and leaves it at 3,
// and the second takes it to 2. A timer already at 0 stays there and does not turn negative.
TEST_F(Charge, TimerBombsCountDownExceptTheNewOnes) {
  board(pattern(4, 4));
  for (CellPos p : {CellPos(0, 0), CellPos(1, 1)}) {
    cell(p.row, p.column).tool = TOOL_TIMER_BOMB;
    cell(p.row, p.column).timer = 3;
  }
  cell(0, 0).timer_fresh = false;
  cell(1, 1).timer_fresh = true;
  board_->do_timer_bomb_countdown();
  EXPECT_EQ(cell(0, 0).timer, 2);
  EXPECT_EQ(cell(1, 1).timer, 3);
  board_->do_timer_bomb_countdown();
  EXPECT_EQ(cell(1, 1).timer, 2);
  cell(0, 0).timer = 0;
  board_->do_timer_bomb_countdown();
  EXPECT_EQ(cell(0, 0).timer, 0);
}

}  // namespace
}  // namespace movestest

namespace movestest {
namespace {

using VideoBox = MovesWorld;

// The play scene's gift-box button, with the place the box flies to.
engine::Node* addVideoButton(engine::Node* layer) {
  // The box is looked up through these node names, so they have to match what the board searches
  // for.
  engine::Node* button = engine::Node::create();
  button->setName("button_video_box_gaming");
  engine::Node* spot = engine::Node::create();
  spot->setName("node_spine_parent");
  button->addChild(spot);
  layer->addChild(button);
  return button;
}

TEST_F(VideoBox, AppearsAtMostOncePerLevelAndOnlyPastLevelFour) {
  board(pattern(4, 4));
  candytest::host::setLong("of_vedio_can_play", 1);
  g->player->total_spent = 0;
  g->game_level = 4;
  addVideoButton(layer_);
  // The box appears on a random draw, so one quiet call proves nothing. At one chance in three, 30
  // misses in a row have odds of about 5 in a million.
  for (int k = 0; k < 30; ++k) board_->do_video_active_begin(1, 1);
  EXPECT_EQ(board_->videoBox.shown, 0) << "not before level 5";
  g->game_level = 9;
  int tries = 0;
  // The loop stops at the first showing, so the sound count below belongs to one box; the limit of
  // 60 keeps a box that never appears from hanging the test.
  while (!board_->videoBox.shown && tries < 60) {
    board_->do_video_active_begin(1, 1);
    ++tries;
  }
  ASSERT_EQ(board_->videoBox.shown, 1) << "one draw in three shows it";
  EXPECT_EQ(sounds("ttllxx_sfx/sound_gift_get.mp3"), 1u);
  engine::test::advance(0.5);
  for (int k = 0; k < 30; ++k) board_->do_video_active_begin(1, 1);
  EXPECT_EQ(sounds("ttllxx_sfx/sound_gift_get.mp3"), 1u) << "once per level";
}

TEST_F(VideoBox, NeverForAPayingPlayerOrWithoutTheButton) {
  board(pattern(4, 4));
  candytest::host::setLong("of_vedio_can_play", 1);
  g->game_level = 9;
  for (int k = 0; k < 30; ++k) board_->do_video_active_begin(1, 1);
  EXPECT_EQ(board_->videoBox.shown, 0) << "no button on the play scene";
  addVideoButton(layer_);
  // Even an amount below 1 counts as having paid. The button is present by now, so the spending
  // alone must keep the box away.
  g->player->total_spent = 0.99f;
  for (int k = 0; k < 30; ++k) board_->do_video_active_begin(1, 1);
  EXPECT_EQ(board_->videoBox.shown, 0);
}

}  // namespace
}  // namespace movestest
