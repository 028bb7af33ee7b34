// The continue offer: its prices as offers repeat in a level, the coin
// continue and the jump with their flag files, the coin shop when poor,
// giving up (through the treasure-run confirmation during a run), free
// coins for a video and the forced sale offer.
#include "dialog/DialogAwardShow.h"
#include "dialog/DialogBuyCoins.h"
#include "dialog/DialogConfirmExitTreasure.h"
#include "dialog/DialogContinue.h"
#include "dialog_end/EndWorld.h"
#include "manager/VideoState.h"

namespace endtest {
namespace {

const char* const kClick = "ttllxx_sfx/sound_button_clicked.mp3";
using Results = std::vector<std::pair<DialogBase*, DialogAction>>;

class Continue : public EndWorld {
 protected:
  // The board's part: the fail key and the raised continue count, then the
  // dialog on the play scene at z 998.
  DialogContinue* offer(const std::string& failKey = "fail_moves_out") {
    // The key has to be in place before the dialog is made, because the dialog takes its failKey
    // from the message. The count is raised first as well, since the prices depend on which offer
    // of the level this is.
    g->message = failKey;
    ++g->continue_count;
    DialogContinue* dialog = DialogContinue::make(layer, 998, &listener);
    // Runs the opening for 81 frames, so that callers press buttons on a dialog that has settled.
    frames(81);
    return dialog;
  }
  // Joins the continue price, the jump price and the bomb mark into one string, such as "600/1500"
  // or "1200/2400 bomb", so that one comparison covers all three.
  std::string prices(DialogContinue* dialog) {
    return text(dialog, "label_continue_price") + "/" + text(dialog, "label_jump_price") +
           (shown(dialog, "goon_bomb_gift") ? " bomb" : "");
  }
  // One recorder serves all offers of a test, so its list grows from offer to offer unless the
  // test clears it.
  Recorder listener;
};

TEST_F(Continue, PricesFollowTheFlagFilesAndTheOfferOfTheLevel) {
  struct Case {
    const char* continued;
    const char* jumped;
    int count;
    const char* shown;
  };
  // The flag files matter at the first offer alone, where each raises its own price by 300: 600 to
  // 900 and 1500 to 1800. From the second offer on the count decides, and the seventh costs the
  // same as the third.
  const Case cases[] = {
      {"", "", 1, "600/1500"},          {"true", "", 1, "900/1500"},
      {"", "true", 1, "600/1800"},      {"true", "true", 1, "900/1800"},
      {"", "", 2, "1200/2400 bomb"},    {"true", "true", 2, "1200/2400 bomb"},
      {"", "", 3, "1500/3000 bomb"},    {"true", "true", 7, "1500/3000 bomb"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.count) + " '" + c.continued + "' '" + c.jumped + "'");
    PF::write_string(DialogContinue::kContinuedKey, c.continued);
    PF::write_string(DialogContinue::kJumpedKey, c.jumped);
    // offer() adds one itself, so the count is set one lower than the offer wanted.
    g->continue_count = c.count - 1;
    DialogContinue* dialog = offer();
    EXPECT_EQ(prices(dialog), c.shown);
    EXPECT_TRUE(shown(dialog, "button_goon_coin"));
    EXPECT_FALSE(shown(dialog, "button_goon_video"));  // nothing ever shows it
    dialog->removeFromParentAndCleanup(true);
  }
}

TEST_F(Continue, PricesRiseAsOffersRepeatInOneLevel) {
  g->player->coins = 5000;
  DialogContinue* first = offer();
  EXPECT_EQ(prices(first), "600/1500");
  EXPECT_EQ(tracked("n_event_goon_dialog"), 1u);
  ASSERT_TRUE(press(first, "button_goon_coin"));
  // 5000 - 600 = 4400. The next two continues take 1200 and 1500, leaving 3200 and then 1700.
  EXPECT_EQ(g->player->coins, 4400);
  EXPECT_EQ(setting(DialogContinue::kContinuedKey), "true");
  // The listener hears of a paid continue after half a second, so 0.55 s is just enough to get
  // past it.
  advance(0.55);
  EXPECT_EQ(listener.got, (Results{{first, DialogAction::continue_play}}));
  // The first offer carries no bomb, so the message ends up empty. From the second on it passes
  // "goon_bomb" to the play scene.
  EXPECT_EQ(g->message, "");

  DialogContinue* second = offer();
  EXPECT_EQ(prices(second), "1200/2400 bomb");
  ASSERT_TRUE(press(second, "button_goon_coin"));
  advance(0.55);
  EXPECT_EQ(g->player->coins, 3200);
  EXPECT_EQ(g->message, "goon_bomb");  // the play scene places the bomb

  DialogContinue* third = offer();
  EXPECT_EQ(prices(third), "1500/3000 bomb");
  ASSERT_TRUE(press(third, "button_goon_coin"));
  advance(0.55);
  DialogContinue* fourth = offer();
  EXPECT_EQ(prices(fourth), "1500/3000 bomb");
  EXPECT_EQ(g->player->coins, 1700);
  EXPECT_EQ(listener.actions(), std::vector<DialogAction>(3, DialogAction::continue_play));
}

TEST_F(Continue, CoinContinueWithTheExactPricePaysOnceAndReachesThePlaySceneHalfASecondLater) {
  g->player->coins = 600;
  DialogContinue* dialog = offer();
  ASSERT_TRUE(press(dialog, "button_goon_coin"));
  // Kept as a baseline: the taps that follow must not add a single line to it.
  const size_t lines = tracked("goon_coin");
  EXPECT_GE(lines, 2u);  // the click, the continue, the coins spent
  // press() reports that the button took the tap, not that the dialog acted on it. The proof that
  // these taps are ignored is in the coins, the single click sound and the unchanged tracking
  // counts.
  ASSERT_TRUE(press(dialog, "button_goon_coin"));  // a second tap while it runs
  EXPECT_TRUE(press(dialog, "button_jump"));
  EXPECT_EQ(g->player->coins, 0);
  // Stays 1 from the payment until the play scene has been told, then returns to 0.
  EXPECT_EQ(g->player->continue_wait, 1);
  EXPECT_TRUE(press(dialog, "button_close"));  // giving up after paying is refused
  EXPECT_EQ(played(kClick), 1u);
  EXPECT_EQ(tracked("goon_coin"), lines);
  EXPECT_EQ(tracked("n_event_goon_coin_click"), 1u);
  EXPECT_EQ(tracked("goon_jump"), 0u);
  // 0.48 s and then 0.52 s in total bracket the half second from both sides.
  advance(0.48);
  EXPECT_TRUE(listener.got.empty());
  advance(0.04);
  EXPECT_EQ(listener.got, (Results{{dialog, DialogAction::continue_play}}));
  EXPECT_EQ(g->player->continue_wait, 0);
  EXPECT_EQ(setting(DialogContinue::kContinuedKey), "true");
  EXPECT_EQ(setting(DialogContinue::kJumpedKey), "");

  // The saved state: the coins and the pending value are in the player file.
  PlayerData reloaded;
  // Reads the saved data into a separate object, so a value that was changed in memory and never
  // written would show up here.
  reloaded.of_load();
  EXPECT_EQ(reloaded.coins, 0);
  EXPECT_EQ(reloaded.continue_wait, 0);
}

TEST_F(Continue, TitlesFollowTheFailKey) {
  struct Case {
    const char* key;
    const char* title;
    const char* coin;
  };
  const Case cases[] = {
      {"fail_moves_out", "sp_title_outmove", "sp_coin_5m"},
      {"fail_time_out", "sp_title_outtime", "sp_coin_20s"},
      {"fail_bug_escape", "sp_title_bug_escape", "sp_coin_killbug"},
  };
  const char* const all[] = {"sp_title_outmove", "sp_coin_5m", "sp_title_outtime", "sp_coin_20s",
                             "sp_title_bug_escape", "sp_coin_killbug"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    DialogContinue* dialog = offer(c.key);
    EXPECT_EQ(dialog->failKey, c.key);
    // All six nodes are checked for each key, so a title or coin picture left over from another
    // failure is caught as well as a missing one.
    for (const char* name : all)
      EXPECT_EQ(shown(dialog, name), name == std::string(c.title) || name == std::string(c.coin)) << name;
    dialog->removeFromParentAndCleanup(true);
  }
}

TEST_F(Continue, TooFewCoinsOpensTheCoinShopAndKeepsTheOffer) {
  // One coin below the price of 600, the closest case that must be refused.
  g->player->coins = 599;
  DialogContinue* dialog = offer();
  ASSERT_TRUE(press(dialog, "button_goon_coin"));
  auto shops = childrenOf<DialogBuyCoins>(dialog);
  ASSERT_EQ(shops.size(), 1u);
  EXPECT_EQ(shops[0]->getLocalZOrder(), 9);
  EXPECT_EQ(shops[0]->listener, nullptr);
  EXPECT_EQ(shops[0]->mode, "buy_coins");
  // A refused payment must not leave the dialog busy, or the offer behind the shop could no longer
  // be used.
  EXPECT_FALSE(dialog->busy);
  EXPECT_EQ(g->player->coins, 599);
  EXPECT_EQ(setting(DialogContinue::kContinuedKey), "");
  advance(1.0);
  EXPECT_TRUE(listener.got.empty());

  // The first shop is removed so that the single shop counted below can only be the one opened by
  // the jump, whose 1500 is also out of reach.
  shops[0]->removeFromParentAndCleanup(true);
  EXPECT_TRUE(press(dialog, "button_jump"));
  EXPECT_EQ(childrenOf<DialogBuyCoins>(dialog).size(), 1u);
  EXPECT_EQ(prices(dialog), "600/1500");
  EXPECT_TRUE(listener.got.empty());
}

TEST_F(Continue, JumpPaysWritesItsFlagAndReportsFourteenAtOnce) {
  g->player->coins = 2000;
  DialogContinue* dialog = offer();
  ASSERT_TRUE(press(dialog, "button_jump"));
  // No time is advanced before this check: unlike the coin continue, the jump reports within the
  // press itself. It costs 1500, which leaves 500 of 2000.
  EXPECT_EQ(listener.got, (Results{{dialog, DialogAction::skip_level}}));
  EXPECT_EQ(g->player->coins, 500);
  EXPECT_EQ(setting(DialogContinue::kJumpedKey), "true");
  EXPECT_EQ(setting(DialogContinue::kContinuedKey), "");
  EXPECT_EQ(tracked("n_event_goon_jump_click"), 1u);
  EXPECT_GE(tracked("goon_jump"), 2u);
  PlayerData reloaded;
  reloaded.of_load();
  EXPECT_EQ(reloaded.coins, 500);

  // The next failure of a later level: the jump is no longer a first one.
  g->continue_count = 0;
  EXPECT_EQ(prices(offer()), "600/1800");
}

TEST_F(Continue, GivingUpReportsTwelve) {
  g->player->coins = 5000;
  DialogContinue* dialog = offer();
  ASSERT_TRUE(press(dialog, "button_close"));
  EXPECT_EQ(listener.got, (Results{{dialog, DialogAction::give_up}}));
  EXPECT_EQ(played(kClick), 1u);
  EXPECT_EQ(g->player->coins, 5000);
  // Closed by the play scene from frame 100 to the end.
  frames(29);
  // Still there after 29 frames and gone after 32, which pins the end of the closing animation
  // between the two.
  EXPECT_TRUE(isChild(layer, dialog));
  frames(3);
  EXPECT_FALSE(isChild(layer, dialog));
}

TEST_F(Continue, DuringATreasureRunGivingUpAsksFirst) {
  g->treasure_task->of_start();
  g->treasure_task->streak = 3;
  DialogContinue* dialog = offer();
  ASSERT_TRUE(press(dialog, "button_close"));
  auto confirms = childrenOf<DialogConfirmExitTreasure>(dialog);
  ASSERT_EQ(confirms.size(), 1u);
  EXPECT_EQ(confirms[0]->getLocalZOrder(), 999);
  frames(31);
  ASSERT_TRUE(press(confirms[0], "button_no"));
  // Answering no tells the listener nothing and leaves the offer on screen. Once the confirmation
  // has gone, closing the offer must ask again with a new one.
  EXPECT_TRUE(listener.got.empty());
  EXPECT_TRUE(shown(dialog, DialogContinue::kNodeName));
  frames(60);
  EXPECT_TRUE(childrenOf<DialogConfirmExitTreasure>(dialog).empty());

  ASSERT_TRUE(press(dialog, "button_close"));
  confirms = childrenOf<DialogConfirmExitTreasure>(dialog);
  ASSERT_EQ(confirms.size(), 1u);
  frames(31);
  ASSERT_TRUE(press(confirms[0], "button_yes"));
  EXPECT_EQ(listener.got, (Results{{dialog, DialogAction::give_up}}));
  // After a yes the offer's own node is hidden, so it does not show again behind the closing
  // confirmation.
  EXPECT_FALSE(visible(dialog, DialogContinue::kNodeName));
  // The play scene ends the run, not the dialog.
  EXPECT_EQ(g->treasure_task->streak, 3);
}

TEST_F(Continue, FreeCoinsForAVideoOncePerOffer) {
  // The host's answer is set before the offer is made, because it decides whether the button is
  // shown at all.
  host::setLong("of_vedio_can_play", 0);
  DialogContinue* without = offer();
  EXPECT_FALSE(shown(without, "button_freecoins"));
  without->removeFromParentAndCleanup(true);

  host::setLong("of_vedio_can_play", 1);
  g->player->coins = 100;
  DialogContinue* dialog = offer();
  ASSERT_TRUE(press(dialog, "button_freecoins"));
  EXPECT_FALSE(shown(dialog, "button_freecoins"));
  auto plays = host::callsOf("of_vedio_play");
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].args.at(0), "n_video_goon_freecoin");
  // Waits for the host to deliver its answer. The dialog then notices it by polling, hence the
  // short advance before the coins are checked.
  host::awaitIdle();
  advance(0.25);
  // 100 + 30. The button stays hidden afterwards, and the listener hears nothing because the offer
  // is still open.
  EXPECT_EQ(g->player->coins, 130);
  auto awards = childrenOf<DialogAwardShow>(dialog);
  ASSERT_EQ(awards.size(), 1u);
  EXPECT_EQ(awards[0]->getLocalZOrder(), 999);
  EXPECT_FALSE(shown(dialog, "button_freecoins"));
  EXPECT_TRUE(listener.got.empty());
  PlayerData reloaded;
  reloaded.of_load();
  EXPECT_EQ(reloaded.coins, 130);
}

TEST_F(Continue, FreeCoinsVideoUnansweredForMoreThanThirtySecondsPays) {
  host::setLong("of_vedio_can_play", 1);
  host::setVideoAnswer("");  // never answered
  g->player->coins = 100;
  DialogContinue* dialog = offer();
  ASSERT_TRUE(press(dialog, "button_freecoins"));
  host::awaitIdle();
  // At 29.95 s the request is still pending, and at 30.07 s it pays the same 30 coins as a watched
  // video. Silence from the host therefore counts in the player's favour.
  advance(29.95);
  EXPECT_EQ(g->player->video_state, VideoState::requested);
  EXPECT_EQ(g->player->coins, 100);
  advance(0.12);
  EXPECT_EQ(g->player->coins, 130);
  EXPECT_EQ(childrenOf<DialogAwardShow>(dialog).size(), 1u);
}

TEST_F(Continue, FreeCoinsVideoNotWatchedPaysNothingAndTheButtonStaysHidden) {
  host::setLong("of_vedio_can_play", 1);
  host::setVideoAnswer("VIDEO_PLAY_FAIL");
  g->player->coins = 100;
  DialogContinue* dialog = offer();
  ASSERT_TRUE(press(dialog, "button_freecoins"));
  host::awaitIdle();
  advance(1.0);
  // A failure reported by the host is an answer, so the rule for an unanswered video does not
  // apply and nothing is paid.
  EXPECT_EQ(g->player->video_state, VideoState::not_watched);
  EXPECT_EQ(g->player->coins, 100);
  EXPECT_FALSE(shown(dialog, "button_freecoins"));
  EXPECT_TRUE(childrenOf<DialogAwardShow>(dialog).empty());
}

TEST_F(Continue, HiddenVideoContinueCountsAnOfferWhenWatched) {
  host::setLong("of_vedio_can_play", 1);
  g->continue_count = 1;
  DialogContinue* dialog = offer();  // the second offer: with the bomb
  // Called directly because its button is never shown, so there is nothing to press.
  dialog->on_continue_video();
  EXPECT_TRUE(dialog->busy);
  EXPECT_EQ(host::callsOf("of_vedio_play").at(0).args.at(0), "n_video_goon");
  host::awaitIdle();
  advance(0.12);
  EXPECT_EQ(listener.got, (Results{{dialog, DialogAction::continue_play}}));
  // 1 at the start, 2 through offer(), and 3 because a watched video counts as one more offer.
  EXPECT_EQ(g->continue_count, 3);
  EXPECT_EQ(g->message, "goon_bomb");

  host::setVideoAnswer("VIDEO_PLAY_FAIL");
  listener.got.clear();
  DialogContinue* again = offer();
  again->on_continue_video();
  host::awaitIdle();
  advance(0.12);
  EXPECT_TRUE(listener.got.empty());
  // After a failed video the dialog must be free again, or the player could neither pay nor give
  // up.
  EXPECT_FALSE(again->busy);
  EXPECT_FALSE(shown(again, "button_goon_video"));
}

TEST_F(Continue, AGiftBagRowForcesTheSaleAtTheFirstOfferOnly) {
  for (int i = 0; i < 20; ++i) g->level_list->entries[static_cast<size_t>(i)].unlocked = true;
  g->sale_offers = 5;  // past the run's limit: only a forced offer shows
  // Three failures in a row match the 3 in the second row, although it is not that row's first
  // value. Two failures match nothing.
  g->gift_bag_need_fail_times = {{7}, {12, 3}};
  g->fails_in_row = 3;
  struct Case {
    int count;
    int fails;
    size_t offers;
  };
  // The first case meets both conditions. Each of the others breaks one: a second offer in the
  // level, then a failure count that no row lists.
  const Case cases[] = {{1, 3, 1}, {2, 3, 0}, {1, 2, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.count) + " " + std::to_string(c.fails));
    g->fails_in_row = c.fails;
    g->continue_count = c.count - 1;
    DialogContinue* dialog = offer();
    EXPECT_EQ(childrenOf<DialogBuyCoins>(dialog).size(), c.offers);
    EXPECT_EQ(dialog->failKey, "fail_moves_out");  // read before the offer takes the message
    dialog->removeFromParentAndCleanup(true);
  }
}

}  // namespace
}  // namespace endtest
