// The dialog base: factory, open-dialog count, opening and closing frames,
// tiny screens and the result protocol.
#include <gtest/gtest.h>

#include <vector>

#include "UiWorld.h"
#include "base/DialogBase.h"
#include "base/PUI.h"

namespace {

using namespace engine;
using candytest::UiWorld;

const char* const kDialogFile = "ui/dialog_test.csb";  // 130 frames

// A dialog opened to frame 80 whose closing part starts at frame 100.
class TestDialog : public DialogBase {
 public:
  static TestDialog* make(Node* parent, int32_t z, DialogListener* listener) {
    return DialogBase::of_make<TestDialog>(parent, z, listener);
  }
  void of_init_ui() override {
    sawListener = listener;
    sawParent = parent;
    closeNode = PUI::of_create_dialog(this, file, 0, g->ui_scale, 80);
    closeCsb = file;
    closeStartFrame = 100;
  }
  Timeline* timeline() const { return Timeline::getRunningTimeline(closeNode); }

  static inline std::string file = kDialogFile;
  DialogListener* sawListener = reinterpret_cast<DialogListener*>(1);
  Node* sawParent = reinterpret_cast<Node*>(1);
};

class FailingDialog : public DialogBase {
 public:
  bool init() override { return false; }
  void of_init_ui() override {}
};

struct Recorder : DialogListener {
  void doDialogAction(DialogBase* from, DialogAction action) override {
    got.push_back(action);
    if (from != nullptr) from->of_close();
  }
  std::vector<DialogAction> got;
};

class Dialogs : public UiWorld {
 protected:
  void SetUp() override {
    UiWorld::SetUp();
    g->ui_scale = 0.5f;
    TestDialog::file = kDialogFile;
  }
  bool onLayer(Node* node) const {
    for (Node* child : layer->getChildren())
      if (child == node) return true;
    return false;
  }
};

TEST_F(Dialogs, FactoryAddsAfterInitAndCounts) {
  Recorder listener;
  TestDialog* dialog = TestDialog::make(layer, 7, &listener);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->sawListener, nullptr);  // init runs before listener and parent are set
  EXPECT_EQ(dialog->sawParent, nullptr);
  EXPECT_EQ(dialog->listener, &listener);
  EXPECT_EQ(dialog->parent, layer);
  EXPECT_TRUE(onLayer(dialog));
  EXPECT_EQ(dialog->getLocalZOrder(), 7);
  EXPECT_EQ(g->open_dialogs, 1);
  EXPECT_EQ(effectsPlayed("ttllxx_sfx/sound_dialog_out.mp3"), 1);
  EXPECT_NE(PUI::of_find_by_name(dialog, "sprite_dialog_back"), nullptr);
}

TEST_F(Dialogs, FailedInitAddsNothing) {
  EXPECT_EQ(DialogBase::of_make<FailingDialog>(layer, 0, nullptr), nullptr);
  EXPECT_EQ(layer->getChildrenCount(), 0u);
  EXPECT_EQ(g->open_dialogs, 0);
}

TEST_F(Dialogs, OpensCentredAndPlaysToItsEndFrame) {
  TestDialog* dialog = TestDialog::make(layer, 0, nullptr);
  Node* root = dialog->closeNode;
  ASSERT_NE(root, nullptr);
  EXPECT_FLOAT_EQ(root->getScale(), 0.5f);
  Size content = root->getContentSize();
  Size visible = Director::getInstance()->getVisibleSize();
  EXPECT_FLOAT_EQ(root->getPositionX(), (visible.width - content.width * 0.5f) / 2);
  EXPECT_FLOAT_EQ(root->getPositionY(), (visible.height - content.height * 0.5f) / 2);

  Timeline* timeline = dialog->timeline();
  ASSERT_NE(timeline, nullptr);
  timeline->retain();  // a finished single play leaves the node
  frames(40);
  EXPECT_EQ(timeline->getCurrentFrame(), 40);
  frames(60);
  EXPECT_EQ(timeline->getCurrentFrame(), 80);  // the closing frames do not play on open
  EXPECT_EQ(dialog->timeline(), nullptr);
  timeline->release();
}

TEST_F(Dialogs, CloseReplaysFromCloseStartThenRemoves) {
  Recorder listener;
  TestDialog* dialog = TestDialog::make(layer, 0, &listener);
  auto* button = dynamic_cast<ui::Button*>(PUI::of_find_by_name(dialog, "button_close"));
  ASSERT_NE(button, nullptr);
  frames(90);

  listener.doDialogAction(dialog, DialogAction::cancel_start);
  EXPECT_EQ(g->open_dialogs, 0);  // at once, before the animation ends
  EXPECT_FALSE(button->isEnabled());
  EXPECT_TRUE(onLayer(dialog));
  // Frames 100 to 130 take 30 frames; the opening never ran past 80.
  frames(29);
  EXPECT_TRUE(onLayer(dialog));
  ASSERT_NE(dialog->timeline(), nullptr);
  EXPECT_EQ(dialog->timeline()->getCurrentFrame(), 129);
  frames(2);
  EXPECT_FALSE(onLayer(dialog));
  EXPECT_EQ(listener.got, std::vector<DialogAction>{DialogAction::cancel_start});
}

TEST_F(Dialogs, SecondCloseCountsOnce) {
  TestDialog* dialog = TestDialog::make(layer, 0, nullptr);
  dialog->of_close();
  dialog->of_close();
  EXPECT_EQ(g->open_dialogs, 0);
  frames(60);
  EXPECT_FALSE(onLayer(dialog));
  TestDialog::make(layer, 0, nullptr);
  EXPECT_EQ(g->open_dialogs, 1);
}

TEST_F(Dialogs, TinyScreenHasNoBackAndClosesAtOnce) {
  g->visible_size = Size(240, 320);
  TestDialog* dialog = TestDialog::make(layer, 0, nullptr);
  EXPECT_EQ(PUI::of_find_by_name(dialog, "sprite_dialog_back"), nullptr);
  EXPECT_NE(PUI::of_find_by_name(dialog, "button_close"), nullptr);
  dialog->of_close();
  EXPECT_FALSE(onLayer(dialog));
  EXPECT_EQ(g->open_dialogs, 0);
}

TEST_F(Dialogs, WithoutSceneFileOrCloseTimelineClosesAtOnce) {
  TestDialog::file = "ui/missing.csb";
  TestDialog* bare = TestDialog::make(layer, 0, nullptr);
  ASSERT_NE(bare, nullptr);
  EXPECT_EQ(bare->closeNode, nullptr);
  bare->of_close();
  EXPECT_FALSE(onLayer(bare));

  TestDialog::file = kDialogFile;
  TestDialog* dialog = TestDialog::make(layer, 0, nullptr);
  dialog->closeCsb = "ui/missing.csb";
  dialog->of_close();
  EXPECT_FALSE(onLayer(dialog));
  EXPECT_EQ(g->open_dialogs, 0);
}

TEST_F(Dialogs, OtherCloseEndRemovesAtOnce) {
  TestDialog* dialog = TestDialog::make(layer, 0, nullptr);
  dialog->closeEnd = 0;
  dialog->of_close();
  EXPECT_FALSE(onLayer(dialog));
}

TEST_F(Dialogs, LastFrameCallbackOnlyWithAnEndFrame) {
  int calls = 0;
  Node* a = PUI::of_create_dialog(layer, kDialogFile, 0, 1.0f, 10, [&] { ++calls; });
  Node* b = PUI::of_create_dialog(layer, kDialogFile, 0, 1.0f, -1, [&] { calls += 100; });
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  frames(140);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(PUI::of_create_dialog(layer, "ui/missing.csb", 0, 1.0f, -1), nullptr);
  EXPECT_EQ(PUI::of_create_dialog(nullptr, kDialogFile, 0, 1.0f, -1), nullptr);
  EXPECT_EQ(layer->getChildrenCount(), 2u);
}

TEST(DialogActionCodes, FixedValues) {
  const std::pair<DialogAction, int> table[] = {
      {DialogAction::start_level, 0},       {DialogAction::cancel_start, 1},
      {DialogAction::coin_shop_closed, 2},  {DialogAction::retry_level, 5},
      {DialogAction::leave_to_map, 6},      {DialogAction::next_level, 7},
      {DialogAction::resume_play, 8},       {DialogAction::quit_level, 9},
      {DialogAction::restart_level, 10},    {DialogAction::booster_shop_closed, 11},
      {DialogAction::give_up, 12},          {DialogAction::continue_play, 13},
      {DialogAction::skip_level, 14},       {DialogAction::ask_rating_1, 15},
      {DialogAction::ask_rating_2, 16},     {DialogAction::rate_closed, 17},
      {DialogAction::booster_bought, 18},   {DialogAction::award_shown, 19},
      {DialogAction::finish_done, 20},      {DialogAction::rank_start_done, 21},
      {DialogAction::snowman_start_done, 22}, {DialogAction::seven_day_done, 23},
      {DialogAction::confirm_yes, 25},      {DialogAction::confirm_no, 26},
      {DialogAction::spin_done, 27},
  };
  for (const auto& [action, value] : table) EXPECT_EQ(static_cast<int>(action), value);
}

}  // namespace
