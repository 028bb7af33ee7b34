// Finding and setting nodes by name, button walks and particle scaling.
#include <gtest/gtest.h>

#include "UiWorld.h"
#include "base/PUI.h"

namespace {

using namespace engine;
using candytest::UiWorld;

template <class T = Node>
T* named(Node* parent, const std::string& name) {
  T* node = T::create();
  node->setName(name);
  if (parent != nullptr) parent->addChild(node);
  return node;
}

using PUIFind = UiWorld;

TEST_F(PUIFind, DepthFirstPreOrderWins) {
  // root
  //   a
  //     b
  //       button_close   <- found first
  //   button_close
  Node* root = named(layer, "root");
  Node* a = named(root, "a");
  Node* b = named(a, "b");
  Node* deep = named(b, "button_close");
  Node* direct = named(root, "button_close");
  EXPECT_EQ(PUI::of_find_by_name(root, "button_close"), deep);
  EXPECT_EQ(PUI::of_find_by_name(direct, "button_close"), direct);
  EXPECT_EQ(PUI::of_find_by_name(root, "root"), root);
  EXPECT_EQ(PUI::of_find_by_name(root, "Button_close"), nullptr);  // case matters
  EXPECT_EQ(PUI::of_find_by_name(root, "missing"), nullptr);
  EXPECT_EQ(PUI::of_find_by_name(nullptr, "root"), nullptr);
  // An empty name finds the first unnamed node.
  Node* unnamed = named(a, "");
  EXPECT_EQ(PUI::of_find_by_name(root, ""), unnamed);
}

TEST_F(PUIFind, WalkClimbsBackPastFinishedBranchesAndSkipsRemovedNodes) {
  // root
  //   a
  //     b
  //       c
  //     gone          (removed before the search)
  //     d
  //   x
  //     target       <- found: after the whole of a, before y's copy
  //   y
  //     target
  Node* root = named(layer, "root");
  Node* a = named(root, "a");
  Node* b = named(a, "b");
  named(b, "c");
  Node* gone = named(a, "target");
  Node* d = named(a, "d");
  Node* x = named(root, "x");
  Node* first = named(x, "target");
  Node* y = named(root, "y");
  named(y, "target");
  gone->removeFromParentAndCleanup(true);
  EXPECT_EQ(PUI::of_find_by_name(root, "target"), first);
  EXPECT_EQ(PUI::of_find_by_name(root, "d"), d);
  EXPECT_EQ(PUI::of_find_by_name(b, "d"), nullptr);  // only below the node asked
  EXPECT_EQ(PUI::of_find_by_name(root, "y"), y);
}

TEST_F(PUIFind, SetVisibleEnableAndText) {
  Node* root = named(layer, "root");
  auto* label = named<ui::TextBMFont>(root, "label_coins");
  label->setString("12");
  auto* button = named<ui::Button>(root, "button_play");

  EXPECT_EQ(PUI::of_find_by_name_set_visible(root, "label_coins", false), label);
  EXPECT_FALSE(label->isVisible());
  EXPECT_EQ(PUI::of_find_by_name_set_visible(root, "missing", false), nullptr);

  EXPECT_EQ(PUI::of_find_by_name_set_enable(root, "button_play", false), button);
  EXPECT_FALSE(button->isEnabled());
  EXPECT_EQ(PUI::of_find_by_name_set_enable(root, "label_coins", false), nullptr);
  EXPECT_FALSE(label->isVisible());  // unchanged otherwise
  EXPECT_EQ(label->getString(), "12");

  EXPECT_EQ(PUI::of_find_by_name_textbmfont_set_text(root, "label_coins", "250"), label);
  EXPECT_EQ(label->getString(), "250");
  EXPECT_EQ(PUI::of_find_by_name_textbmfont_set_text(root, "button_play", "x"), nullptr);

  PUI::of_node_set_visible(nullptr, true);
  PUI::of_node_set_visible(button, false);
  EXPECT_FALSE(button->isVisible());
}

TEST_F(PUIFind, HideAllChildrenHidesOnlyDirectOnes) {
  Node* root = named(layer, "root");
  Node* box = named(root, "box");
  Node* c1 = named(box, "c1");
  Node* c2 = named(box, "c2");
  Node* grandchild = named(c1, "g");
  PUI::of_hide_allchildren(root, "box");
  EXPECT_TRUE(box->isVisible());
  EXPECT_FALSE(c1->isVisible());
  EXPECT_FALSE(c2->isVisible());
  EXPECT_TRUE(grandchild->isVisible());
  PUI::of_hide_allchildren(root, "missing");
}

TEST_F(PUIFind, LanguageHideAndShow) {
  Node* root = named(layer, "root");
  Node* texts = named(root, "texts");
  Node* en1 = named(texts, "title_en");
  Node* zh = named(texts, "title_zh");
  Node* en2 = named(texts, "sub_en");
  Node* other = named(texts, "frame");

  PUI::of_language_hide_and_show(root, "texts", "zh");
  EXPECT_TRUE(zh->isVisible());
  EXPECT_FALSE(en1->isVisible());
  EXPECT_FALSE(en2->isVisible());
  EXPECT_FALSE(other->isVisible());

  // No match: only the last English child shows.
  PUI::of_language_hide_and_show(root, "texts", "ja");
  EXPECT_FALSE(zh->isVisible());
  EXPECT_FALSE(en1->isVisible());
  EXPECT_TRUE(en2->isVisible());
}

TEST_F(PUIFind, ButtonWalkStopsAtButtonsAndMenus) {
  // root
  //   outer (button)
  //     inner (button)   <- never visited
  //   menu
  //     item
  //   plain
  //     deep (button)
  Node* root = named(layer, "root");
  auto* outer = named<ui::Button>(root, "outer");
  auto* inner = named<ui::Button>(outer, "inner");
  auto* menu = named<Menu>(root, "menu");
  auto* item = MenuItem::create();
  menu->addChild(item);
  Node* plain = named(root, "plain");
  auto* deep = named<ui::Button>(plain, "deep");

  PUI::of_set_buttons_disabled(root);
  EXPECT_FALSE(outer->isEnabled());
  EXPECT_TRUE(inner->isEnabled());
  EXPECT_FALSE(menu->isEnabled());
  EXPECT_TRUE(item->isEnabled());
  EXPECT_FALSE(deep->isEnabled());

  inner->setEnabled(false);
  PUI::of_set_buttons_enabled(root);
  EXPECT_TRUE(outer->isEnabled());
  EXPECT_FALSE(inner->isEnabled());
  EXPECT_TRUE(menu->isEnabled());
  EXPECT_TRUE(deep->isEnabled());

  PUI::of_set_buttons_disabled(nullptr);
}

}  // namespace
