// Widgets and menus under injected touches, and the test hooks that press
// them, list live particles, read the setting files and count live objects.
#include <filesystem>

#include "MediaFixture.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/MenuItemSprite.h"
#include "engine/ParticleSystemQuad.h"
#include "engine/Scene.h"
#include "engine/SceneFile.h"
#include "engine/Sprite.h"
#include "engine/TestHooks.h"
#include "engine/Timeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"

namespace candytest {
namespace {

using engine::Size;
using engine::Vec2;
using engine::ui::Button;
using engine::ui::Widget;
namespace test = engine::test;

// Drives widgets and menus with injected touches and checks the click counts, events, sizes and
// positions that follow. The fixture starts an empty scene before a test, and nodes that need
// touches are added to it. Touches come as whole gestures (pressButton, tap, drag) or split into
// touchDown and touchUp where state is read or changed in mid-press. Listeners write into the
// test's own locals through references or pointers, so no touch may reach them after the test body
// returns. Tests that count live objects or particles run frames before counting again, because
// released nodes can stay in the pool until a frame ends.
class WidgetTest : public MediaTest {
 protected:
  void SetUp() override {
    // The base goes first: runEmptyScene needs the engine that it prepares.
    MediaTest::SetUp();
    scene = runEmptyScene();
  }
  // A 100x40 button centred at `at`, counting its clicks.
  Button* button(const std::string& name, Vec2 at, int* clicks) {
    Button* b = Button::create("media/button_normal.png", "media/button_pressed.png");
    b->setName(name);
    b->setPosition(at);
    // The lambda copies the pointer, not the count, so the caller's int must live as long as the
    // button can be clicked. A later addClickEventListener call replaces this listener instead of
    // joining it.
    b->addClickEventListener([clicks](engine::Ref*) { ++*clicks; });
    scene->addChild(b);
    return b;
  }
  engine::Scene* scene = nullptr;
};

TEST_F(WidgetTest, PressAndReleaseInsideIsAClick) {
  int clicks = 0;
  std::vector<Widget::TouchEventType> events;
  Button* b = button("button_ok", Vec2(360, 640), &clicks);
  // The touch listener works beside the click listener: the same press must both fill events and
  // raise clicks.
  b->addTouchEventListener([&](engine::Ref*, Widget::TouchEventType t) { events.push_back(t); });
  EXPECT_TRUE(test::pressButton("button_ok"));
  EXPECT_EQ(clicks, 1);
  // A press without movement reports only these two events, with no move between them.
  EXPECT_EQ(events, (std::vector<Widget::TouchEventType>{Widget::TouchEventType::BEGAN,
                                                         Widget::TouchEventType::ENDED}));
  // Near the edge, inside: still a click; outside: none.
  test::tap(test::viewPointFor(Vec2(360 + 49, 640 - 19)));
  // The button spans x 310 to 410 and y 620 to 660, so (409, 621) is one unit inside both edges,
  // while x 411 below is one unit outside.
  EXPECT_EQ(clicks, 2);
  test::tap(test::viewPointFor(Vec2(360 + 51, 640)));
  EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetTest, ReleaseOutsideCancels) {
  int clicks = 0;
  std::vector<Widget::TouchEventType> events;
  Button* b = button("button_ok", Vec2(360, 640), &clicks);
  b->addTouchEventListener([&](engine::Ref*, Widget::TouchEventType t) { events.push_back(t); });
  test::drag(Vec2(360, 640), Vec2(360, 800));
  EXPECT_EQ(clicks, 0);
  // A release at y 800 is far above the top edge at 660, so the press ends as CANCELED instead of
  // ENDED, and the normal picture must come back as well.
  EXPECT_EQ(events.back(), Widget::TouchEventType::CANCELED);
  EXPECT_FALSE(b->isHighlighted());
  EXPECT_EQ(b->getShownFile(), "media/button_normal.png");
}

TEST_F(WidgetTest, DisabledAndHiddenButtonsLetTouchesThrough) {
  int below = 0, above = 0;
  button("button_below", Vec2(360, 640), &below);
  // Both buttons share one centre. The one added later lies on top and is offered the touch first,
  // so the two counts show which of them took it.
  Button* top = button("button_above", Vec2(360, 640), &above);
  top->setEnabled(false);
  test::tapNode(top);
  EXPECT_EQ(above, 0);
  EXPECT_EQ(below, 1);
  top->setEnabled(true);
  test::tapNode(top);
  EXPECT_EQ(above, 1);
  EXPECT_EQ(below, 1);  // the top one swallows
  top->setVisible(false);
  // The tap goes to the node's place even though the node is hidden, which is how it can reach the
  // button below.
  test::tapNode(top);
  EXPECT_EQ(above, 1);
  EXPECT_EQ(below, 2);
}

TEST_F(WidgetTest, ButtonDisabledDuringThePressGivesNoClick) {
  int clicks = 0;
  Button* b = button("button_ok", Vec2(360, 640), &clicks);
  // The press is split in two so that the button can be disabled between touch and release;
  // pressButton would finish the click in one call.
  test::touchDown(test::viewPointFor(Vec2(360, 640)));
  EXPECT_EQ(b->getShownFile(), "media/button_pressed.png");
  b->setEnabled(false);
  test::touchUp(test::viewPointFor(Vec2(360, 640)));
  EXPECT_EQ(clicks, 0);
}

TEST_F(WidgetTest, ClickMayRemoveTheButton) {
  int clicks = 0;
  Button* b = button("button_close", Vec2(360, 640), &clicks);
  // Replaces the counting listener from button(). If both ran, one press would make clicks 2 and
  // not 1.
  b->addClickEventListener([&](engine::Ref*) {
    ++clicks;
    b->removeFromParentAndCleanup(true);
  });
  test::pressButton("button_close");
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(scene->getChildrenCount(), 0u);
  // Runs frames after the removal, so that anything still pointing at the removed button gets its
  // chance to show up within this test.
  test::advance(0.1);
}

TEST_F(WidgetTest, AButtonMovedToAnotherParentStillClicks) {
  int clicks = 0;
  Button* b = button("button_ok", Vec2(360, 640), &clicks);
  engine::Node* holder = engine::Node::create();
  scene->addChild(holder);
  // The scene's reference goes away with removeFromParent, so this one keeps the button alive
  // until holder owns it. Releasing before addChild could free it in between.
  b->retain();
  b->removeFromParent();  // with cleanup, as the default is
  holder->addChild(b);
  b->release();
  // The removal ran a cleanup, so this press shows that touch handling and the click listener both
  // survive cleanup and re-entry under a new parent.
  test::pressButton("button_ok");
  EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, ButtonsInsideSceneFilesArePressedByName) {
  engine::Node* root = engine::SceneFile::createNode("media/dialog.csb");
  ASSERT_NE(root, nullptr);
  scene->addChild(root);
  // The cast gives null both for a missing name and for a node of another type; the asserts below
  // stop the test in either case before the pointers are used.
  auto* close = dynamic_cast<Button*>(test::findNode(root, "button_close"));
  auto* locked = dynamic_cast<Button*>(test::findNode(root, "button_locked"));
  ASSERT_NE(close, nullptr);
  ASSERT_NE(locked, nullptr);
  int closes = 0, locks = 0;
  close->addClickEventListener([&](engine::Ref*) { ++closes; });
  // The locked button gets a listener too, so that a count of 0 means the press gave no click, not
  // that nobody was listening.
  locked->addClickEventListener([&](engine::Ref*) { ++locks; });
  test::pressButton("button_close");
  test::pressButton("button_locked");
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(locks, 0);
}

TEST_F(WidgetTest, MenuActivatesTheItemUnderTheTouch) {
  int first = 0, second = 0;
  auto* a = engine::MenuItemImage::create("media/button_normal.png", "media/button_pressed.png",
                                          [&](engine::Ref*) { ++first; });
  // An empty name for the selected picture is accepted, while a normal picture that can't be found
  // makes create return null, as checked below.
  auto* b = engine::MenuItemImage::create("media/button_normal.png", "",
                                          [&](engine::Ref*) { ++second; });
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(engine::MenuItemImage::create("media/absent.png", ""), nullptr);
  engine::Menu* menu = engine::Menu::create(a, b, nullptr);
  ASSERT_NE(menu, nullptr);
  // A menu starts at mid-screen, (360, 640), and its items are placed relative to that. At zero,
  // item positions equal scene positions; without this line item_a would sit at (460, 740) and the
  // touch at (100, 100) would miss it.
  menu->setPosition(Vec2::ZERO);
  a->setPosition(Vec2(100, 100));
  a->setName("item_a");
  b->setPosition(Vec2(300, 100));
  b->setName("item_b");
  scene->addChild(menu);

  // Down and up are separate here because the selected state and its picture exist only while the
  // touch is held.
  test::touchDown(test::viewPointFor(Vec2(100, 100)));
  EXPECT_TRUE(a->isSelected());
  EXPECT_TRUE(a->getSelectedImage()->isVisible());
  EXPECT_FALSE(a->getNormalImage()->isVisible());
  test::touchUp(test::viewPointFor(Vec2(100, 100)));
  EXPECT_EQ(first, 1);
  EXPECT_FALSE(a->isSelected());

  test::pressButton("item_b");
  EXPECT_EQ(second, 1);
  // Released elsewhere: nothing.
  test::drag(Vec2(300, 100), Vec2(600, 600));
  EXPECT_EQ(second, 1);

  b->setEnabled(false);
  test::pressButton("item_b");
  EXPECT_EQ(second, 1);
  b->setEnabled(true);
  // item_a was never disabled itself, so its count staying at 1 shows that the menu's own flag is
  // enough to block its items.
  menu->setEnabled(false);
  test::pressButton("item_a");
  EXPECT_EQ(first, 1);
}

TEST_F(WidgetTest, MenuSitsMidScreenWithItemsRelativeToItsCorner) {
  engine::Menu* menu = engine::Menu::create();
  EXPECT_EQ(menu->getPosition(), Vec2(360, 640));
  EXPECT_EQ(menu->getContentSize(), Size(720, 1280));
  int taps = 0;
  auto* item = engine::MenuItemSprite::create(engine::Sprite::create("media/star.png"), nullptr,
                                              [&](engine::Ref*) { ++taps; });
  ASSERT_NE(item, nullptr);
  // The item is given no position, so it stays at the menu's origin. The picture is only 8x8, so
  // the tap at (360, 640) hits it only if that origin is the menu's position.
  menu->addChild(item);
  scene->addChild(menu);
  test::tap(test::viewPointFor(Vec2(360, 640)));
  EXPECT_EQ(taps, 1);
}

TEST_F(WidgetTest, LoadingBarAndTextKeepTheirState) {
  auto* bar = engine::ui::LoadingBar::create("media/bar.png", 30);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->getContentSize(), Size(200, 20));
  EXPECT_FLOAT_EQ(bar->getPercent(), 30);
  // Values outside 0 to 100 are clamped, not refused: -5 reads back as 0 and 250 as 100.
  bar->setPercent(-5);
  EXPECT_FLOAT_EQ(bar->getPercent(), 0);
  bar->setPercent(250);
  EXPECT_FLOAT_EQ(bar->getPercent(), 100);

  auto* text = engine::ui::Text::create("héllo", "Arial", 20);
  // Length counts characters, not bytes: the é takes two bytes in UTF-8, so the string has 6 bytes
  // but 5 characters. The width of 50 likewise comes to 10 for each character.
  EXPECT_EQ(text->getStringLength(), 5);
  EXPECT_EQ(text->getContentSize(), Size(50, 20));
  auto* label = engine::Label::createWithBMFont("fonts/x.fnt", "ab\ncdef");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->getString(), "ab\ncdef");
  EXPECT_EQ(label->getBMFontFilePath(), "fonts/x.fnt");
  // The longest line has 4 characters and there are 2 lines, so this size works out at 12 by 24
  // for a character.
  EXPECT_EQ(label->getContentSize(), Size(48, 48));
}

TEST_F(WidgetTest, ImageViewSizesToItsPictureUnlessSized) {
  auto* view = engine::ui::ImageView::create("media/star.png");
  EXPECT_EQ(view->getContentSize(), Size(8, 8));
  // From here on the size is explicit, so loading the 200x20 bar picture must change the file name
  // but leave 30x30 alone.
  view->setContentSize(Size(30, 30));
  view->loadTexture("media/bar.png");
  EXPECT_EQ(view->getContentSize(), Size(30, 30));
  EXPECT_EQ(view->getTextureFile(), "media/bar.png");
}

TEST_F(WidgetTest, TextFieldTypesUpToItsLimit) {
  auto* field = engine::ui::TextField::create("name", "Arial", 20);
  field->setContentSize(Size(200, 40));
  field->setPosition(Vec2(360, 300));
  field->setMaxLengthEnabled(true);
  field->setMaxLength(4);
  std::vector<engine::ui::TextField::EventType> events;
  field->addEventListener([&](engine::Ref*, engine::ui::TextField::EventType t) { events.push_back(t); });
  scene->addChild(field);
  // Text that arrives before the field is attached is dropped silently: it leaves no INSERT_TEXT
  // event either, as the list at the end begins with ATTACH_WITH_IME.
  field->insertText("ignored");  // not attached yet
  EXPECT_EQ(field->getString(), "");
  test::tapNode(field);
  EXPECT_TRUE(field->isAttachedWithIME());
  field->insertText("ab");
  // Only two places are left under the limit of 4, so "c" and "d" go in and "é" is cut off. The
  // call still reports a single INSERT_TEXT, since events count calls and not characters.
  field->insertText("cdé");
  EXPECT_EQ(field->getString(), "abcd");
  field->deleteBackward();
  // The limit is in characters: "abcé" is 5 bytes long but still fits. The next deleteBackward
  // must take both bytes of the é, or a broken half would remain.
  field->insertText("é");
  EXPECT_EQ(field->getString(), "abcé");
  field->deleteBackward();
  EXPECT_EQ(field->getString(), "abc");
  field->setPasswordEnabled(true);
  EXPECT_EQ(field->getDisplayedText(), "***");
  field->detachWithIME();
  using E = engine::ui::TextField::EventType;
  EXPECT_EQ(events, (std::vector<E>{E::ATTACH_WITH_IME, E::INSERT_TEXT, E::INSERT_TEXT,
                                    E::DELETE_BACKWARD, E::INSERT_TEXT, E::DELETE_BACKWARD,
                                    E::DETACH_WITH_IME}));
}

TEST_F(WidgetTest, ScrollViewDragsWithinItsContent) {
  auto* view = engine::ui::ScrollView::create();
  view->setContentSize(Size(200, 200));
  view->setInnerContainerSize(Size(200, 600));
  view->setPosition(Vec2(100, 100));
  scene->addChild(view);
  // The inner container's y runs from 200 - 600 = -400, with the top in view, to 0, with the
  // bottom in view.
  EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -400));  // top shows first
  auto* child = engine::Node::create();
  child->setName("row");
  view->addChild(child);
  // Children given to the view really go into the inner container, yet lookup and counting through
  // the view still find them there.
  EXPECT_EQ(child->getParent(), view->getInnerContainer());
  EXPECT_EQ(view->getChildByName("row"), child);
  EXPECT_EQ(view->getChildrenCount(), 1u);

  test::drag(Vec2(200, 150), Vec2(200, 250));  // push the content up by 100
  EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -300));
  // Three drags of 140 would take y from -300 to 120, so the last one must be stopped at 0.
  test::drag(Vec2(200, 150), Vec2(200, 290), 2);
  test::drag(Vec2(200, 150), Vec2(200, 290), 2);
  test::drag(Vec2(200, 150), Vec2(200, 290), 2);
  EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, 0));  // no further than the bottom
  view->scrollToTop(0.5f, true);
  // The scroll is spread over 0.5 seconds, so the position is right only after that much time has
  // been run.
  test::advance(0.5);
  EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -400));
  // Half of the 400 units of travel gives -200, and a jump needs no frames to take effect.
  view->jumpToPercentVertical(50);
  EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -200));
}

TEST_F(WidgetTest, ButtonsScrolledOutOfAScrollViewTakeNoTouch) {
  auto* view = engine::ui::ScrollView::create();
  view->setContentSize(Size(200, 200));
  view->setInnerContainerSize(Size(200, 600));
  view->setPosition(Vec2(100, 100));
  scene->addChild(view);
  int shown = 0, hidden = 0;
  Button* inside = Button::create("media/button_normal.png");
  inside->setPosition(Vec2(100, 500));  // inner y -400: at 100 in the view
  inside->addClickEventListener([&](engine::Ref*) { ++shown; });
  Button* outside = Button::create("media/button_normal.png");
  outside->setPosition(Vec2(100, 100));  // at -300 in the view: below it
  outside->addClickEventListener([&](engine::Ref*) { ++hidden; });
  view->addChild(inside);
  view->addChild(outside);
  // With the view at (100, 100), this button is at (200, 200) in the scene, inside the visible
  // area.
  test::tapNode(inside);
  test::tapNode(outside);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(hidden, 0);
  // The inner container moves to y 0, which brings the second button to (100, 100) in the view.
  // The same tap now counts, so it was the scroll position that blocked it before.
  view->jumpToBottom();
  test::tapNode(outside);
  EXPECT_EQ(hidden, 1);
}

TEST_F(WidgetTest, ListViewEditsKeepTheLayout) {
  auto* list = engine::ui::ListView::create();
  list->setContentSize(Size(100, 100));
  for (int i = 0; i < 3; ++i) {
    auto* item = engine::ui::Layout::create();
    item->setContentSize(Size(100, 50));
    item->setName("item_" + std::to_string(i));
    list->pushBackCustomItem(item);
  }
  // Three rows of 50 make 150. No frame runs between the edits and the checks in this test, so the
  // layout must be current as soon as it is asked for.
  EXPECT_EQ(list->getInnerContainerSize(), Size(100, 150));
  list->removeItem(0);
  // Indexes past the end or below zero are ignored, so after these calls only the first removal
  // has had an effect.
  list->removeItem(7);
  list->removeItem(-1);
  ASSERT_EQ(list->getItems().size(), 2u);
  EXPECT_EQ(list->getItem(0)->getName(), "item_1");
  // Two rows of 50 fill 100, and y grows upwards, so the first row sits at 50 and the second at 0.
  EXPECT_EQ(list->getItem(0)->getPosition(), Vec2(0, 50));
  EXPECT_EQ(list->getIndex(list->getItem(1)), 1);
  EXPECT_EQ(list->getItem(5), nullptr);
  auto* extra = engine::ui::Layout::create();
  extra->setContentSize(Size(100, 50));
  list->insertCustomItem(extra, 0);
  EXPECT_EQ(list->getIndex(extra), 0);
  list->removeAllItems();
  EXPECT_EQ(list->getItems().size(), 0u);
  // An empty list doesn't shrink its inner container to nothing: it stays at least as large as the
  // list itself, here 100x100.
  EXPECT_EQ(list->getInnerContainerSize(), Size(100, 100));
}

// ---- test hooks: clicks by name, live particles, setting files, live objects

TEST_F(WidgetTest, PressButtonTellsWhetherTheButtonClicked) {
  int clicks = 0, covering = 0;
  Button* b = button("button_ok", Vec2(360, 640), &clicks);
  EXPECT_TRUE(test::pressButton("button_ok"));
  EXPECT_EQ(clicks, 1);

  b->setEnabled(false);
  EXPECT_FALSE(test::pressButton("button_ok"));
  b->setEnabled(true);
  b->setVisible(false);
  EXPECT_FALSE(test::pressButton("button_ok"));
  b->setVisible(true);
  // Another button on top takes the touch: it clicks, the named one not.
  Button* top = button("button_top", Vec2(360, 640), &covering);
  EXPECT_FALSE(test::pressButton("button_ok"));
  // A click did happen, but on the other button. pressButton therefore answers for the named node,
  // not for whether something was clicked.
  EXPECT_EQ(covering, 1);
  top->removeFromParent();
  EXPECT_TRUE(test::pressButton("button_ok"));
  EXPECT_EQ(clicks, 2);

  // A button without a click callback still clicks; a plain node never.
  Button* bare = Button::create("media/button_normal.png");
  bare->setName("button_bare");
  bare->setPosition(Vec2(100, 100));
  scene->addChild(bare);
  EXPECT_TRUE(test::pressButton("button_bare"));
  engine::Node* plain = engine::Node::create();
  plain->setName("node_plain");
  plain->setContentSize(engine::Size(50, 50));
  scene->addChild(plain);
  EXPECT_FALSE(test::pressButton("node_plain"));
  EXPECT_FALSE(test::pressButton("button_missing"));
}

TEST_F(WidgetTest, PressButtonSeesAClickThatRemovesTheButton) {
  int clicks = 0;
  Button* b = button("button_close", Vec2(360, 640), &clicks);
  b->addClickEventListener([&](engine::Ref*) {
    ++clicks;
    b->removeFromParentAndCleanup(true);
  });
  // Only the difference is compared, so clicks counted before this point don't matter.
  const long before = test::clickCount();
  // The button has already left the scene when the call returns, so the answer can't depend on
  // finding it again afterwards. The second press finds no such name and gives false.
  EXPECT_TRUE(test::pressButton("button_close"));
  EXPECT_EQ(test::clickCount(), before + 1);
  EXPECT_EQ(scene->getChildrenCount(), 0u);
  EXPECT_FALSE(test::pressButton("button_close"));
}

TEST_F(WidgetTest, PressButtonWorksOnMenuItems) {
  int taps = 0;
  auto* item = engine::MenuItemImage::create("media/button_normal.png", "", [&](engine::Ref*) { ++taps; });
  ASSERT_NE(item, nullptr);
  item->setName("item_level");
  item->setPosition(Vec2(200, 200));
  engine::Menu* menu = engine::Menu::create(item, nullptr);
  menu->setPosition(Vec2::ZERO);
  scene->addChild(menu);
  EXPECT_TRUE(test::pressButton("item_level"));
  EXPECT_EQ(taps, 1);
  item->setEnabled(false);
  EXPECT_FALSE(test::pressButton("item_level"));
  EXPECT_EQ(taps, 1);
}

TEST_F(WidgetTest, LiveParticlesListsEverySystemUntilItGoes) {
  // Systems that are already alive are counted first. New ones are listed after them in order of
  // creation, which is why burst is at index before and endless follows it.
  const size_t before = test::liveParticles().size();
  auto* burst = engine::ParticleSystemQuad::create("media/star_burst.plist");
  ASSERT_NE(burst, nullptr);
  burst->setAutoRemoveOnFinish(true);
  burst->setDuration(0.1f);
  scene->addChild(burst);
  auto* endless = engine::ParticleSystemQuad::createWithTotalParticles(5);
  scene->addChild(endless);
  std::vector<engine::ParticleSystem*> live = test::liveParticles();
  ASSERT_EQ(live.size(), before + 2);
  EXPECT_EQ(live[before], burst);
  EXPECT_EQ(live[before + 1], endless);
  test::advance(5);  // the burst ends, leaves and is freed
  // The list holds plain pointers and keeps nothing alive. The old copy still has the freed burst
  // in it, so it must be fetched again before use.
  live = test::liveParticles();
  ASSERT_EQ(live.size(), before + 1);
  EXPECT_EQ(live.back(), endless);
  endless->removeFromParent();
  // Leaving the parent is not enough by itself: the system drops out of the list once this frame
  // has let go of it.
  test::frame();
  EXPECT_EQ(test::liveParticles().size(), before);
}

TEST_F(WidgetTest, SettingFilesAreReadFromTheWritableFolder) {
  EXPECT_TRUE(test::settingFiles().empty());
  writeFile("1104", "[_a_]1[_a_]");
  writeFile("player.json", "{\"coins\": 5}");
  std::filesystem::create_directory(writable() + "screen_shot");  // folders are left out
  // The result is a copy taken at the time of the call, so it has to be read after the files are
  // written.
  auto files = test::settingFiles();
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(files["1104"], "[_a_]1[_a_]");
  EXPECT_EQ(files["player.json"], "{\"coins\": 5}");
  const std::string dump = test::dumpSettingFiles();
  // The dump writes a file as its name, a colon and a space, its unchanged content, then a line
  // break.
  EXPECT_NE(dump.find("1104: [_a_]1[_a_]\n"), std::string::npos);
  EXPECT_NE(dump.find("player.json: {\"coins\": 5}\n"), std::string::npos);
}

// A soak: opening and closing the same screen many times leaves the number
// of live engine objects where it was.
TEST_F(WidgetTest, LiveObjectCountComesBackAfterEachRound) {
  // The ASSERT inside leaves only this lambda, not the test, so a failed load ends one round and
  // the loop goes on. The frame at the end lets removed objects go before they are counted.
  auto round = [this] {
    engine::Node* dialog = engine::SceneFile::createNode("media/dialog.csb");
    ASSERT_NE(dialog, nullptr);
    scene->addChild(dialog);
    dialog->runAction(engine::SceneFile::createTimeline("media/dialog.csb"));
    test::advance(0.5);
    dialog->removeFromParentAndCleanup(true);
    test::frame();
  };
  round();  // caches fill once
  // Taken after the first round, since objects kept in caches would otherwise look like a leak.
  // With 20 more rounds, even one object left behind in a round would put the count 20 too high.
  const long settled = test::liveObjects();
  for (int i = 0; i < 20; ++i) round();
  EXPECT_EQ(test::liveObjects(), settled);
  // And it does see a new object.
  engine::Node* extra = engine::Node::create();
  // The extra reference keeps the node alive apart from the pool's. Dropping it again doesn't free
  // the node, which lives until the frame below.
  extra->retain();
  EXPECT_EQ(test::liveObjects(), settled + 1);
  extra->release();
  test::frame();  // the pool lets go of it
  EXPECT_EQ(test::liveObjects(), settled);
}

}  // namespace
}  // namespace candytest
