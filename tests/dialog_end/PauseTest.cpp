// The pause dialog: resume, the leaving confirmation with its life reminder,
// the treasure-run confirmation in its place, and the two switches.
#include "dialog/DialogConfirmExitTreasure.h"
#include "dialog/DialogPause/DialogPause.h"
#include "dialog_end/EndWorld.h"

namespace endtest {
namespace {

// The click sound whose playEffect calls the switch tests count, to tell a silent press from a
// heard one.
const char* const kClick = "ttllxx_sfx/sound_button_clicked.mp3";
// Node name of the confirmation page, which is looked up below the pause dialog itself.
const char* const kAskPage = "dialog_pause_ask_exit";

// Opens the pause dialog on the shared layer and compares what reached the listener with what the
// page shows. The listener belongs to the fixture, so its records add up over several open() calls
// in one test until got is cleared.
class Pause : public EndWorld {
 protected:
  // Runs the opening to its end so that a test can press buttons straight away. The pointer is
  // handed back unchecked.
  DialogPause* open() {
    DialogPause* dialog = DialogPause::make(layer, 10, &listener);
    frames(81);  // opening frames 0..80
    return dialog;
  }
  Recorder listener;
};

TEST_F(Pause, OpensOnThePausePageWithTheSwitchesAndResumesWithEight) {
  // Music is off and sound stays on, so the test sees one switch in each state: button_sound for
  // on, button_music2 for off.
  g->music_on = false;
  DialogPause* dialog = open();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(g->pause_count, 1);
  EXPECT_EQ(g->open_dialogs, 1);
  EXPECT_TRUE(shown(dialog, DialogPause::kPageName));
  EXPECT_TRUE(shown(dialog, "button_sound"));
  EXPECT_FALSE(shown(dialog, "button_sound2"));
  EXPECT_FALSE(shown(dialog, "button_music"));
  EXPECT_TRUE(shown(dialog, "button_music2"));

  ASSERT_TRUE(press(dialog, "button_close"));
  // The sender is compared too, so the same action coming from another dialog would fail.
  EXPECT_EQ(listener.got, (std::vector<std::pair<DialogBase*, DialogAction>>{{dialog, DialogAction::resume_play}}));
  EXPECT_EQ(played(kClick), 1u);
  // The close plays frames 100 to 130 of the page, then the dialog leaves.
  frames(29);
  // Frames 100 to 130 are 30 steps: after 29 the dialog is still there, after 32 it is gone.
  EXPECT_TRUE(isChild(layer, dialog));
  frames(3);
  EXPECT_FALSE(isChild(layer, dialog));
  EXPECT_EQ(g->open_dialogs, 0);
}

TEST_F(Pause, LeavingAsksFirstAndTheConfirmationOffersBothWaysOut) {
  // asked is pressed on the pause page, chosen on the confirmation, and line is the tracking name
  // expected for the choice. The second and fourth rows cross over to show that the second press
  // decides the way out, not the first.
  struct Case {
    const char* asked;
    const char* chosen;
    DialogAction sent;
    const char* line;
  };
  const Case cases[] = {
      {"button_home", "button_home", DialogAction::quit_level, "level_exit"},
      {"button_home", "button_retry", DialogAction::restart_level, "level_retry"},
      {"button_retry", "button_retry", DialogAction::restart_level, "level_retry"},
      {"button_retry", "button_home", DialogAction::quit_level, "level_exit"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.asked) + " then " + c.chosen);
    // Each tracking name occurs in two rows and is expected exactly once per row, so the records
    // of earlier rows have to go first.
    listener.got.clear();
    host::reset();
    DialogPause* dialog = open();
    ASSERT_TRUE(press(dialog, c.asked));
    EXPECT_TRUE(listener.got.empty());
    EXPECT_FALSE(visible(dialog, DialogPause::kPageName));
    // The later press searches from this node: the pause page has buttons of the same names, and a
    // search from the dialog could find those instead.
    engine::Node* ask = find(dialog, kAskPage);
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(text(ask, "label_life_count_number"), "-1");
    // The confirmation has an opening of its own, which is played out before the next press.
    frames(81);
    ASSERT_TRUE(press(ask, c.chosen));
    EXPECT_EQ(listener.got, (std::vector<std::pair<DialogBase*, DialogAction>>{{dialog, c.sent}}));
    EXPECT_EQ(tracked(c.line), 1u);
    // The confirmation page is the one that closes: frames 100 to 130.
    frames(32);
    EXPECT_FALSE(isChild(layer, dialog));
  }
}

TEST_F(Pause, ConfirmationResumesAndShowsTForUnlimitedLives) {
  // Unlimited lives run until a time in seconds; one hour ahead lies well beyond the frames played
  // here.
  g->player->unlimited_end = PF::now_seconds() + 3600;
  DialogPause* dialog = open();
  ASSERT_TRUE(press(dialog, "button_retry"));
  engine::Node* ask = find(dialog, kAskPage);
  ASSERT_NE(ask, nullptr);
  EXPECT_EQ(text(ask, "label_life_count_number"), "T");
  frames(81);
  ASSERT_TRUE(press(ask, "button_close"));
  EXPECT_EQ(listener.actions(), std::vector<DialogAction>{DialogAction::resume_play});
  // Neither count can be negative, so a sum of zero means that both are zero.
  EXPECT_EQ(tracked("level_exit") + tracked("level_retry"), 0u);
}

TEST_F(Pause, DuringATreasureRunTheTreasureConfirmationDecides) {
  // Here the first press does matter: confirm_yes carries out what asked stood for, while
  // confirm_no resumes whichever button was pressed.
  struct Case {
    const char* asked;
    DialogAction answer;
    DialogAction sent;
  };
  const Case cases[] = {
      {"button_home", DialogAction::confirm_no, DialogAction::resume_play},
      {"button_retry", DialogAction::confirm_no, DialogAction::resume_play},
      {"button_home", DialogAction::confirm_yes, DialogAction::quit_level},
      {"button_retry", DialogAction::confirm_yes, DialogAction::restart_level},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked);
    // The run is set up anew for each row. The streak of 1 is the mark that must still be there
    // after the answer.
    g->treasure_task->of_start();
    g->treasure_task->streak = 1;
    listener.got.clear();
    DialogPause* dialog = open();
    ASSERT_TRUE(press(dialog, c.asked));
    EXPECT_EQ(find(dialog, kAskPage), nullptr);
    // This confirmation is a dialog of its own, placed directly on the pause dialog, and not a
    // page inside it.
    auto confirms = childrenOf<DialogConfirmExitTreasure>(dialog);
    ASSERT_EQ(confirms.size(), 1u);
    frames(31);
    ASSERT_TRUE(press(confirms[0], c.answer == DialogAction::confirm_yes ? "button_yes" : "button_no"));
    // The listener hears the pause dialog, not the confirmation: the answer is translated into a
    // pause action on the way.
    EXPECT_EQ(listener.got, (std::vector<std::pair<DialogBase*, DialogAction>>{{dialog, c.sent}}));
    // The pause dialog itself never ends the run: the play scene does.
    EXPECT_EQ(g->treasure_task->streak, 1);
    frames(60);
    EXPECT_FALSE(isChild(layer, dialog));
  }
}

TEST_F(Pause, SoundSwitchSavesAndItsOwnClickFollowsTheNewValue) {
  DialogPause* dialog = open();
  ASSERT_TRUE(press(dialog, "button_sound"));
  EXPECT_FALSE(g->sound_on);
  EXPECT_EQ(setting("ib_sound"), "false");
  EXPECT_EQ(played(kClick), 0u);  // switched off by this very press
  EXPECT_FALSE(shown(dialog, "button_sound"));
  EXPECT_TRUE(shown(dialog, "button_sound2"));

  ASSERT_TRUE(press(dialog, "button_sound2"));
  EXPECT_TRUE(g->sound_on);
  EXPECT_EQ(setting("ib_sound"), "true");
  // The total is 1 after two presses: the first click was due when sound was already off, the
  // second when it was on again.
  EXPECT_EQ(played(kClick), 1u);
  EXPECT_TRUE(shown(dialog, "button_sound"));
  EXPECT_FALSE(shown(dialog, "button_sound2"));
  EXPECT_TRUE(listener.got.empty());
}

TEST_F(Pause, MusicSwitchStartsTheGameMusicLoopingOrStopsIt) {
  // Starting with music off makes button_music2 the visible one, which the first press needs.
  g->music_on = false;
  DialogPause* dialog = open();
  ASSERT_TRUE(press(dialog, "button_music2"));
  EXPECT_TRUE(g->music_on);
  EXPECT_EQ(setting("ib_music"), "true");
  EXPECT_EQ(engine::Audio::getInstance()->getBackgroundMusic(), "ttllxx_sfx/music_gaming.mp3");
  EXPECT_TRUE(engine::Audio::getInstance()->isBackgroundMusicPlaying());
  EXPECT_EQ(music("playBackgroundMusic", "ttllxx_sfx/music_gaming.mp3"), 1u);
  EXPECT_TRUE(shown(dialog, "button_music"));
  EXPECT_FALSE(shown(dialog, "button_music2"));

  frames(6);
  ASSERT_TRUE(press(dialog, "button_music"));
  EXPECT_FALSE(g->music_on);
  EXPECT_EQ(setting("ib_music"), "false");
  EXPECT_FALSE(engine::Audio::getInstance()->isBackgroundMusicPlaying());
  // Both music presses click, because the sound switch is untouched.
  EXPECT_EQ(played(kClick), 2u);
  EXPECT_TRUE(listener.got.empty());
}

TEST_F(Pause, WithoutAListenerNothingIsSent) {
  DialogPause* dialog = DialogPause::make(layer, 10, nullptr);
  frames(81);
  // Nobody closes the dialog here, so its page stays up and button_home can be pressed right after
  // button_close.
  ASSERT_TRUE(press(dialog, "button_close"));
  ASSERT_TRUE(press(dialog, "button_home"));
  engine::Node* ask = find(dialog, kAskPage);
  ASSERT_NE(ask, nullptr);
  frames(81);
  ASSERT_TRUE(press(ask, "button_home"));
  // Even the final choice leaves the dialog on the layer: removing it is up to the listener.
  EXPECT_TRUE(isChild(layer, dialog));
}

}  // namespace
}  // namespace endtest
