// The competition start notice and the ranking table: points added once,
// places and rows from the start, the climb to the new place with its
// scroll, boxes by place, the time text and the award collected once.
#include <gtest/gtest.h>

#include <numeric>

#include "DialogEventsWorld.h"
#include "dialog/DialogAwardShow.h"
#include "dialog/DialogRankResult.h"
#include "dialog/DialogRankStart.h"

namespace {

using namespace dialogtest;
using engine::Node;

// Sets up a running competition with bots of known scores, opens the ranking table and checks
// rows, labels, sounds and the task's fields as frames pass. Opening the dialog already moves the
// pending points into the player's score, so each test sets scores, message and end time first and
// opens afterwards. The rows list changes while the player climbs: an index stands for a place on
// screen, not for a fixed player. The last tests cover collecting, closing and the start notice,
// which report through a listener.
const char* const kRowMove = "ttllxx_sfx/sound_competiton_row_move.mp3";

// Places are counted from 0 throughout, while the number written on a row is the place plus one.
class Ranking : public DialogEventsTest {
 protected:
  // A competition that started this moment, ends in 48 hours and has its next start a day after
  // that end.
  void SetUp() override {
    DialogEventsTest::SetUp();
    RankTask* rank = g->rank_task;
    rank->state = 1;
    rank->startTime = now();
    rank->endTime = now() + 172800;
    rank->nextStartTime = now() + 259200;
  }
  // Bots scoring from `top` down by 10; they never win a roll, so only the
  // player's points move the places.
  void bots(int count, int32_t top, int chance = 0) {
    // The old bots go first, so a test can call this again. With 20 bots from 300 the scores run
    // 300, 290 and so on down to 110.
    g->rank_task->bots.clear();
    for (int i = 0; i < count; ++i) {
      RankPlayer bot;
      bot.name = "bot" + std::to_string(i);
      bot.avatar = i % 2 == 0 ? "1" : "2";
      bot.score = top - 10 * i;
      bot.chance = chance;
      // No time has passed for the bot yet, so opening the dialog at once gives it no gain for
      // elapsed time.
      bot.lastUpdate = now();
      bot.stepSeconds = 4800;
      g->rank_task->bots.push_back(bot);
    }
  }
  DialogRankResult* open(DialogListener* listener = nullptr) { return DialogRankResult::make(layer, 999, listener); }
  // The sum shows a gain by any one bot, without the test having to know which of them scored.
  static int32_t botTotal() {
    int32_t sum = 0;
    for (const RankPlayer& b : g->rank_task->bots) sum += b.score;
    return sum;
  }
  // Expected height of the row at place t: the first lies 170 below the top of the list and the
  // others follow 150 apart. With 20 bots the list is 3120 high, so place 0 is at 2950, place 7 at
  // 1900 and place 12 at 1150.
  static float rowY(const DialogRankResult* d, int t) { return d->inner_height - 170.0f - 150.0f * static_cast<float>(t); }
  // Both frames are checked, so a row showing the two at once does not pass as the player's.
  static bool isSelf(Node* row) { return visible(row, "sp_frame_self") && !visible(row, "sp_frame_other"); }
  static size_t scoreEffects(Node* dialog) { return find(dialog, "node_effect")->getChildrenCount(); }
};

TEST_F(Ranking, PointsAreAddedOnceAndRowsStartAtTheOldPlaceWithTheNewPlaces) {
  bots(20, 300);
  g->rank_task->myScore = 185;  // 12 bots ahead
  // 185 + 50 = 235. Bots with 300 down to 240 stay ahead, which makes seven of them, so the player
  // moves from place 12 to place 7.
  g->rank_task->pendingPoints = 50;
  DialogRankResult* dialog = open();
  EXPECT_EQ(g->rank_task->myScore, 235);
  EXPECT_EQ(g->rank_task->pendingPoints, 0);
  EXPECT_EQ(g->rank_task->of_get_my_rank(), 7);

  ASSERT_EQ(dialog->rows.size(), 21u);
  EXPECT_FLOAT_EQ(dialog->inner_height, 156.0f * 20);
  for (int t = 0; t < 21; ++t) {
    Node* row = dialog->rows[static_cast<size_t>(t)];
    EXPECT_FLOAT_EQ(row->getPositionY(), rowY(dialog, t)) << t;
    EXPECT_EQ(isSelf(row), t == 12) << t;
  }
  Node* self = dialog->rows[12];
  EXPECT_EQ(text(self, "label_rank_number"), "8");  // shown with the new place from the start
  EXPECT_EQ(text(self, "text_name_self"), "YOU");
  EXPECT_TRUE(visible(self, "text_name_self"));
  EXPECT_FALSE(visible(self, "text_name"));
  EXPECT_EQ(text(self, "label_count"), "235");
  EXPECT_TRUE(visible(self, "sp_header_woman"));
  // Bots 7 to 11 are already shown one place lower.
  for (int i = 7; i <= 11; ++i) EXPECT_EQ(text(dialog->rows[static_cast<size_t>(i)], "label_rank_number"), std::to_string(i + 2));
  EXPECT_EQ(text(dialog->rows[4], "label_rank_number"), "5");
  // Behind the player's old row nothing changes: this is bot 12 with 180 points, 14th before and
  // after.
  EXPECT_EQ(text(dialog->rows[13], "label_rank_number"), "14");
  EXPECT_EQ(text(dialog->rows[3], "text_name"), "bot3");
  EXPECT_TRUE(visible(dialog->rows[3], "sp_header_man") != visible(dialog->rows[3], "sp_header_woman"));

  // Opened again, nothing more is added.
  dialog->removeFromParentAndCleanup(true);
  DialogRankResult* again = open();
  EXPECT_EQ(g->rank_task->myScore, 235);
  // The points were already added, so the row now starts at the new place and has nothing to
  // climb.
  EXPECT_TRUE(isSelf(again->rows[7]));
}

// Timeline from opening: the "+50" appears at 1.1 s, the climb and the scroll begin at 1.8 s, and
// five row steps 0.1 s apart bring the player from place 12 to place 7. The scroll takes longer
// than the climb and ends on its own.
TEST_F(Ranking, ThePlayersRowClimbsOneRowEveryTenthOfASecondWhileTheListScrolls) {
  bots(20, 300);
  g->rank_task->myScore = 185;
  g->rank_task->pendingPoints = 50;
  DialogRankResult* dialog = open();
  ASSERT_NE(dialog->scroll_panel, nullptr);
  // View 750 high: the centre line is at 300 points from its top.
  EXPECT_FLOAT_EQ(dialog->scroll_panel->getInnerContainerPosition().y, -850.0f);
  // The offset is 300 minus the row's height in the list: 300 - 1150 = -850 for the old place and
  // 300 - 1900 = -1600 for the new one.
  EXPECT_FLOAT_EQ(dialog->scroll_target, -1600.0f);
  // The top place shows the top of the list, the last places its bottom.
  EXPECT_FLOAT_EQ(dialog->of_get_offset_for(0), 750.0f - 156.0f * 20);
  // Unlimited, place 0 would give 300 - 2950 = -2650 and place 20 would give 350; the offset is
  // held between -2370 and 0 so the view stays on the list.
  EXPECT_FLOAT_EQ(dialog->of_get_offset_for(20), 0.0f);

  // Stops one frame short of 1.1 s and then runs two frames, so the test holds whichever frame the
  // delay falls on. The same is done around 1.8 s below.
  advance(1.1 - 1.0 / 60);
  EXPECT_EQ(scoreEffects(dialog), 0u);
  frames(2);
  ASSERT_EQ(scoreEffects(dialog), 1u);
  EXPECT_EQ(text(find(dialog, "node_effect"), "label_count"), "+50");
  EXPECT_EQ(played("ttllxx_sfx/sound_gift_get.mp3"), 1u);

  advance(0.7 - 2.0 / 60);  // just before 1.8 s nothing has moved
  EXPECT_EQ(played(kRowMove), 0u);
  EXPECT_FLOAT_EQ(dialog->scroll_panel->getInnerContainerPosition().y, -850.0f);
  frames(2);
  EXPECT_EQ(played(kRowMove), 1u);
  // The rows have already traded places in the list: index 12 now holds the bot just passed. The
  // higher order draws the player's row over it while the two cross.
  EXPECT_EQ(dialog->rows[12]->getLocalZOrder(), 1);
  EXPECT_EQ(dialog->rows[11]->getLocalZOrder(), 2);  // the player's row, one up in the list
  advance(0.45);
  EXPECT_EQ(played(kRowMove), 5u);
  // Time enough for a sixth step, which must not come: 12 - 7 is five rows.
  advance(0.2);
  EXPECT_EQ(played(kRowMove), 5u);
  Node* self = dialog->rows[7];
  EXPECT_TRUE(isSelf(self));
  EXPECT_FLOAT_EQ(self->getPositionY(), rowY(dialog, 7));
  for (int t = 8; t <= 12; ++t) EXPECT_FLOAT_EQ(dialog->rows[static_cast<size_t>(t)]->getPositionY(), rowY(dialog, t)) << t;

  // 750 points at 448 a second.
  EXPECT_TRUE(dialog->scrolling);
  // 750 / 448 is about 1.67 s, so a scroll begun at 1.8 s ends near 3.47 s. The check above falls
  // at about 2.47 s and the one below at about 3.67 s.
  advance(1.2);
  EXPECT_FALSE(dialog->scrolling);
  EXPECT_FLOAT_EQ(dialog->scroll_panel->getInnerContainerPosition().y, -1600.0f);
}

TEST_F(Ranking, WithoutPendingPointsOnlyTheFinishDialogAddsAScore) {
  // With chance 100 the bots can win their rolls, so a scoring call would show in their total.
  bots(10, 300, 100);
  g->rank_task->myScore = 150;
  const int32_t before = botTotal();

  // The message tells the dialog where it was opened from. Only the finish message below makes it
  // score the bots when no points are pending.
  g->message = "from_panelcoinpub";
  DialogRankResult* fromBar = open();
  EXPECT_EQ(botTotal(), before);  // time gains only, and no time has passed
  EXPECT_EQ(g->rank_task->levelsScored, 0);
  advance(2.0);
  EXPECT_EQ(scoreEffects(fromBar), 0u);
  EXPECT_EQ(g->message, "from_panelcoinpub");
  fromBar->removeFromParentAndCleanup(true);

  g->message = "from_panel_finish";
  DialogRankResult* fromFinish = open();
  EXPECT_GT(botTotal(), before);  // the score call ran: each bot gains 0 to 4
  EXPECT_EQ(g->rank_task->myScore, 150);
  advance(2.0);
  EXPECT_EQ(scoreEffects(fromFinish), 0u);
}

TEST_F(Ranking, PlaceEdges) {
  bots(5, 100);
  // Five bots and the player make six rows, and the player is in the last.
  g->rank_task->myScore = 0;  // behind every bot
  DialogRankResult* last = open();
  ASSERT_EQ(last->rows.size(), 6u);
  EXPECT_TRUE(isSelf(last->rows[5]));
  EXPECT_EQ(text(last->rows[5], "label_rank_number"), "6");
  last->removeFromParentAndCleanup(true);

  g->rank_task->myScore = 100;  // level with the first bot: the player ranks above
  DialogRankResult* first = open();
  EXPECT_TRUE(isSelf(first->rows[0]));
  EXPECT_TRUE(visible(first->rows[0], "sp_rank1"));
  EXPECT_EQ(text(first->rows[1], "label_rank_number"), "1");  // places 0 to 2 keep the file's text
  EXPECT_TRUE(visible(first->rows[1], "sp_rank2"));
}

TEST_F(Ranking, RowsShowRankAndAwardBoxByPlace) {
  bots(0, 0);
  DialogRankResult* dialog = open();
  struct Case {
    int64_t place;
    const char* rank;
    const char* box;
    const char* number;
  };
  // The edges are place 2 to 3, where the shared rank picture and the written number begin, and
  // place 9 to 10, where the award box ends. An empty box name expects all four boxes hidden.
  const Case cases[] = {{0, "sp_rank1", "sp_box1", "1"},  {1, "sp_rank2", "sp_box2", "1"},
                        {2, "sp_rank3", "sp_box3", "1"},  {3, "sp_rank4", "sp_box4", "4"},
                        {9, "sp_rank4", "sp_box4", "10"}, {10, "sp_rank4", "", "11"},
                        {48, "sp_rank4", "", "49"}};
  for (const Case& c : cases) {
    SCOPED_TRACE("place " + std::to_string(c.place));
    // A fresh row for each case, because places 0 to 2 leave the number label as loaded and a
    // reused row would keep an earlier number.
    Node* row = PUI::of_create_movie_by_csb_retain(layer, "csb/tamber_ui_competition/panel_rank_result_row.csb", 0, 0, 1, 1);
    dialog->of_set_row_info(row, false, c.place, 77, "1", "anna");
    for (const char* rank : {"sp_rank1", "sp_rank2", "sp_rank3", "sp_rank4"}) EXPECT_EQ(visible(row, rank), rank == std::string(c.rank)) << rank;
    for (const char* box : {"sp_box1", "sp_box2", "sp_box3", "sp_box4"}) EXPECT_EQ(visible(row, box), box == std::string(c.box)) << box;
    EXPECT_EQ(text(row, "label_rank_number"), c.number);
    EXPECT_TRUE(visible(row, "sp_frame_other"));
    EXPECT_FALSE(visible(row, "sp_frame_self"));
    EXPECT_EQ(text(row, "label_count"), "77");
    EXPECT_EQ(text(row, "text_name"), "anna");
    EXPECT_TRUE(visible(row, "sp_header_man"));
    EXPECT_FALSE(visible(row, "sp_header_woman"));
  }
  Node* other = PUI::of_create_movie_by_csb_retain(layer, "csb/tamber_ui_competition/panel_rank_result_row.csb", 0, 0, 1, 1);
  dialog->of_set_row_info(other, false, 4, 1, "3", "x");  // neither avatar
  EXPECT_FALSE(visible(other, "sp_header_man"));
  EXPECT_FALSE(visible(other, "sp_header_woman"));
}

TEST_F(Ranking, TimeLeftShowsWhileRunningAndCollectOnceItIsOver) {
  bots(3, 50);
  g->rank_task->endTime = now() + 3 * 3600 + 5 * 60;
  DialogRankResult* dialog = open();
  EXPECT_EQ(text(dialog, "label_time_left"), "3:05:00");
  EXPECT_TRUE(visible(dialog, "sp_time_frame"));
  EXPECT_FALSE(visible(dialog, "button_collect"));

  g->rank_task->endTime = now() + 59 * 60 + 59;
  // The text is not redrawn every frame; 13 frames, a little over 0.2 s, reach the next refresh.
  // Under an hour the hours are dropped.
  frames(13);
  EXPECT_EQ(text(dialog, "label_time_left"), "59:59");

  g->rank_task->endTime = now() - 1;
  frames(13);
  // Past the end the time stays at zero instead of turning negative.
  EXPECT_EQ(text(dialog, "label_time_left"), "0:00");
  EXPECT_FALSE(visible(dialog, "sp_time_frame"));
  EXPECT_TRUE(visible(dialog, "button_collect"));
}

TEST_F(Ranking, CollectGrantsTheAwardOnce) {
  bots(3, 50);
  // The bots have 50, 40 and 30, so 45 lies between the first two.
  g->rank_task->myScore = 45;  // place 1
  g->rank_task->endTime = now() - 10;
  DialogRankResult* dialog = open();
  frames(2);
  const int64_t coins = g->player->coins;
  ASSERT_TRUE(press(dialog, "button_collect"));
  EXPECT_EQ(g->rank_task->state, 0);
  // Collecting sets the next start one day from now, replacing the one from the setup.
  EXPECT_EQ(g->rank_task->nextStartTime, now() + 86400);
  auto awards = childrenOf<DialogAwardShow>(dialog);
  ASSERT_EQ(awards.size(), 1u);
  EXPECT_EQ(awards[0]->getLocalZOrder(), 999);
  EXPECT_EQ(awards[0]->listener, dialog);
  // Second place's award, in a box the player opens; granted as it shows.
  EXPECT_EQ(awards[0]->request, "life_unlimited,6;coin_big,300;beforelineline,2;beforebombbomb,2");
  EXPECT_FALSE(awards[0]->box_open);
  EXPECT_EQ(g->player->coins, coins + 300);
  // Two from the award on top of the one already held.
  EXPECT_EQ(g->player->of_get_magic("beforebombbomb")->count, 3);

  // A second tap before the button goes finds nothing more to collect.
  dialog->on_collect();
  EXPECT_EQ(childrenOf<DialogAwardShow>(dialog).size(), 1u);
  EXPECT_EQ(g->player->coins, coins + 300);
  frames(13);
  EXPECT_FALSE(visible(dialog, "button_collect"));

  // The award dialog's result closes it.
  dialog->doDialogAction(awards[0], DialogAction::award_shown);
  frames(120);
  EXPECT_TRUE(childrenOf<DialogAwardShow>(dialog).empty());
}

TEST_F(Ranking, CloseReportsTwentyAndWithoutListenerDoesNothing) {
  bots(3, 50);
  Recorder listener;
  DialogRankResult* dialog = open(&listener);
  ASSERT_TRUE(press(dialog, "button_close"));
  EXPECT_EQ(listener.actions(), std::vector<DialogAction>{DialogAction::finish_done});
  EXPECT_FALSE(onLayer(dialog));  // no closing animation

  DialogRankResult* lonely = open();
  ASSERT_TRUE(press(lonely, "button_close"));
  frames(10);
  // The dialog does not remove itself: with nobody to report to, it stays open.
  EXPECT_TRUE(onLayer(lonely));
}

TEST_F(Ranking, StartNoticeStartsTheCompetitionAndReports) {
  g->rank_task->state = 0;
  // Emptied so that the bots found after the press must come from starting the competition.
  g->rank_task->bots.clear();
  Recorder listener;
  auto* notice = openDirect<DialogRankStart>(&listener, 1999);
  frames(41);
  ASSERT_TRUE(press(notice, "button_continue"));
  EXPECT_EQ(g->rank_task->state, 1);
  EXPECT_EQ(g->rank_task->startTime, now());
  EXPECT_EQ(g->rank_task->startLevel, g->game_level);
  EXPECT_FALSE(g->rank_task->bots.empty());
  // The sender is null, so the listener has no dialog to close; the notice leaves by itself within
  // the next 21 frames.
  EXPECT_EQ(listener.got, (std::vector<std::pair<DialogBase*, DialogAction>>{{nullptr, DialogAction::rank_start_done}}));
  EXPECT_TRUE(onLayer(notice));
  frames(21);
  EXPECT_FALSE(onLayer(notice));
}

}  // namespace
