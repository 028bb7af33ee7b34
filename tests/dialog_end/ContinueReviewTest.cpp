// The continue offer given up through the treasure-run confirmation while a
// free-coins video is still out: the closing dialog must not pay or open
// anything once the play scene has it.
#include "dialog/DialogAwardShow.h"
#include "dialog/DialogConfirmExitTreasure.h"
#include "dialog/DialogContinue.h"
#include "dialog_end/EndWorld.h"
#include "manager/TreasureTask.h"
#include "manager/VideoState.h"

namespace endtest {
namespace {

class ContinueReview : public EndWorld {
 protected:
  Recorder listener;
};

TEST_F(ContinueReview, GivingUpAfterTheTreasureConfirmationStopsTheFreeCoinsPoll) {
  g->treasure_task->of_start();
  g->treasure_task->streak = 3;
  host::setLong("of_vedio_can_play", 1);
  host::setVideoAnswer("");  // still playing when the player gives up
  g->player->coins = 100;
  const int32_t openBefore = g->open_dialogs;

  g->message = "fail_moves_out";
  ++g->continue_count;
  DialogContinue* dialog = DialogContinue::make(layer, 998, &listener);
  frames(81);
  ASSERT_TRUE(press(dialog, "button_freecoins"));
  host::awaitIdle();
  ASSERT_TRUE(press(dialog, "button_close"));
  auto confirms = childrenOf<DialogConfirmExitTreasure>(dialog);
  ASSERT_EQ(confirms.size(), 1u);
  frames(31);
  ASSERT_TRUE(press(confirms[0], "button_yes"));
  ASSERT_EQ(listener.actions(), std::vector<DialogAction>{DialogAction::give_up});

  // The video ends while the play scene's close animation runs.
  g->player->video_state = VideoState::watched;
  frames(2);
  EXPECT_TRUE(childrenOf<DialogAwardShow>(dialog).empty());
  advance(2.0);
  EXPECT_FALSE(isChild(layer, dialog));
  EXPECT_EQ(g->player->coins, 100);
  EXPECT_EQ(g->open_dialogs, openBefore);
}

}  // namespace
}  // namespace endtest
