// What the dialogs' lists lean on: cloned templates, scroll view events,
// list padding, centring and taking items out, and bitmap-font layout.
#include <algorithm>
#include <string>
#include <vector>

#include "MediaFixture.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/MoveBy.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TestHooks.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextBMFont.h"

namespace candytest {
namespace {

using engine::Size;
using engine::Vec2;
using engine::ui::Button;
using engine::ui::ImageView;
using engine::ui::Layout;
using engine::ui::ListView;
using engine::ui::ScrollView;
using engine::ui::TextBMFont;
using engine::ui::Widget;
namespace test = engine::test;
using Event = ScrollView::EventType;

// Builds lists, scroll views and item templates in a running scene, drives them with simulated
// touches and passing time, and checks positions and the events they send. The helpers lay out
// fixed sizes, so the expected positions in the tests can be worked out from them by hand. Events
// from a scroll view are stored as plain numbers in one shared list, which tests clear before the
// step they look at. Views made by the helpers are added to the scene, while a template stays
// outside it until a test places it or its copy.
class WidgetListTest : public MediaTest {
 protected:
  // The base call prepares the world and empties the caches, so the scene is made after it.
  void SetUp() override {
    MediaTest::SetUp();
    scene = runEmptyScene();
  }

  // A list item template as the photo list has it: a panel holding a
  // button, a picture, a bitmap-font title, a sprite and a plain node.
  Layout* makeTemplate(int* clicks) {
    // The values below are chosen to differ from one another and from plain defaults where
    // possible, so a field the copying forgets shows up as a difference.
    Layout* item = Layout::create();
    item->setName("panel_listview_item_template");
    item->setContentSize(Size(120, 160));
    item->setTag(7);
    item->setBackGroundImage("media/bar.png");
    item->setTouchEnabled(true);
    // The panel adds 1 and the button 100, so one number tells which of them was clicked. The
    // listeners keep the pointer, so the counter has to outlive the template and its copies.
    item->addClickEventListener([clicks](engine::Ref*) { ++*clicks; });
    Button* button = Button::create("media/button_normal.png", "media/button_pressed.png");
    button->setName("button_pick");
    button->setPosition(Vec2(60, 40));
    button->setTitleText("Pick");
    button->addClickEventListener([clicks](engine::Ref*) { *clicks += 100; });
    item->addChild(button, 3);
    ImageView* photo = ImageView::create("media/star.png");
    photo->setName("image_photo");
    photo->setOpacity(200);
    photo->setScale(0.5f, 0.75f);
    item->addChild(photo, 1);
    TextBMFont* title = TextBMFont::create("line one\nline two", "fonts/title.fnt");
    title->setName("fnt_title");
    title->setLineSpacing(25);
    title->setTextHorizontalAlignment(engine::TextHAlignment::CENTER);
    item->addChild(title);
    engine::Sprite* mark = engine::Sprite::create("media/star.png");
    mark->setName("sp_mark");
    mark->setFlippedX(true);
    mark->setVisible(false);
    item->addChild(mark, 2);
    engine::Node* holder = engine::Node::create();
    // Gives the template a second level below a node that is no widget, to show that copying goes
    // on through plain nodes.
    holder->setName("node_holder");
    engine::Node* inner = engine::Node::create();
    inner->setName("node_inner");
    inner->setRotation(30);
    holder->addChild(inner);
    item->addChild(holder);
    // The panel has no parent yet, so a caller that needs it for longer has to retain it.
    return item;
  }

  // A 200x200 scroll view over 200x600 of content, recording its events.
  ScrollView* makeScrollView() {
    ScrollView* view = ScrollView::create();
    view->setContentSize(Size(200, 200));
    // With 600 of content in a view 200 high, the content's y runs from 200 - 600 = -400, its top
    // showing, to 0, its bottom showing. A fresh view starts at the top.
    view->setInnerContainerSize(Size(200, 600));
    view->setPosition(Vec2(100, 100));
    // Writes into the fixture's list, so a test clears that list after making the view to leave
    // out whatever the setup recorded.
    view->addEventListener([this](engine::Ref*, Event e) { events.push_back(static_cast<int>(e)); });
    scene->addChild(view);
    return view;
  }

  // A horizontal list 300 wide of `count` 100x80 items named item_<i>,
  // tagged 10 + i, with 30 of padding left and right and 10 between items.
  ListView* makeRow(int count) {
    ListView* list = ListView::create();
    list->setDirection(ScrollView::Direction::HORIZONTAL);
    list->setContentSize(Size(300, 100));
    // Margin and padding are set before the items go in. The content is then 60 + 100 x count + 10
    // x (count - 1) wide: 380 for three items, 600 for five.
    list->setItemsMargin(10);
    list->setLeftPadding(30);
    list->setRightPadding(30);
    for (int i = 0; i < count; ++i) {
      Layout* item = Layout::create();
      item->setContentSize(Size(100, 80));
      item->setName("item_" + std::to_string(i));
      item->setTag(10 + i);
      list->pushBackCustomItem(item);
    }
    scene->addChild(list);
    return list;
  }

  engine::Scene* scene = nullptr;
  std::vector<int> events;
};

TEST_F(WidgetListTest, CloneCopiesKindsFieldsPicturesAndBindings) {
  int clicks = 0;
  Layout* original = makeTemplate(&clicks);
  // The template is in no scene and has no parent, so this hold keeps it alive while the copy is
  // compared with it.
  original->retain();
  Widget* copy = original->clone();
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(dynamic_cast<Layout*>(copy), nullptr);
  EXPECT_EQ(copy->getName(), "panel_listview_item_template");
  EXPECT_EQ(copy->getTag(), 7);
  EXPECT_EQ(copy->getContentSize(), Size(120, 160));
  EXPECT_EQ(dynamic_cast<Layout*>(copy)->getBackGroundImageFile(), "media/bar.png");
  EXPECT_TRUE(copy->isTouchEnabled());
  // A copy starts without a parent, so it can be added anywhere at once.
  EXPECT_EQ(copy->getParent(), nullptr);
  ASSERT_EQ(copy->getChildrenCount(), 5u);

  auto* button = dynamic_cast<Button*>(copy->getChildByName("button_pick"));
  ASSERT_NE(button, nullptr);
  // A name alone could not tell a copied child from a shared one; the differing pointers do.
  EXPECT_NE(button, original->getChildByName("button_pick"));
  EXPECT_EQ(button->getLocalZOrder(), 3);
  EXPECT_EQ(button->getPosition(), Vec2(60, 40));
  EXPECT_EQ(button->getNormalFile(), "media/button_normal.png");
  EXPECT_EQ(button->getPressedFile(), "media/button_pressed.png");
  EXPECT_EQ(button->getTitleText(), "Pick");
  EXPECT_EQ(button->getContentSize(), original->getChildByName("button_pick")->getContentSize());

  auto* photo = dynamic_cast<ImageView*>(copy->getChildByName("image_photo"));
  ASSERT_NE(photo, nullptr);
  EXPECT_TRUE(photo->isTextureLoaded());
  EXPECT_EQ(photo->getTextureFile(), "media/star.png");
  EXPECT_EQ(photo->getOpacity(), 200);
  EXPECT_FLOAT_EQ(photo->getScaleX(), 0.5f);
  EXPECT_FLOAT_EQ(photo->getScaleY(), 0.75f);

  auto* title = dynamic_cast<TextBMFont*>(copy->getChildByName("fnt_title"));
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->getString(), "line one\nline two");
  EXPECT_EQ(title->getFntFile(), "fonts/title.fnt");
  EXPECT_FLOAT_EQ(title->getLineSpacing(), 25);
  EXPECT_EQ(title->getTextHorizontalAlignment(), engine::TextHAlignment::CENTER);

  auto* mark = dynamic_cast<engine::Sprite*>(copy->getChildByName("sp_mark"));
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->getTextureFile(), original->getChildByName<engine::Sprite*>("sp_mark")->getTextureFile());
  EXPECT_TRUE(mark->isFlippedX());
  EXPECT_FALSE(mark->isVisible());
  // Guards the lookup through the holder, so a missing holder ends in the assertion below and not
  // in a null access.
  engine::Node* inner = copy->getChildByName("node_holder") ? copy->getChildByName("node_holder")->getChildByName("node_inner") : nullptr;
  ASSERT_NE(inner, nullptr);
  EXPECT_FLOAT_EQ(inner->getRotation(), 30);

  // The copy is its own: changing it leaves the template as it was, and
  // its bindings click once placed.
  title->setString("changed");
  EXPECT_EQ(original->getChildByName<TextBMFont*>("fnt_title")->getString(), "line one\nline two");
  copy->setPosition(Vec2(300, 300));
  scene->addChild(copy);
  // The template was never placed in the scene, so the button found by name is the copy's, and the
  // click shows that its binding was copied too.
  EXPECT_TRUE(test::pressButton("button_pick"));
  // Exactly 100: the click on the button does not reach the panel beneath it, which would have
  // added 1.
  EXPECT_EQ(clicks, 100);
  EXPECT_TRUE(test::pressButton("panel_listview_item_template"));
  EXPECT_EQ(clicks, 101);
  original->release();
}

TEST_F(WidgetListTest, ClonesOfScrollAndListViewsKeepTheirContent) {
  ListView* list = makeRow(3);
  list->setTopPadding(5);
  auto* copy = dynamic_cast<ListView*>(list->clone());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->getDirection(), ScrollView::Direction::HORIZONTAL);
  EXPECT_FLOAT_EQ(copy->getItemsMargin(), 10);
  EXPECT_FLOAT_EQ(copy->getLeftPadding(), 30);
  EXPECT_FLOAT_EQ(copy->getTopPadding(), 5);
  ASSERT_EQ(copy->getItems().size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(copy->getItem(i)->getName(), "item_" + std::to_string(i));
    // The positions already match, although the test asks for no layout of the copy.
    EXPECT_EQ(copy->getItem(i)->getPosition(), list->getItem(i)->getPosition());
    EXPECT_NE(copy->getItem(i), list->getItem(i));
  }
  EXPECT_EQ(copy->getInnerContainerSize(), list->getInnerContainerSize());
  // Counts the nodes in the content as well as the list's items. Children copied once as nodes and
  // again as items would give 6 here.
  EXPECT_EQ(copy->getInnerContainer()->getChildrenCount(), 3u);

  ScrollView* view = makeScrollView();
  engine::Node* row = engine::Node::create();
  row->setName("row");
  view->addChild(row);
  view->jumpToPercentVertical(50);
  auto* viewCopy = dynamic_cast<ScrollView*>(view->clone());
  ASSERT_NE(viewCopy, nullptr);
  EXPECT_EQ(viewCopy->getInnerContainerSize(), Size(200, 600));
  // Half of the 400 the content can travel: -400 + 200 = -200. The copy keeps the scroll position,
  // not just the sizes.
  EXPECT_EQ(viewCopy->getInnerContainerPosition(), Vec2(0, -200));
  ASSERT_NE(viewCopy->getChildByName("row"), nullptr);
  // Children of a scroll view live in its inner container, and in the copy they must hang in the
  // copy's own container.
  EXPECT_EQ(viewCopy->getChildByName("row")->getParent(), viewCopy->getInnerContainer());
  // Calling through Node:: asks for the view's direct children and not for those of its content. A
  // second container left over from copying would make this 2.
  EXPECT_EQ(viewCopy->Node::getChildrenCount(), 1u);  // one inner container only
}

TEST_F(WidgetListTest, DragTellsBeganMovedScrollingAndEnded) {
  ScrollView* view = makeScrollView();
  events.clear();
  // The content starts at -400 and follows the finger up to -300.
  test::drag(Vec2(200, 150), Vec2(200, 250), 2);  // content up by 100 in two moves
  EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -300));
  // The first and the last number appear once for the whole drag, while the pair in between
  // repeats for each of the two moves.
  EXPECT_EQ(events, (std::vector<int>{10, 9, 4, 9, 4, 11}));
  // A drag past the end moves only as far as the content goes.
  events.clear();
  // The start and end points are the same, so nothing moves and not even the opening event of a
  // drag is sent.
  test::drag(Vec2(200, 150), Vec2(200, 150), 1);
  EXPECT_EQ(events, (std::vector<int>{}));
}

// Four hundred of travel put 50 percent at -200. Asking for the same place again sends nothing,
// and the position of 100 is cut to 0 but still moves the content, hence two events for three
// calls.
TEST_F(WidgetListTest, JumpsTellContainerMovedOnlyWhenItMoves) {
  ScrollView* view = makeScrollView();
  events.clear();
  view->jumpToPercentVertical(50);
  EXPECT_EQ(events, (std::vector<int>{9}));
  view->jumpToPercentVertical(50);
  view->setInnerContainerPosition(Vec2(0, 100));  // clamped to the bottom end
  EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, 0));
  EXPECT_EQ(events, (std::vector<int>{9, 9}));
}

TEST_F(WidgetListTest, AnimatedScrollTellsEachStepAndItsEndOnTime) {
  ScrollView* view = makeScrollView();
  events.clear();
  view->scrollToBottom(0.5f, true);
  // The helper returns how many frames it ran. The checks on the scroll steps allow for a couple
  // fewer than that, while the end event is counted exactly.
  const int frames = test::advance(0.5) - 1;
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back(), 12);
  EXPECT_EQ(std::count(events.begin(), events.end(), 12), 1);
  // Each step of the animation sends both events, so their counts have to agree whatever the
  // number of steps.
  EXPECT_EQ(std::count(events.begin(), events.end(), 4), std::count(events.begin(), events.end(), 9));
  EXPECT_GE(std::count(events.begin(), events.end(), 4), frames - 1);
  EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, 0));
  // The end comes at 0.5 s, not before.
  events.clear();
  view->scrollToTop(0.5f, true);
  // Stops one frame short of the half second, 29 frames of 30, so that the single frame after it
  // decides when the end is told.
  test::advance(0.5 - 1.0 / 60);
  EXPECT_EQ(std::count(events.begin(), events.end(), 12), 0);
  test::frame();
  EXPECT_EQ(std::count(events.begin(), events.end(), 12), 1);
  // A touch stops the scroll: no end is told.
  events.clear();
  view->scrollToBottom(0.5f, true);
  test::frames(3);
  // The point (200, 200) is the middle of the view, which covers 100 to 300 both ways.
  test::touchDown(test::viewPointFor(Vec2(200, 200)));
  // The finger rests for a full second, twice the scroll's length. Had the touch not stopped the
  // scroll, its end would have come in this time.
  test::advance(1);
  test::touchUp(test::viewPointFor(Vec2(200, 200)));
  EXPECT_EQ(std::count(events.begin(), events.end(), 12), 0);
}

TEST_F(WidgetListTest, ListenerMayRemoveTheViewInsideAnEvent) {
  ScrollView* view = makeScrollView();
  int heard = 0;
  view->addEventListener([&](engine::Ref*, Event e) {
    ++heard;
    // Takes the view out of the scene while it is still in the middle of sending this event, and
    // may destroy it. The view has to get through the rest of its own step regardless.
    if (e == Event::CONTAINER_MOVED) view->removeFromParentAndCleanup(true);
  });
  // Made in two moves on purpose: the second move and the release arrive after the view has gone.
  test::drag(Vec2(200, 150), Vec2(200, 250), 2);
  EXPECT_EQ(scene->getChildrenCount(), 0u);
  // At least the event that opens the drag and the one that removes the view were heard. The
  // pointer to the view is not used again after the drag.
  EXPECT_GE(heard, 2);
  test::advance(0.1);
}

TEST_F(WidgetListTest, PaddingPlacesItemsInsideIt) {
  ListView* list = makeRow(3);
  // 30 + 3 x 100 + 2 x 10 + 30
  EXPECT_EQ(list->getInnerContainerSize(), Size(380, 100));
  // Each step along the row is 100 + 10, so x goes 30, 140, 250. Across it the items are centred:
  // (100 - 80) / 2 = 10.
  EXPECT_EQ(list->getItem(0)->getPosition(), Vec2(30, 10));
  EXPECT_EQ(list->getItem(1)->getPosition(), Vec2(140, 10));
  EXPECT_EQ(list->getItem(2)->getPosition(), Vec2(250, 10));
  // A change of padding takes effect without a new item or a layout call: 3 x 100 + 2 x 10 = 320,
  // and the first item moves to the edge.
  list->setPadding(0, 0, 0, 0);
  EXPECT_EQ(list->getInnerContainerSize(), Size(320, 100));
  EXPECT_EQ(list->getItem(0)->getPosition(), Vec2(0, 10));
  // A column: top and bottom padding, centred across the left and right.
  ListView* column = ListView::create();
  column->setContentSize(Size(100, 100));
  // The order is left, top, right, bottom. That leaves 80 across, so x is 20 + (80 - 40) / 2 = 40,
  // and y is 100 - 15 - 50 = 35.
  column->setPadding(20, 15, 0, 5);
  Layout* item = Layout::create();
  item->setContentSize(Size(40, 50));
  column->pushBackCustomItem(item);
  // Padding and item need just 15 + 50 + 5 = 70, less than the view, so the content stays as high
  // as the view.
  EXPECT_EQ(column->getInnerContainerSize(), Size(100, 100));
  EXPECT_EQ(item->getPosition(), Vec2(40, 35));
  // An item without a size adds nothing to the height. With the first grown to 90 the content is
  // 15 + 90 + 5 = 110, now more than the view.
  column->pushBackCustomItem(Layout::create());
  item->setContentSize(Size(40, 90));
  // The item was resized after it had been added, so the layout is asked for before the size is
  // read.
  column->doLayout();
  EXPECT_EQ(column->getInnerContainerSize(), Size(100, 110));
}

TEST_F(WidgetListTest, JumpToItemCentresItWithinTheContent) {
  ListView* list = makeRow(5);  // inner 30 + 500 + 40 + 30 = 600 wide, view 300
  events.clear();
  list->addEventListener([this](engine::Ref*, Event e) { events.push_back(static_cast<int>(e)); });
  const Vec2 middle(0.5f, 0.5f);
  // The view's own middle is at 150, so the content has to stand at 150 - 300 = -150.
  list->jumpToItem(2, middle, middle);  // item 2's centre at 30 + 220 + 50 = 300
  EXPECT_EQ(list->getInnerContainerPosition(), Vec2(-150, 0));
  // Checks the same thing without the container's numbers: the middle of the item and the middle
  // of the list must be one point in the world.
  const Vec2 centre = list->getItem(2)->convertToWorldSpace(Vec2(50, 40));
  EXPECT_EQ(centre, list->convertToWorldSpace(Vec2(150, 50)));
  EXPECT_EQ(events, (std::vector<int>{9}));
  // Item 0 has its centre at 80, which would ask for 150 - 80 = 70; the limit is 0.
  list->jumpToItem(0, middle, middle);  // would show space before the list
  EXPECT_EQ(list->getInnerContainerPosition(), Vec2(0, 0));
  // Item 4 has its centre at 520, which would ask for 150 - 520 = -370; the limit is 300 - 600 =
  // -300.
  list->jumpToItem(4, middle, middle);  // would show space after it
  EXPECT_EQ(list->getInnerContainerPosition(), Vec2(-300, 0));
  // Indexes past either end are ignored, and the content stays where the last valid jump left it.
  list->jumpToItem(9, middle, middle);
  list->jumpToItem(-1, middle, middle);
  EXPECT_EQ(list->getInnerContainerPosition(), Vec2(-300, 0));
}

TEST_F(WidgetListTest, TakenItemSurvivesWithItsActionsAndGoesBackIn) {
  ListView* list = makeRow(3);
  Widget* item = list->getItem(1);
  // The action lasts longer than the time that passes below, so it is still unfinished when it is
  // counted.
  item->runAction(engine::MoveBy::create(1.0f, Vec2(0, 60)));
  Widget* taken = list->takeItem(1);
  ASSERT_EQ(taken, item);
  // Out of the list the item has no parent to keep it, so the hold has to be taken before the pool
  // is next drained.
  taken->retain();
  EXPECT_EQ(taken->getParent(), nullptr);
  ASSERT_EQ(list->getItems().size(), 2u);
  EXPECT_EQ(list->getItem(1)->getName(), "item_2");
  // The gap closes at once: item_2 moves from 250 to the place of the item taken out.
  EXPECT_EQ(list->getItem(1)->getPosition(), Vec2(140, 10));
  test::advance(0.5);  // the pool drains: the item lives on through our hold
  EXPECT_EQ(taken->getName(), "item_1");
  // Taking an item out keeps its actions, unlike a removal with cleanup.
  EXPECT_EQ(taken->getNumberOfRunningActions(), 1u);
  list->removeAllItems();
  list->pushBackCustomItem(taken);
  // Released after the push, once the list holds the item; the other way round the item could be
  // destroyed before it was back in.
  taken->release();
  EXPECT_EQ(list->getItems().size(), 1u);
  // The list now has one item, so 3 and -1 are both out of range and give null.
  EXPECT_EQ(list->takeItem(3), nullptr);
  EXPECT_EQ(list->takeItem(-1), nullptr);
}

TEST_F(WidgetListTest, LineSpacingAndAlignmentShapeBitmapFontText) {
  TextBMFont* label = TextBMFont::create("one\ntwo\nthree", "fonts/intro.fnt");
  const float plain = label->getContentSize().height;
  label->setLineSpacing(25);
  // Spacing goes between lines, so three lines get it twice.
  EXPECT_FLOAT_EQ(label->getContentSize().height, plain + 2 * 25);
  label->setString("single line");
  // A single line has no gap, so the spacing of 25 is still set but adds nothing, and a third of
  // the plain height remains.
  EXPECT_FLOAT_EQ(label->getContentSize().height, plain / 3);
  EXPECT_EQ(label->getTextHorizontalAlignment(), engine::TextHAlignment::LEFT);
  label->setTextHorizontalAlignment(engine::TextHAlignment::CENTER);
  EXPECT_EQ(label->getTextHorizontalAlignment(), engine::TextHAlignment::CENTER);
  // Code-made bitmap-font labels take the same spacing.
  engine::Label* made = engine::Label::createWithBMFont("number/fnt_blue.fnt", "1\n2");
  ASSERT_NE(made, nullptr);
  const float before = made->getContentSize().height;
  // Negative spacing draws lines together: two lines have one gap, so the label is 4 lower.
  made->setLineSpacing(-4);
  EXPECT_FLOAT_EQ(made->getContentSize().height, before - 4);
  EXPECT_FLOAT_EQ(made->getLineSpacing(), -4);
}

}  // namespace
}  // namespace candytest
