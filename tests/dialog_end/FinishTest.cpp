// The finish dialog: the fail page and its retry, the win page with the
// level's coins paid at once, an award of 0, the coin fly-in in packets, the
// double with its count-up, the close, and the saved coins after each.
#include <set>

#include "dialog/DialogBuyCoins.h"
#include "manager/DailyTask.h"
#include "dialog_end/FinishWorld.h"
#include "manager/VideoState.h"

namespace endtest {
namespace {

using Finish = FinishWorld;

// The girl's current animation on a page.
std::string girlPlays(engine::Node* holder) {
  // The two marker strings make a failed comparison say whether the holder or the skeleton under
  // it was absent. Only direct children are searched.
  if (holder == nullptr) return "<no holder>";
  for (engine::Node* child : holder->getChildren())
    if (auto* girl = dynamic_cast<engine::SkeletonAnimation*>(child)) return girl->getCurrentAnimationName();
  return "<no girl>";
}

TEST_F(Finish, LostLevelShowsTheFailPageAndRetriesHalfASecondAfterThePress) {
  result(false);
  // Read before the dialog opens, so the comparison at the end covers the opening as well as the
  // retry.
  const int64_t lives = g->player->lives;
  DialogFinish* dialog = open();
  ASSERT_NE(page(), nullptr);
  EXPECT_FALSE(dialog->passed);
  EXPECT_EQ(page()->getLocalZOrder(), 900);
  EXPECT_EQ(girlPlays(find(page(), "node_role_position")), "7fail");
  EXPECT_EQ(music("playBackgroundMusic", "ttllxx_sfx/music_fail.mp3"), 1u);
  // Silence passes here too; the check fails only when some other track is still playing.
  EXPECT_FALSE(engine::Audio::getInstance()->isBackgroundMusicPlaying() &&
               engine::Audio::getInstance()->getBackgroundMusic() != "ttllxx_sfx/music_fail.mp3");
  EXPECT_TRUE(shown(page(), "sp_life_reduce"));
  EXPECT_EQ(g->finish_count, 1);
  EXPECT_EQ(g->daily_task->levelsFinished, 1);
  EXPECT_EQ(g->daily_task->levelsWon, 0);
  frames(121);

  ASSERT_TRUE(press(page(), "button_retry"));
  EXPECT_EQ(played("ttllxx_sfx/sound_button_clicked.mp3"), 1u);
  // 0.48 s and then 0.04 s bracket the half second: nothing at 0.48, the action by 0.52.
  advance(0.48);
  EXPECT_TRUE(game->got.empty());
  advance(0.04);
  EXPECT_EQ(game->got, std::vector<DialogAction>{DialogAction::retry_level});
  // The play scene of these tests closes any sender it is given. With a null sender, the retry
  // does not have it close the dialog.
  EXPECT_EQ(game->senders, std::vector<DialogBase*>{nullptr});
  EXPECT_FALSE(visible(page(), "node_win_effect"));
  // The life of a lost level was taken by the board; the retry takes none.
  EXPECT_EQ(g->player->lives, lives);
}

TEST_F(Finish, WithUnlimitedLivesTheFailPageShowsNoLifeTaken) {
  g->player->unlimited_end = PF::now_seconds() + 3600;
  result(false);
  open();
  EXPECT_FALSE(shown(page(), "sp_life_reduce"));
}

TEST_F(Finish, WinPaysTheLevelCoinsAtOnceAndCloseKeepsThem) {
  result(true, 30);
  const int64_t lives = g->player->lives;
  DialogFinish* dialog = open();
  ASSERT_NE(page(), nullptr);
  EXPECT_TRUE(dialog->passed);
  // No frame has run since open(), so 100 + 30 is paid by the opening itself and does not wait for
  // the fly-in.
  EXPECT_EQ(g->player->coins, 130);
  EXPECT_EQ(savedCoins(), 130);
  EXPECT_EQ(counter(), "100");  // counts up while the coins fly in
  EXPECT_EQ(award(), "30");
  EXPECT_EQ(music("playBackgroundMusic", "ttllxx_sfx/music_succ.mp3"), 1u);
  EXPECT_EQ(girlPlays(find(page(), "sp_girl_succ_ui")), "6win");
  EXPECT_EQ(g->daily_task->levelsFinished, 1);
  EXPECT_EQ(g->daily_task->levelsWon, 1);
  // A fresh task filled by of_load() proves that the win was saved, not merely counted in the task
  // held by g.
  DailyTask day;
  day.of_load();
  EXPECT_EQ(day.levelsWon, 1);
  frames(171);

  ASSERT_TRUE(press(page(), "button_close"));
  EXPECT_EQ(game->got, std::vector<DialogAction>{DialogAction::leave_to_map});
  EXPECT_EQ(tracked("n_event_finish_close_button"), 1u);
  EXPECT_EQ(g->player->coins, 130);
  EXPECT_EQ(g->player->lives, lives);
}

TEST_F(Finish, AnAwardOfZeroDisablesTheDoubleAndNextGoesStraightToTheSlideOut) {
  host::setLong("of_vedio_can_play", 1);
  result(true, 0, true, 3);  // levels 1 to 4 never show the video gift box
  open();
  ASSERT_NE(page(), nullptr);
  // A video can play in this test, so the disabled button comes from the award of 0 and not from a
  // lack of videos.
  EXPECT_FALSE(enabled(page(), "button_double"));
  EXPECT_FALSE(visible(page(), "sp_double_video"));
  EXPECT_FALSE(visible(page(), "sp_double_text"));
  EXPECT_EQ(award(), "0");
  frames(171);
  ASSERT_TRUE(press(page(), "button_next"));
  EXPECT_TRUE(game->finish->nextPressed);
  // Taken after the press and before any frame runs, so it is the girl's resting place, from which
  // the slide of 800 is measured.
  const float girlX = find(page(), "node_girl")->getPositionX();
  advance(0.31);
  EXPECT_FLOAT_EQ(find(page(), "node_girl")->getPositionX(), girlX - 800);
  advance(0.15);
  EXPECT_TRUE(game->got.empty());
  // The steps since the press add up to 0.31 + 0.15 = 0.46 s with no action yet, then 0.52 s with
  // it. No packet has to land first.
  advance(0.06);
  EXPECT_EQ(game->got, std::vector<DialogAction>{DialogAction::finish_done});
  EXPECT_FALSE(page()->isVisible());
  EXPECT_EQ(g->player->coins, 100);
  EXPECT_EQ(savedCoins(), 100);
}

TEST_F(Finish, FortyFiveCoinsFlyInElevenPacketsOfFourAndOneOfOne) {
  result(true, 45);
  open();
  EXPECT_EQ(g->player->coins, 145);
  frames(171);
  ASSERT_TRUE(press(page(), "button_next"));
  // Both lists start with the text on show and grow only when it changes. Sampling after every
  // frame catches each step; two packets landing in one frame would leave a gap in the list.
  std::vector<std::string> counts{counter()};
  std::vector<std::string> awards{award()};
  for (int i = 0; i < 120; ++i) {
    frames(1);
    if (counter() != counts.back()) counts.push_back(counter());
    if (award() != awards.back()) awards.push_back(award());
  }
  std::vector<std::string> expected;
  // 100, 104 and so on to 144 is the start plus eleven packets of 4; the twelfth brings the single
  // coin left, 45 - 44 = 1.
  for (int c = 100; c <= 144; c += 4) expected.push_back(std::to_string(c));
  expected.push_back("145");
  EXPECT_EQ(counts, expected);
  // The label drops as each packet leaves; the coin icon goes with the last.
  std::vector<std::string> left;
  // 45, 41 and so on down to 1 gives twelve texts. The label never reads 0: it still says 1 when
  // the last packet leaves.
  for (int c = 45; c >= 1; c -= 4) left.push_back(std::to_string(c));
  EXPECT_EQ(awards, left);
  EXPECT_FALSE(visible(page(), "sp_coin"));
  // Counts packets, not coins: eleven of four and one of one.
  EXPECT_EQ(game->finish->coinsLanded, 12);
  EXPECT_EQ(game->finish->coinsToPay, 0);
  EXPECT_EQ(played("ttllxx_sfx/sound_coin_add_much.mp3"), 1u);
  EXPECT_EQ(g->player->coins, 145);
  EXPECT_EQ(savedCoins(), 145);
  // The last packet landed 1.7 s after next; 0.68 s later the slide-out, and
  // 0.5 s after that the end of the win road.
  EXPECT_TRUE(game->got.empty());  // 2.0 s after next
  // The end is due at 1.7 + 0.68 + 0.5 = 2.88 s after next; the two steps look at 2.8 s and 2.92
  // s.
  advance(0.8);
  EXPECT_TRUE(game->got.empty());
  advance(0.12);
  EXPECT_EQ(game->got, std::vector<DialogAction>{DialogAction::finish_done});
}

TEST_F(Finish, DoubleWatchedPaysTwiceCountsUpOneByOneAndGoesOnByItself) {
  host::setLong("of_vedio_can_play", 1);
  result(true, 20, true, 3);
  DialogFinish* dialog = open();
  ASSERT_NE(page(), nullptr);
  frames(171);
  ASSERT_TRUE(press(page(), "button_double"));
  // The two flags part later: doubleRunning falls when the doubling ends, while doubleUsed stays
  // set and bars a second try.
  EXPECT_TRUE(dialog->doubleUsed);
  EXPECT_TRUE(dialog->doubleRunning);
  EXPECT_FALSE(enabled(page(), "button_next"));
  EXPECT_FALSE(visible(page(), "sp_text_continue"));
  auto plays = host::callsOf("of_vedio_play");
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].args.at(0), "n_video_finish_double");

  // Next pressed during the doubling changes nothing.
  dialog->on_next();
  EXPECT_FALSE(dialog->nextPressed);

  host::awaitIdle();
  advance(0.12);
  // 100 at the start, 20 from the page and 20 from the double. The whole sum is paid and saved
  // before the label begins to count.
  EXPECT_EQ(g->player->coins, 140);
  EXPECT_EQ(savedCoins(), 140);
  EXPECT_EQ(award(), "20");
  std::vector<std::string> shownAwards{award()};
  // A negative value means 40 has not been seen yet, so only its first appearance is kept.
  double sawForty = -1;
  double elapsed = 0;
  // The limit ends the loop should the next road never start. Normally the break ends it, which
  // leaves in elapsed the moment nextPressed turned true.
  while (elapsed < 2.0) {
    frames(1);
    elapsed += 1.0 / 60;
    if (award() != shownAwards.back()) shownAwards.push_back(award());
    if (sawForty < 0 && award() == "40") sawForty = elapsed;
    if (dialog->nextPressed) break;
  }
  std::vector<std::string> expected;
  // Twenty-one texts from 20 to 40 make twenty steps, hence the twenty coin sounds.
  for (int c = 20; c <= 40; ++c) expected.push_back(std::to_string(c));
  EXPECT_EQ(shownAwards, expected);
  EXPECT_EQ(played("ttllxx_sfx/sound_coin_add.mp3"), 20u);
  // 21 reached 0.6 s after the answer, one coin every 0.05 s, then 0.5 s.
  EXPECT_NEAR(sawForty, 0.6 + 19 * 0.05, 0.1);
  // Both times come from the same clock, so its late start after the answer cancels out and the
  // tolerance can be tighter than for sawForty.
  EXPECT_NEAR(elapsed - sawForty, 0.5, 0.05);
  EXPECT_FALSE(dialog->doubleRunning);
  EXPECT_TRUE(dialog->nextPressed);

  advance(4.0);
  EXPECT_EQ(dialog->coinsLanded, 10);  // 40 coins in packets of 4
  EXPECT_EQ(counter(), "140");
  EXPECT_EQ(game->got, std::vector<DialogAction>{DialogAction::finish_done});
}

TEST_F(Finish, DoubleNotWatchedStartsTheNextRoadAtOnceAndCannotBeTriedAgain) {
  host::setLong("of_vedio_can_play", 1);
  host::setVideoAnswer("VIDEO_PLAY_FAIL");
  result(true, 20, true, 3);
  DialogFinish* dialog = open();
  frames(171);
  ASSERT_TRUE(press(page(), "button_double"));
  host::awaitIdle();
  advance(0.12);
  EXPECT_EQ(g->player->video_state, VideoState::not_watched);
  EXPECT_TRUE(dialog->nextPressed);
  EXPECT_TRUE(dialog->doubleUsed);
  EXPECT_FALSE(dialog->doubleRunning);
  // Called directly to get past the button's state; the single play call shows that the handler
  // itself refuses.
  dialog->on_double();
  EXPECT_EQ(host::callsOf("of_vedio_play").size(), 1u);
  advance(4.0);
  EXPECT_EQ(g->player->coins, 120);
  EXPECT_EQ(counter(), "120");
  EXPECT_EQ(game->got, std::vector<DialogAction>{DialogAction::finish_done});
}

TEST_F(Finish, VideoGiftBoxBeforeThePagePaysFiftyWhenWatched) {
  host::setLong("of_vedio_can_play", 1);
  // A lost level with no award, so the 50 coins can come only from the box.
  result(false, 0, true, 12);
  open();
  engine::Node* box = find(game, DialogFinish::kVideoBoxName);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(page(), nullptr);
  EXPECT_EQ(tracked("n_video_finish_ad_dialog"), 1u);
  frames(51);
  ASSERT_TRUE(press(box, "button_video_ad_show"));
  EXPECT_EQ(host::callsOf("of_vedio_play").at(0).args.at(0), "n_video_finish_ad_play");
  host::awaitIdle();
  advance(0.12);
  EXPECT_EQ(g->player->coins, 150);
  EXPECT_EQ(savedCoins(), 150);
  advance(0.25);
  EXPECT_EQ(find(game, DialogFinish::kVideoBoxName), nullptr);
  EXPECT_EQ(page(), nullptr);
  // 0.12 + 0.25 + 1.8 = 2.17 s since the answer. At 0.37 s the box was already gone and the page
  // had not come yet.
  advance(1.8);
  ASSERT_NE(page(), nullptr);  // the fail page, 2 s after the answer
  EXPECT_NE(find(page(), "button_retry"), nullptr);
}

TEST_F(Finish, VideoGiftBoxUnansweredForMoreThanThirtySecondsPays) {
  host::setLong("of_vedio_can_play", 1);
  host::setVideoAnswer("");  // never answered
  result(true, 0, true, 12);
  open();
  engine::Node* box = find(game, DialogFinish::kVideoBoxName);
  ASSERT_NE(box, nullptr);
  frames(51);
  ASSERT_TRUE(press(box, "button_video_box_gaming"));
  EXPECT_FALSE(enabled(box, "button_close"));
  host::awaitIdle();
  // The wait stands at 29.95 s here and passes 30 s with the next 0.12 s. No answer by then pays
  // the same 50 as a watched video.
  advance(29.95);
  EXPECT_EQ(g->player->video_state, VideoState::requested);
  EXPECT_EQ(g->player->coins, 100);
  advance(0.12);
  EXPECT_EQ(g->player->coins, 150);
  advance(2.1);
  EXPECT_NE(page(), nullptr);
}

TEST_F(Finish, VideoGiftBoxNotWatchedMayBeTriedAgainWhileAVideoCanPlay) {
  host::setLong("of_vedio_can_play", 1);
  host::setVideoAnswer("VIDEO_PLAY_FAIL");
  result(false, 0, true, 12);
  open();
  engine::Node* box = find(game, DialogFinish::kVideoBoxName);
  ASSERT_NE(box, nullptr);
  frames(51);
  ASSERT_TRUE(press(box, "button_video_ad_show"));
  host::awaitIdle();
  advance(0.12);
  // After the failed video the box stays, with its close button live again and no page behind it.
  EXPECT_TRUE(enabled(box, "button_close"));
  EXPECT_EQ(page(), nullptr);
  // The answer is still a failure; only the offer of videos changes. Now the box gives way to the
  // page instead of allowing another try.
  host::setLong("of_vedio_can_play", 0);
  ASSERT_TRUE(press(box, "button_video_ad_show"));
  host::awaitIdle();
  advance(0.12);
  EXPECT_EQ(find(game, DialogFinish::kVideoBoxName), nullptr);
  EXPECT_NE(page(), nullptr);
  EXPECT_EQ(g->player->coins, 100);
}

TEST_F(Finish, VideoGiftBoxClosedLeadsToThePage) {
  host::setLong("of_vedio_can_play", 1);
  result(true, 10);
  open();
  engine::Node* box = find(game, DialogFinish::kVideoBoxName);
  ASSERT_NE(box, nullptr);
  frames(51);
  ASSERT_TRUE(press(box, "button_close"));
  EXPECT_EQ(find(game, DialogFinish::kVideoBoxName), nullptr);
  ASSERT_NE(page(), nullptr);
  // 100 + 10: the page pays the level's coins after the box is closed, and the closed box adds
  // nothing.
  EXPECT_EQ(g->player->coins, 110);
}

TEST_F(Finish, SaleOfferOnlyForAPoorPlayer) {
  for (int i = 0; i < 20; ++i) g->level_list->entries[static_cast<size_t>(i)].unlocked = true;
  struct Case {
    bool won;
    int64_t coins;
    size_t offers;
  };
  // The limit lies between 899 and 900 coins. The award is 0 in every case, so a win cannot lift
  // the player over it.
  const Case cases[] = {{true, 100, 1}, {true, 900, 0}, {false, 899, 1}, {false, 900, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.won) + " " + std::to_string(c.coins));
    // g is shared by the cases, so the count is cleared to keep one case's offer from affecting
    // the next.
    g->sale_offers = 0;
    g->player->coins = c.coins;
    result(c.won, 0, false);
    open();
    // Nothing at 0.9 s and the offer by 1.6 s: it comes some time after the opening, not with it.
    advance(0.9);
    EXPECT_TRUE(childrenOf<DialogBuyCoins>(game).empty());
    advance(0.7);
    EXPECT_EQ(childrenOf<DialogBuyCoins>(game).size(), c.offers);
    // Each case needs a cleared scene, or the shop opened by one would be counted in the next. The
    // new panel is there for result() to write the award into.
    game->of_teardown();
    game->panelUp = new PanelUp(game);
  }
}

}  // namespace
}  // namespace endtest
