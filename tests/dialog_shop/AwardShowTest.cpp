// The award dialog: prefixes, granting at opening, slots and row, gift box,
// and the close presses.
#include <gtest/gtest.h>

#include "ShopWorld.h"
#include "dialog/DialogAwardShow.h"
#include "manager/MagicItem.h"

namespace {

using namespace engine;
using shoptest::Recorder;

class AwardShow : public shoptest::ShopWorld {
 protected:
  // The request reaches the dialog through the shared message, not as an argument, so it has to be
  // set before the dialog is made. Without a listener the dialog closes itself when it finishes.
  DialogAwardShow* open(const std::string& request, DialogListener* listener = nullptr) {
    g->message = request;
    DialogAwardShow* dialog = DialogAwardShow::make(layer, 999, listener);
    EXPECT_NE(dialog, nullptr);
    return dialog;
  }
  // Counts the visible ones among the ten slots node_gift0 to node_gift9.
  int visibleSlots(Node* dialog) const {
    int n = 0;
    for (int i = 0; i < 10; ++i) n += visible(dialog, "node_gift" + std::to_string(i)) ? 1 : 0;
    return n;
  }
  // Names the icons left visible in a slot; an empty result means that no icon matched the item.
  // The slot itself must exist.
  static std::vector<std::string> shownIcons(Node* slot) {
    std::vector<std::string> out;
    for (Node* icon : PUI::of_find_by_name(slot, "node_icon")->getChildren())
      if (icon->isVisible()) out.push_back(icon->getName());
    return out;
  }
  static Node* slot(Node* dialog, int k) { return PUI::of_find_by_name(dialog, "node_gift" + std::to_string(k)); }
  static SkeletonAnimation* box(Node* dialog) {
    return dynamic_cast<SkeletonAnimation*>(PUI::of_find_by_name(dialog, "spine_award_gift_box"));
  }
  bool onLayer(Node* node) const {
    for (Node* child : layer->getChildren())
      if (child == node) return true;
    return false;
  }
  // The row of slots as the scene file lays it out.
  static constexpr float kRowScale = 0.5f;
  // The expected row positions below are worked out from these values, so they must change
  // together with the scene file.
  static constexpr float kRowX = 540.0f;
  static constexpr float kSlotStep = 200.0f;
};

TEST_F(AwardShow, OnlyShownGrantsNothingAndShowsOneDoubledSlot) {
  DialogAwardShow* dialog = open("ONLY_SHOW:coin_big,100");
  // The dialog takes the message and clears it, so the next dialog cannot read the same request
  // again.
  EXPECT_EQ(g->message, "");
  EXPECT_EQ(dialog->request, "coin_big,100");
  EXPECT_TRUE(dialog->box_open);
  // The player starts with 100 coins and still has 100: the prefix suppresses the grant and is cut
  // off the stored request.
  EXPECT_EQ(player->coins, 100);

  EXPECT_EQ(visibleSlots(dialog), 1);
  Node* first = slot(dialog, 0);
  EXPECT_EQ(text(first, "label_count"), "X100");
  EXPECT_FLOAT_EQ(PUI::of_find_by_name(first, "label_count")->getScale(), 0.7f);
  EXPECT_FALSE(visible(first, "label_count_left"));
  EXPECT_EQ(shownIcons(first), std::vector<std::string>{"icon_coin_big"});

  Node* row = PUI::of_find_by_name(dialog, "node_gifts");
  // A single slot doubles the row's scale, 0.5 x 2 = 1.0, and needs no shift, so the row stays at
  // x = 540.
  EXPECT_FLOAT_EQ(row->getScaleX(), kRowScale * 2);
  EXPECT_FLOAT_EQ(row->getScaleY(), kRowScale * 2);
  EXPECT_FLOAT_EQ(row->getPositionX(), kRowX);

  // No box asked for: the skeleton stays hidden and the box opens at once.
  ASSERT_NE(box(dialog), nullptr);
  EXPECT_FALSE(box(dialog)->isVisible());
  EXPECT_EQ(box(dialog)->getCurrentAnimationName(0), "act_exit");
  EXPECT_EQ(played("ttllxx_sfx/sound_awardbox_oneshow.mp3"), 1u);
  EXPECT_EQ(played("ttllxx_sfx/sound_gift_box_enter.mp3"), 0u);
  // The timeline runs as an action without a tag, so looking for the invalid tag finds it.
  auto* timeline = dynamic_cast<Timeline*>(dialog->closeNode->getActionByTag(Action::INVALID_TAG));
  ASSERT_NE(timeline, nullptr);
  timeline->retain();  // a finished play leaves the node
  // Frames 50 to 90 take 40 frames to play.
  frames(40);
  EXPECT_EQ(timeline->getCurrentFrame(), 90);  // the box frames 50..90 once
  EXPECT_FALSE(timeline->isPlaying());
  timeline->release();

  // The first press finishes; without a listener the dialog closes itself.
  EXPECT_EQ(g->open_dialogs, 1);
  ASSERT_TRUE(tap(dialog, "button_close"));
  frames(1);
  EXPECT_EQ(g->open_dialogs, 0);
  seconds(1);
  EXPECT_FALSE(onLayer(dialog));
}

TEST_F(AwardShow, BoxedSixItemsAreGrantedAtOpeningAndOpenedByTheFirstPress) {
  Recorder listener;
  DialogAwardShow* dialog = open(
      "NEED_BOX_TOUCH:hammer,1;beforelineline,1;beforesame,1;coin_big,100;life_unlimited,1;beforebombbomb,1",
      &listener);
  // Granted and saved before anything was pressed.
  EXPECT_EQ(player->coins, 200);
  // Each item started at 1, so one more makes 2.
  for (const char* name : {"hammer", "beforelineline", "beforesame", "beforebombbomb"})
    EXPECT_EQ(player->of_get_magic(name)->count, 2) << name;
  // Unlimited life is counted in hours: an amount of 1 adds 3600 seconds to the current time, and
  // its slot reads "X1h".
  EXPECT_EQ(player->unlimited_end, now() + 3600);
  PlayerData reloaded;
  // A second player object reads the saved data, which shows that the grant was stored and not
  // only kept in memory.
  reloaded.of_load();
  EXPECT_EQ(reloaded.coins, 200);

  EXPECT_FALSE(dialog->box_open);
  EXPECT_EQ(visibleSlots(dialog), 6);
  EXPECT_EQ(text(slot(dialog, 4), "label_count"), "X1h");
  EXPECT_EQ(shownIcons(slot(dialog, 4)), std::vector<std::string>{"icon_life_unlimited"});
  EXPECT_FLOAT_EQ(PUI::of_find_by_name(slot(dialog, 0), "label_count")->getScale(), 1.0f);
  Node* row = PUI::of_find_by_name(dialog, "node_gifts");
  const float scale = kRowScale * 1.2f;
  EXPECT_FLOAT_EQ(row->getScaleX(), scale);
  // The row moves left by half its extra width to stay centred. Six slots have five steps between
  // them: at a scale of 0.5 x 1.2 = 0.6 the shift is 5 x 200 x 0.5 x 0.6 = 300, so x is 240.
  EXPECT_FLOAT_EQ(row->getPositionX(), kRowX - 5 * kSlotStep * 0.5f * scale);

  ASSERT_NE(box(dialog), nullptr);
  EXPECT_TRUE(box(dialog)->isVisible());
  EXPECT_EQ(box(dialog)->getCurrentAnimationName(0), "act_enter");
  // One animation waits behind the entrance and follows it when it ends.
  EXPECT_EQ(box(dialog)->getQueuedCount(0), 1u);
  EXPECT_EQ(played("ttllxx_sfx/sound_gift_box_enter.mp3"), 1u);
  EXPECT_EQ(played("ttllxx_sfx/sound_awardbox_oneshow.mp3"), 0u);
  frames(31);

  ASSERT_TRUE(tap(dialog, "button_close"));  // opens the box
  EXPECT_TRUE(dialog->box_open);
  // While the box is closed a press only opens it. The listener must hear nothing until the second
  // press.
  EXPECT_FALSE(dialog->finishing);
  EXPECT_EQ(box(dialog)->getCurrentAnimationName(0), "act_exit");
  EXPECT_EQ(played("ttllxx_sfx/sound_awardbox_oneshow.mp3"), 1u);
  frames(10);
  EXPECT_TRUE(listener.got.empty());

  ASSERT_TRUE(tap(dialog, "button_close"));  // finishes
  EXPECT_TRUE(dialog->finishing);
  dialog->on_close();  // any further press does nothing
  frames(2);
  ASSERT_EQ(listener.got.size(), 1u);
  EXPECT_EQ(listener.got[0].from, dialog);
  EXPECT_EQ(listener.got[0].action, DialogAction::award_shown);
  dialog->on_close();
  frames(60);
  // Two more calls of the close handler after the finishing press must not report the award again.
  EXPECT_EQ(listener.got.size(), 1u);
  EXPECT_EQ(g->open_dialogs, 0);
  // Nothing was granted a second time.
  EXPECT_EQ(player->coins, 200);
}

TEST_F(AwardShow, MalformedItemsAreSkippedAndUnknownOnesTakeASlot) {
  // Skipped are "hammer" without a count, "bomb,1,2" with a field too many and the empty parts.
  // That leaves two slots: 5 coins, which make 105, and an unknown name that shows its count but
  // no icon.
  DialogAwardShow* dialog = open("hammer;bomb,1,2;;coin_little,5;mystery,3;");
  EXPECT_EQ(player->coins, 105);
  EXPECT_EQ(player->of_get_magic("hammer")->count, 1);
  EXPECT_EQ(player->of_get_magic("bomb")->count, 1);
  EXPECT_EQ(visibleSlots(dialog), 2);
  EXPECT_EQ(text(slot(dialog, 0), "label_count"), "X5");
  EXPECT_EQ(shownIcons(slot(dialog, 0)), std::vector<std::string>{"icon_coin_little"});
  EXPECT_EQ(text(slot(dialog, 1), "label_count"), "X3");
  EXPECT_TRUE(shownIcons(slot(dialog, 1)).empty());
  Node* row = PUI::of_find_by_name(dialog, "node_gifts");
  EXPECT_FLOAT_EQ(row->getScaleX(), kRowScale * 2);
  // Two slots keep the doubled scale of 1.0 and have one step between them, so the row moves left
  // by 200 x 0.5 = 100, to x = 440.
  EXPECT_FLOAT_EQ(row->getPositionX(), kRowX - kSlotStep * 0.5f * kRowScale * 2);
}

TEST_F(AwardShow, AnEleventhItemIsGrantedButNotShown) {
  std::string request;
  for (int i = 0; i < 11; ++i) request += "hammer,1;";
  DialogAwardShow* dialog = open(request);
  // All eleven are added to the one the player had, which makes 12, although there are slots for
  // only ten.
  EXPECT_EQ(player->of_get_magic("hammer")->count, 12);
  EXPECT_EQ(visibleSlots(dialog), 10);
  // A full row keeps the scene's own scale; only shorter rows are enlarged.
  EXPECT_FLOAT_EQ(PUI::of_find_by_name(dialog, "node_gifts")->getScaleX(), kRowScale);
}

TEST_F(AwardShow, PrefixesCountOnlyInTheirOrder) {
  DialogAwardShow* dialog = open("ONLY_SHOW:NEED_BOX_TOUCH:coin_big,7");
  EXPECT_TRUE(dialog->box_open);
  // Once the first prefix is cut off, the second is no longer looked for and stays in the text. It
  // becomes part of the item's name, so the box opens at once and the slot shows "X7" without an
  // icon.
  EXPECT_EQ(dialog->request, "NEED_BOX_TOUCH:coin_big,7");
  EXPECT_EQ(player->coins, 100);
  EXPECT_EQ(text(slot(dialog, 0), "label_count"), "X7");
  EXPECT_TRUE(shownIcons(slot(dialog, 0)).empty());
}

TEST_F(AwardShow, HugeCountsSaturate) {
  // The first count is too large for 64 bits and is read as the largest value. Adding it to the
  // 100 coins must stop there instead of wrapping round, and so must adding 5 to a hammer count
  // already at the limit.
  open("coin_big,99999999999999999999;hammer,9223372036854775807;hammer,5");
  EXPECT_EQ(player->coins, INT64_MAX);
  EXPECT_EQ(player->of_get_magic("hammer")->count, INT64_MAX);
}

}  // namespace
