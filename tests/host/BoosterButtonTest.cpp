// A booster's button: the parts shown for each mode, permission, selection
// and count, and the looping movie of an armed in-level booster.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/SceneFile.h"
#include "engine/TestHooks.h"
#include "engine/ui/TextBMFont.h"
#include "manager/MagicItem.h"
#include "support/World.h"

namespace {

// Loads one booster button scene per test, hands its root to a MagicItem and lets of_refresh_ui or
// of_show_selected change it. The results are read back from the node tree: visible parts, z
// order, count text and movie children. This array sets which parts shown() looks at and the order
// in which it joins them, so an expected string has to list its names in the same order.
const char* const kParts[] = {"node_magic_normal", "node_magic_selected", "sp_magic_add", "sp_magic_count_frame",
                              "sp_lock",           "sp_paopao",           "button_magic_for_touch"};

class BoosterButtonTest : public candytest::WorldTest {
 protected:
  // The search path has to be added before the scene is loaded by its bare name. The retain gives
  // the fixture a reference of its own, which TearDown releases. A failed assertion here keeps the
  // test body from running.
  void SetUp() override {
    WorldTest::SetUp();
    engine::FileUtils::getInstance()->addSearchPath(candytest::testAssets() + "/host", true);
    root = engine::SceneFile::createNode("booster_button.csb");
    ASSERT_NE(root, nullptr);
    root->retain();
    item.button = root;
  }
  void TearDown() override {
    // TearDown also runs after a failed SetUp, when root is still null.
    if (root) root->release();
    WorldTest::TearDown();
  }

  engine::Node* part(const std::string& name) { return engine::test::findNode(root, name); }

  // The names of the parts that are visible, in the order of kParts.
  std::string shown() {
    std::string out;
    for (const char* name : kParts)
      if (part(name)->isVisible()) out += std::string(out.empty() ? "" : " ") + name;
    return out;
  }

  engine::Node* root = nullptr;
  // The name is what ties the item to its art: the tests expect "hammer" to lead to
  // magic_gaming_hammer and movie_hammer_selected.
  MagicItem item{"hammer", 1200, 3, "clear one"};
};

TEST_F(BoosterButtonTest, PartsShownByModePermissionSelectionAndCount) {
  struct Case {
    int32_t mode;
    bool allowed, selected;
    int64_t count;
    const char* shown;
    int z;
  };
  // A missing permission wins over a selection: the fourth row is selected, yet shows the lock and
  // stays at z 0. With a count of 0 the add sign takes the place of the count frame, except in the
  // selected row of mode 2, which shows neither. Only an allowed and selected button in mode 1
  // rises to z 9.
  const Case cases[] = {
      {1, true, false, 2, "node_magic_normal sp_magic_count_frame sp_paopao button_magic_for_touch", 0},
      {1, true, false, 0, "node_magic_normal sp_magic_add sp_paopao button_magic_for_touch", 0},
      {1, true, true, 2, "node_magic_selected sp_magic_count_frame sp_paopao button_magic_for_touch", 9},
      {1, false, true, 2, "sp_lock sp_paopao", 0},
      {2, true, false, 2, "node_magic_normal sp_magic_count_frame button_magic_for_touch", 0},
      {2, true, false, 0, "node_magic_normal sp_magic_add button_magic_for_touch", 0},
      {2, true, true, 0, "node_magic_normal node_magic_selected button_magic_for_touch", 0},
      {2, false, false, 2, "sp_lock", 0},
  };
  for (const Case& c : cases) {
    // All parts start visible, so the refresh has to hide the unwanted ones itself, and nothing
    // left by the previous row can make a row pass.
    for (const char* name : kParts) part(name)->setVisible(true);
    root->setLocalZOrder(0);
    item.button_mode = c.mode;
    // Only the flag belonging to the row's mode is ever set. A refresh that read the other flag
    // would show sp_lock in the first row.
    item.allowed_in_level = c.mode == 1 && c.allowed;
    item.allowed_before_level = c.mode == 2 && c.allowed;
    item.selected = c.selected;
    item.count = c.count;
    item.of_refresh_ui();
    EXPECT_EQ(shown(), c.shown) << "mode " << c.mode << " allowed " << c.allowed << " selected " << c.selected
                                << " count " << c.count;
    EXPECT_EQ(root->getLocalZOrder(), c.z);
    auto* label = dynamic_cast<engine::ui::TextBMFont*>(part("label_magic_count"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), std::to_string(c.count));
    // sp_selected is not in kParts, so shown() would not notice it.
    if (c.mode == 1) {
      EXPECT_FALSE(part("sp_selected")->isVisible());
    }
  }
}

TEST_F(BoosterButtonTest, SelectedLookShowsItsPictureAndLoopsItsMovie) {
  item.button_mode = 1;
  item.of_show_selected();
  EXPECT_TRUE(part("magic_gaming_hammer")->isVisible());
  EXPECT_FALSE(part("magic_gaming_bomb")->isVisible());
  EXPECT_FALSE(part("magic_gaming_same")->isVisible());
  engine::Node* movie = part("node_magic_selected")->getChildByName("movie_hammer_selected");
  ASSERT_NE(movie, nullptr);
  EXPECT_EQ(movie->getLocalZOrder(), 1);

  // This second item shares the button that still shows the hammer, so its call must also hide the
  // picture left by the first.
  MagicItem bomb{"bomb", 1500, 3, "clear cross region"};
  bomb.button = root;
  bomb.button_mode = 1;
  bomb.of_show_selected();
  EXPECT_TRUE(part("magic_gaming_bomb")->isVisible());
  EXPECT_FALSE(part("magic_gaming_hammer")->isVisible());
  EXPECT_NE(part("node_magic_selected")->getChildByName("movie_bomb_selected"), nullptr);
}

TEST_F(BoosterButtonTest, BeforeLevelButtonsGetNoMovie) {
  item.button_mode = 2;
  // The node may have children from the scene itself, so the count is compared with its earlier
  // value and not with zero.
  size_t before = part("node_magic_selected")->getChildrenCount();
  item.of_show_selected();
  EXPECT_EQ(part("node_magic_selected")->getChildrenCount(), before);
}

TEST_F(BoosterButtonTest, WithoutAButtonNothingHappens) {
  // No button is assigned, so the test passes if both calls return without touching a node.
  MagicItem loose;
  loose.of_refresh_ui();
  loose.of_show_selected();
  SUCCEED();
}

}  // namespace
