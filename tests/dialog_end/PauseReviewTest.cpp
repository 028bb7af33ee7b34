// The pause dialog when its leaving confirmation cannot be loaded: the pause
// page stays so that the player can still resume.
#include <filesystem>
#include <fstream>

#include "dialog/DialogPause/DialogPause.h"
#include "dialog_end/EndWorld.h"

namespace endtest {
namespace {

class PauseReview : public EndWorld {
 protected:
  void TearDown() override {
    engine::FileUtils::getInstance()->setSearchPaths(saved_);
    EndWorld::TearDown();
  }
  // A broken copy of the confirmation page found before the real one.
  void breakAskPage() {
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "pause_review_assets";
    std::filesystem::create_directories(dir / "csb/tamber_ui_2021");
    std::ofstream(dir / "csb/tamber_ui_2021/dialog_pause_ask_exit.csb") << "{ not a scene";
    saved_ = engine::FileUtils::getInstance()->getSearchPaths();
    engine::FileUtils::getInstance()->addSearchPath(dir.string() + "/", true);
  }
  Recorder listener;
  std::vector<std::string> saved_;
};

TEST_F(PauseReview, AConfirmationPageThatCannotLoadLeavesThePausePageToResumeFrom) {
  breakAskPage();
  DialogPause* dialog = DialogPause::make(layer, 10, &listener);
  ASSERT_NE(dialog, nullptr);
  frames(81);
  ASSERT_TRUE(press(dialog, "button_home"));
  EXPECT_TRUE(listener.got.empty());
  EXPECT_TRUE(shown(dialog, DialogPause::kPageName));
  ASSERT_TRUE(press(dialog, "button_close"));
  EXPECT_EQ(listener.actions(), std::vector<DialogAction>{DialogAction::resume_play});
  // Still closed with the pause page's own frames, 100 to the end.
  frames(29);
  EXPECT_TRUE(isChild(layer, dialog));
  frames(3);
  EXPECT_FALSE(isChild(layer, dialog));
  EXPECT_EQ(g->open_dialogs, 0);
}

}  // namespace
}  // namespace endtest
