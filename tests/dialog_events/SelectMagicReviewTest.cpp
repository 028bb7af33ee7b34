// The level-start dialog answers its listener once: a second video poll, or a
// poll still running after play, must not start the level again.
#include <gtest/gtest.h>

#include "DialogEventsWorld.h"
#include "dialog/DialogSelectMagic.h"
#include "manager/VideoState.h"

namespace {

using namespace dialogtest;
namespace host = candytest::host;

class SelectMagicAnswer : public DialogEventsTest {
 protected:
  DialogSelectMagic* open() { return DialogSelectMagic::make(layer, 999, &listener); }
  Recorder listener;
};

TEST_F(SelectMagicAnswer, VideoPressedTwiceStartsTheLevelOnce) {
  DialogSelectMagic* dialog = open();
  ASSERT_TRUE(press(dialog, "button_play_video"));
  ASSERT_TRUE(press(dialog, "button_play_video"));
  host::awaitIdle();
  advance(0.5);
  EXPECT_EQ(listener.actions(), std::vector<DialogAction>{DialogAction::start_level});
  EXPECT_EQ(g->open_dialogs, 0);
}

TEST_F(SelectMagicAnswer, PlayWhileTheVideoIsAwaitedIsTheOnlyAnswer) {
  DialogSelectMagic* dialog = open();
  ASSERT_TRUE(press(dialog, "button_play_video"));
  ASSERT_TRUE(press(dialog, "button_play_two"));  // level 12 with a video: two buttons
  EXPECT_EQ(listener.actions(), std::vector<DialogAction>{DialogAction::start_level});
  host::awaitIdle();  // the video is watched while the dialog plays its close
  advance(0.5);
  EXPECT_EQ(listener.actions(), std::vector<DialogAction>{DialogAction::start_level});
  EXPECT_EQ(g->start_gift, "");
  EXPECT_EQ(g->open_dialogs, 0);
}

TEST_F(SelectMagicAnswer, CloseThenAWatchedVideoStartsNothing) {
  DialogSelectMagic* dialog = open();
  ASSERT_TRUE(press(dialog, "button_play_video"));
  ASSERT_TRUE(press(dialog, "button_close"));
  host::awaitIdle();
  advance(0.5);
  EXPECT_EQ(listener.actions(), std::vector<DialogAction>{DialogAction::cancel_start});
  EXPECT_EQ(g->open_dialogs, 0);
}

}  // namespace
