// The level map as the player meets it: the layout over pages, the buttons'
// pictures, the lazily made buttons, the marker and its walk, the background
// pages, the switches, the sale check, level taps and the back key.
#include <gtest/gtest.h>

#include <cmath>

#include "HomeWorld.h"
#include "dialog/DialogBuyCoins.h"
#include "dialog/DialogSelectMagic.h"
#include "game/LayerGame.h"
#include "layer/PanelPubInfo.h"
#include "manager/AchieveItem.h"
#include "manager/AchieveTask.h"
#include "manager/TrackManager.h"

namespace hometest {
namespace {

// The slack of the timing checks: a delay can be seen to end only on a frame, so tests step to
// about one frame before the expected moment, check, then step a few frames past it.
constexpr double kFrame = 1.0 / 60.0;
// The sample page places: x winds along a road, y climbs 300 a place from 200.
constexpr float placeY(int slot) { return 200.0f + 300.0f * static_cast<float>(slot); }

// A test first sets up g->level_list and the switches, then calls open(), because the map reads
// them while it builds. The helpers button, startDialogs, scrollTo and viewHeight use the map
// pointer, so they need an open() that succeeded.
class StageMap : public HomeWorld {
 protected:
  void SetUp() override {
    HomeWorld::SetUp();
    // This leaves a level list from the sample pack behind; a test that calls levels() afterwards
    // replaces it, and SamplePackFillsTwoPages relies on it as it is.
    g->of_init();
    PUI::of_add_cache("pic/map/map_level_buttons");
  }

  // Runs a new map and lets it build (0.02 s after it enters).
  LayerStageMap* open() {
    engine::Scene* scene = LayerStageMap::createScene();
    run(scene);
    // When another scene is already running, as in the second round of the menu music test, the
    // new one takes over on the next frame. Without this step the map would not have entered yet
    // and its build delay would not run.
    if (running() != scene) frames(1);
    map = dynamic_cast<LayerStageMap*>(scene->getChildByName("layer_long_map_current"));
    if (map == nullptr) return nullptr;
    while (map->panel == nullptr && now() < candytest::kEpoch + 60) frames(1);
    // The zero point for waits such as 1.5 - (now() - built) - kFrame, so time a test has already
    // spent is taken off and frame rounding does not add up.
    built = now();
    return map;
  }

  // Null means that the level's button has not been made yet, since buttons appear only near the
  // view. An index outside the list throws from at().
  engine::MenuItemSprite* button(int index) const {
    return dynamic_cast<engine::MenuItemSprite*>(map->buttons.at(static_cast<size_t>(index)));
  }
  static std::string frameOf(engine::Node* image) {
    auto* sprite = dynamic_cast<engine::Sprite*>(image);
    if (sprite == nullptr || sprite->getSpriteFrame() == nullptr) return "<none>";
    return sprite->getSpriteFrame()->getName();
  }
  // A closed dialog stays in this list until it is removed from the map, which takes some time;
  // g->open_dialogs drops at once.
  std::vector<DialogSelectMagic*> startDialogs() const { return children<DialogSelectMagic>(map); }
  // Moves the view so that the band of the map seen starts at `bottom`.
  void scrollTo(float bottom) { map->scroll_view->setInnerContainerPosition(engine::Vec2(0, -bottom)); }
  // In panel units, not screen units. After scrollTo(bottom) the band seen runs from bottom to
  // bottom + viewHeight(); the inner container moves down as the view goes up, hence the minus
  // sign there.
  float viewHeight() const { return map->scroll_view->getContentSize().height; }

  // Null until open(); the scene owns the layer, and a later open() points this at the new one.
  LayerStageMap* map = nullptr;
  double built = 0;
};

TEST_F(StageMap, EnteringCountsTheVisitShowsTheCoverAndBuildsAfterTwoFrames) {
  levels(20, 3);
  const int visits = g->map_visits;
  // A message that is not empty, so that the check below proves that the map clears it.
  g->message = "from_panel_finish";
  // Built by hand instead of through open(), because the checks up to the missing panel describe
  // the layer after creation and before its scene runs.
  engine::Scene* scene = LayerStageMap::createScene();
  map = dynamic_cast<LayerStageMap*>(scene->getChildByName("layer_long_map_current"));
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(g->map_visits, visits + 1);
  EXPECT_EQ(g->message, "");
  EXPECT_EQ(g->track_manager->page, "longmap");
  EXPECT_EQ(tracked("n_event_longmap"), 1u);
  EXPECT_NE(find(map, "node_loading_help"), nullptr);
  EXPECT_EQ(map->panel, nullptr);
  run(scene);
  const double start = now();
  while (map->panel == nullptr && now() < start + 1) frames(1);
  // At 60 frames a second the delay of 0.02 s falls between frame one (0.0167) and frame two
  // (0.0333). Both lie within one frame of 0.02; a build at once or on frame three (0.05) fails.
  EXPECT_NEAR(now() - start, 0.02, kFrame + 1e-9);
  EXPECT_EQ(map->panel->getParent(), map);
  EXPECT_EQ(map->panel->getLocalZOrder(), 1);
  EXPECT_FLOAT_EQ(map->panel->getScale(), g->width_factor);
  EXPECT_EQ(map->buttons.size(), 20u);
  ASSERT_EQ(children<PanelPubInfo>(map).size(), 1u);
  EXPECT_EQ(children<PanelPubInfo>(map)[0]->getLocalZOrder(), 99);
  // The scroll view covers the visible height in panel units.
  EXPECT_FLOAT_EQ(viewHeight(), g->visible_size.height / g->width_factor);
  EXPECT_FLOAT_EQ(map->scroll_view->getContentSize().width, 1080.0f);
  EXPECT_FALSE(visible(map, "button_goto_given_level"));
  EXPECT_FALSE(enabled(map, "button_goto_given_level"));
}

// Pages of 61 places, each 19200 higher than the one before.
TEST_F(StageMap, LayoutRepeatsThePlacesPageByPage) {
  // 130 levels are two full pages of 61 and 8 more on a third, so both page borders are crossed.
  levels(130, 0);
  ASSERT_NE(open(), nullptr);
  const auto& e = g->level_list->entries;
  // The first and last places of a page and the first ones of the next, where a slip by one in the
  // division by 61 would show.
  for (int i : {0, 1, 60, 61, 62, 122, 129}) {
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(e[static_cast<size_t>(i)].mapX, e[static_cast<size_t>(i % 61)].mapX);
    // For example, index 62 is place 1 on the second page: 500 + 19200 = 19700.
    EXPECT_FLOAT_EQ(e[static_cast<size_t>(i)].mapY, placeY(i % 61) + 19200.0f * static_cast<float>(i / 61));
    EXPECT_FLOAT_EQ(map->button_y[static_cast<size_t>(i)], e[static_cast<size_t>(i)].mapY);
  }
  // The last level, index 129, is place 7 on the third page: 2300 + 38400 = 40700. The sign stands
  // 100 above it at 40800 and the content ends at 41100.
  const float top = placeY(129 - 122) + 2 * 19200.0f;
  EXPECT_FLOAT_EQ(find(map, "sp_coming_soon")->getPositionY(), top + 100);
  EXPECT_FLOAT_EQ(map->scroll_view->getInnerContainerSize().height, top + 400);
}

TEST_F(StageMap, SamplePackFillsTwoPages) {
  ASSERT_GT(g->level_list->entries.size(), 61u);
  ASSERT_NE(open(), nullptr);
  EXPECT_FLOAT_EQ(g->level_list->entries[61].mapY, placeY(0) + 19200.0f);
  EXPECT_FLOAT_EQ(g->level_list->entries[61].mapX, g->level_list->entries[0].mapX);
  EXPECT_NE(map->buttons[0], nullptr);
}

TEST_F(StageMap, ShortListKeepsTheComingSoonSignAtLeastAtElevenHundred) {
  // The top level is at 800, so the usual 100 above it would put the sign at 900; the minimum of
  // 1100 wins, and the content height follows the sign with 300 more.
  levels(3, 0);
  ASSERT_NE(open(), nullptr);
  EXPECT_FLOAT_EQ(g->level_list->entries[2].mapY, 800.0f);
  EXPECT_FLOAT_EQ(find(map, "sp_coming_soon")->getPositionY(), 1100.0f);
  // Asked for 1400; a scroll view's content is never shorter than the view.
  EXPECT_FLOAT_EQ(map->scroll_view->getInnerContainerSize().height, std::max(1400.0f, viewHeight()));
}

TEST_F(StageMap, SixtyPlacesPlaceNothing) {
  // One place fewer than the 61 of a page. The heights 1000 to 1059 are unlike those of the
  // sample, so a place taken from this file would be noticed.
  std::string places;
  for (int s = 0; s < 60; ++s) places += "{\"name\": \"p\", \"position\": [500, " + std::to_string(1000 + s) + "]},";
  // Drops the comma after the last place, which would make the JSON invalid.
  places.pop_back();
  // Has to be written before open(), since the map reads the places while it builds.
  writeAsset("csb/tamber_ui_map1/node_map_position.csb",
             "{\"node\": {\"children\": [{\"name\": \"node_level_buttons_position\", \"children\": [" + places + "]}]}}");
  levels(10, 0);
  ASSERT_NE(open(), nullptr);
  // The place in the file for index 5 would be x 500, y 1005. levels() sets no position, so the
  // entry keeps the one it had.
  EXPECT_FLOAT_EQ(g->level_list->entries[5].mapX, 100.0f);
  EXPECT_FLOAT_EQ(g->level_list->entries[5].mapY, 100.0f);
  EXPECT_FLOAT_EQ(map->button_y[5], 0.0f);
  // The sizes of the layout.
  EXPECT_FLOAT_EQ(find(map, "sp_coming_soon")->getPositionY(), 3000.0f);
  // Ten levels in the sample places would end at 2900 and give a height of 3300, so 4000 shows
  // that no size was worked out from levels.
  EXPECT_FLOAT_EQ(map->scroll_view->getInnerContainerSize().height, 4000.0f);
}

TEST_F(StageMap, ButtonPicturesByStarsBossAndLock) {
  // The boss text holds level numbers counted from 1, one a line: 2 and 6 are the indices 1 and 5
  // in the table below. Three levels are won, so index 3 is unlocked without stars and index 4 is
  // locked.
  levels(12, 3, 3, "\n2\n6\n");
  // levels() gives all won levels the same stars; changing two entries by hand covers none, one
  // and three stars in one map. One star and three stars share the same picture.
  g->level_list->entries[0].stars = 0;
  g->level_list->entries[1].stars = 1;
  ASSERT_NE(open(), nullptr);
  // A locked level shows its lock in all three states, and an open one keeps the lock as its
  // disabled picture.
  struct Case {
    int index;
    const char* normal;
    const char* selected;
    const char* disabled;
    bool enabled;
  };
  const Case cases[] = {
      {0, "m_button_star0_0.png", "m_button_star0_1.png", "m_button_lock.png", true},
      {1, "m_button_star1_0_boss.png", "m_button_star1_1_boss.png", "m_button_lock_boss.png", true},
      {2, "m_button_star1_0.png", "m_button_star1_1.png", "m_button_lock.png", true},   // 3 stars
      {3, "m_button_star0_0.png", "m_button_star0_1.png", "m_button_lock.png", true},   // unlocked, not won
      {4, "m_button_lock.png", "m_button_lock.png", "m_button_lock.png", false},
      {5, "m_button_lock_boss.png", "m_button_lock_boss.png", "m_button_lock_boss.png", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    engine::MenuItemSprite* item = button(c.index);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(frameOf(item->getNormalImage()), c.normal);
    EXPECT_EQ(frameOf(item->getSelectedImage()), c.selected);
    EXPECT_EQ(frameOf(item->getDisabledImage()), c.disabled);
    EXPECT_EQ(item->isEnabled(), c.enabled);
    EXPECT_EQ(item->getPosition(), engine::Vec2(g->level_list->entries[static_cast<size_t>(c.index)].mapX,
                                                g->level_list->entries[static_cast<size_t>(c.index)].mapY));
    // The level number on the normal and the selected picture.
    for (engine::Node* image : {item->getNormalImage(), item->getSelectedImage()}) {
      auto labels = children<engine::Label>(image);
      ASSERT_EQ(labels.size(), 1u);
      EXPECT_EQ(labels[0]->getString(), std::to_string(c.index + 1));
      EXPECT_EQ(labels[0]->getBMFontFilePath(), "number/fnt_blue.fnt");
      EXPECT_EQ(labels[0]->getPosition(), engine::Vec2(101, 138));
    }
  }
}

TEST_F(StageMap, ButtonsPopIn) {
  levels(5, 0);
  ASSERT_NE(open(), nullptr);
  engine::MenuItemSprite* item = button(1);
  ASSERT_NE(item, nullptr);
  // The pop runs from 0.1 up to 1.2 at 0.2 s, down to 0.9 at 0.3 s and settles at 1.0. The turning
  // points fall between frames, so the middle checks are loose and the end is exact.
  EXPECT_FLOAT_EQ(item->getScale(), 0.1f);
  seconds(0.2);
  EXPECT_NEAR(item->getScale(), 1.2f, 0.1f);
  seconds(0.1);
  EXPECT_NEAR(item->getScale(), 0.9f, 0.05f);
  seconds(0.2);
  EXPECT_FLOAT_EQ(item->getScale(), 1.0f);
}

TEST_F(StageMap, LazyButtonsOnlyNearTheView) {
  levels(70, 0);
  ASSERT_NE(open(), nullptr);
  const float h = viewHeight();
  // The first band: from 0 to the view height, 50 either side. (Growing the
  // inner container showed its top for a moment, so the last levels are made too.)
  for (int i = 0; i < 61; ++i) {
    const float y = map->button_y[static_cast<size_t>(i)];
    // Both borders are strict: a level exactly 50 outside the band is not made.
    EXPECT_EQ(map->buttons[static_cast<size_t>(i)] != nullptr, y > -50 && y < h + 50) << i;
  }
  // A band whose top edge + 50 is exactly level 26's y: not made; 25 is.
  scrollTo(placeY(26) - 50 - h);
  // Level 26 is at 200 + 26 * 300 = 8000 and the band's top is at 7950, so top + 50 equals its y.
  // Level 25 at 7700 is well inside.
  EXPECT_EQ(map->buttons[26], nullptr);
  EXPECT_NE(map->buttons[25], nullptr);
  // Higher up, a band whose bottom edge - 50 is exactly level 40's y.
  scrollTo(placeY(40) + 50);
  // Level 40 is at 12200 and the band starts at 12250, so bottom - 50 equals its y; level 41 at
  // 12500 is inside.
  EXPECT_EQ(map->buttons[40], nullptr);
  EXPECT_NE(map->buttons[41], nullptr);
  // Made buttons stay when the view moves on.
  EXPECT_NE(map->buttons[0], nullptr);
  // On the second page.
  scrollTo(19200.0f);
  EXPECT_NE(map->buttons[61], nullptr);
}

TEST_F(StageMap, ScrollEventsThatRefreshTheView) {
  levels(70, 0);
  ASSERT_NE(open(), nullptr);
  struct Case {
    engine::ui::ScrollView::EventType event;
    bool refreshes;
  };
  using E = engine::ui::ScrollView::EventType;
  const Case cases[] = {{E::SCROLLING, true},        {E::CONTAINER_MOVED, true}, {E::AUTOSCROLL_ENDED, true},
                        {E::SCROLLING_BEGAN, false}, {E::SCROLL_TO_TOP, false},  {E::BOUNCE_TOP, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.event));
    // Moved without telling the map.
    auto* inner = map->scroll_view->getInnerContainer();
    // Moving the container itself goes round the scroll view's own notice, so whatever happens
    // next comes from the onScroll call below. The band starts at 15100, 100 under level 50.
    inner->setPositionY(-(placeY(50) - 100));
    // Emptied in each round; otherwise the button made by an earlier event would still be there
    // and every later case would look like a refresh.
    map->buttons[50] = nullptr;  // the made one stays on the menu, forgotten
    map->onScroll(map->scroll_view, c.event);
    EXPECT_EQ(map->buttons[50] != nullptr, c.refreshes);
  }
}

TEST_F(StageMap, DraggingTheMapMakesTheButtonsItReaches) {
  levels(70, 0);
  ASSERT_NE(open(), nullptr);
  ASSERT_EQ(map->buttons[9], nullptr);
  // A real touch path, unlike scrollTo: the finger goes down the screen, the content follows it
  // and higher levels come into view. The frames after it let the scrolling run on after the
  // release.
  engine::test::drag(engine::Vec2(360, 1000), engine::Vec2(360, 200), 8);
  frames(30);
  EXPECT_NE(map->buttons[9], nullptr);
}

TEST_F(StageMap, MarkerOnTheNextLevelCentredInTheView) {
  levels(70, 20);
  ASSERT_NE(open(), nullptr);
  ASSERT_NE(map->marker, nullptr);
  // With 20 levels won, index 20 is the first one still to win. It lies at y 6200, so the marker
  // stands at 6270 and the view's bottom edge at 6200 minus half the view.
  const LevelEntry& e = g->level_list->entries[20];
  EXPECT_EQ(map->marker->getPosition(), engine::Vec2(e.mapX - 2, e.mapY + 70));
  // Anchored at the middle of its foot, so the foot stays on the level while the marker pulses.
  EXPECT_EQ(map->marker->getAnchorPoint(), engine::Vec2(0.5f, 0));
  EXPECT_EQ(map->marker->getParent(), map->marker_menu);
  EXPECT_EQ(map->marker->getLocalZOrder(), 10);
  EXPECT_EQ(frameOf(dynamic_cast<engine::MenuItemSprite*>(map->marker)->getNormalImage()), "stage_map_current.png");
  EXPECT_NE(map->buttons[19], nullptr);
  EXPECT_NE(map->buttons[20], nullptr);
  EXPECT_FALSE(map->busy);
  EXPECT_FLOAT_EQ(map->scroll_view->getInnerContainerPosition().y, viewHeight() / 2 - e.mapY);
  // It pulses: 0.9 after 1.5 s, back to 1.0 half a second later.
  seconds(1.5);
  EXPECT_NEAR(map->marker->getScale(), 0.9f, 0.01f);
  seconds(0.5);
  EXPECT_NEAR(map->marker->getScale(), 1.0f, 0.01f);
}

TEST_F(StageMap, MarkerNearTheBottomStaysInsideTheMap) {
  levels(70, 0);
  ASSERT_NE(open(), nullptr);
  // Centring level 1 at y 200 would need a positive container position, for example 960 - 200 =
  // 760 in a view 1920 high, and would show space under the map; the position is held at 0.
  EXPECT_FLOAT_EQ(map->scroll_view->getInnerContainerPosition().y, 0.0f);
  EXPECT_FLOAT_EQ(map->scroll_view->getInnerContainerPosition().x, 0.0f);
}

// A new unlock: the marker waits 1.5 s on the level before, walks 1.0 s,
// the new level opens, and taps work again 0.6 s later (3.1 s in all).
TEST_F(StageMap, MarkerWalkToANewLevelIgnoresTapsWhileItRuns) {
  levels(70, 5);
  // Set after levels(), which makes a new list and would lose the flag.
  g->level_list->newUnlock = true;
  ASSERT_NE(open(), nullptr);
  const LevelEntry& from = g->level_list->entries[4];
  const LevelEntry& to = g->level_list->entries[5];
  // The map takes the flag down when it starts the walk, so the same unlock is not walked again on
  // the next visit.
  EXPECT_FALSE(g->level_list->newUnlock);
  EXPECT_TRUE(map->busy);
  EXPECT_EQ(map->current_index, 5);
  EXPECT_EQ(map->previous_index, 4);
  EXPECT_EQ(map->marker->getPosition(), engine::Vec2(from.mapX - 2, from.mapY + 70));
  // The entry is unlocked already, but its button stays disabled until the marker arrives.
  EXPECT_FALSE(button(5)->isEnabled());

  // A tap on the new level or the marker does nothing while it runs.
  ASSERT_TRUE(engine::test::tapNode(button(5)));
  ASSERT_TRUE(engine::test::tapNode(map->marker));
  // Called directly as well, because the disabled button would stop a tap by itself; this reaches
  // the busy check in the handler.
  map->on_button(5);
  EXPECT_TRUE(startDialogs().empty());
  EXPECT_EQ(g->open_dialogs, 0);

  seconds(1.5 - (now() - built) - kFrame);
  EXPECT_EQ(map->marker->getPosition(), engine::Vec2(from.mapX - 2, from.mapY + 70));
  // From one frame before the start of the walk to one frame after its end, about 2.5 s after the
  // build.
  seconds(1.0 + 2 * kFrame);
  EXPECT_NEAR(map->marker->getPositionX(), to.mapX - 2, 0.01f);
  EXPECT_NEAR(map->marker->getPositionY(), to.mapY + 70, 0.01f);
  EXPECT_TRUE(button(5)->isEnabled());
  EXPECT_TRUE(map->busy);
  // Stops two frames short of 3.1 s; the three frames further down then end one frame past it, so
  // the moment when taps return is pinned from both sides.
  seconds(3.1 - (now() - built) - 2 * kFrame);
  EXPECT_TRUE(map->busy);
  map->on_button(5);
  EXPECT_TRUE(startDialogs().empty());
  seconds(3 * kFrame);
  EXPECT_FALSE(map->busy);
  map->on_button(5);
  EXPECT_EQ(startDialogs().size(), 1u);
}

TEST_F(StageMap, NewUnlockOnTheFirstLevelDoesNotWalk) {
  levels(70, 0);
  g->level_list->newUnlock = true;
  ASSERT_NE(open(), nullptr);
  EXPECT_FALSE(map->busy);
  // There is no level before the first to walk from, so the flag is not used up and the button is
  // open from the start.
  EXPECT_TRUE(g->level_list->newUnlock);
  EXPECT_TRUE(button(0)->isEnabled());
}

TEST_F(StageMap, MarkerLevelOutsideTheListMakesNoMarker) {
  levels(5, 0);
  // The list object stays but is empty, so the marker's level 0 is out of range, and so are both
  // indices passed to of_init_buttons_single below.
  g->level_list->entries.clear();
  ASSERT_NE(open(), nullptr);
  EXPECT_EQ(map->marker, nullptr);
  EXPECT_FALSE(map->busy);
  map->of_init_buttons_single(-1);
  map->of_init_buttons_single(0);
  EXPECT_TRUE(children<engine::MenuItem>(map->button_menu).empty());
}

// Gift marks on the levels of unclaimed gift tiers, one per level.
TEST_F(StageMap, GiftMarksOnUnclaimedGiftTiers) {
  // The four succ_box lines are tiers for the levels 2, 3, 3 and 4. The file has to exist before
  // of_load_all reads it.
  writeAsset("screen/guanqia_config/achievement",
             "[star]3,coin_little,50[star][succ_box]2::coin_little,50::\n3::hammer,1::\n3::bomb,1::\n4::same,1::[succ_box]");
  levels(10, 1);
  g->achieve_task->of_load_all(2);
  // The tier of level 4 is claimed already.
  g->achieve_task->list_succ_box[3]->claimed = true;
  g->achieve_task->of_save();
  ASSERT_NE(open(), nullptr);
  // Takes a level number from 1, not an index, and counts gift sprites that stand exactly on that
  // level's place.
  auto gifts = [&](int level) {
    size_t n = 0;
    const LevelEntry& e = g->level_list->entries[static_cast<size_t>(level - 1)];
    for (engine::Sprite* s : children<engine::Sprite>(map->buttons_node))
      if (frameOf(s) == "m_button_gift.png" && s->getPosition() == engine::Vec2(e.mapX, e.mapY)) ++n;
    return n;
  };
  EXPECT_EQ(gifts(2), 1u);
  // Level 3 is still locked here, since one win unlocks no further than level 2; a locked level
  // carries its mark too.
  EXPECT_EQ(gifts(3), 1u);  // two tiers, one mark
  EXPECT_EQ(gifts(4), 0u);
  EXPECT_EQ(gifts(1), 0u);
  // A button made again keeps one mark.
  map->of_init_buttons_single(2);
  EXPECT_EQ(gifts(3), 1u);
}

// Six background nodes follow the view page by page.
TEST_F(StageMap, BackgroundPagesFollowTheView) {
  // Three pages are needed so that the view can cross from the second into the third.
  levels(130, 0);
  ASSERT_NE(open(), nullptr);
  auto y = [&](const char* name) { return find(map, name)->getPositionY(); };
  const float h = viewHeight();
  EXPECT_FLOAT_EQ(y("node_effect_repeat0"), 0.0f);
  EXPECT_FLOAT_EQ(y("node_effect_repeat1"), 19200.0f);
  // Straddling the top of the first page: the base is the first page's own.
  scrollTo(19200.0f - h / 2);
  EXPECT_FLOAT_EQ(y("node_effect_repeat0"), 0.0f);
  // Inside the second page: nothing moves.
  scrollTo(30000.0f);
  // The band at 30000 lies within 19200 to 38400, which the second node of each pair already
  // covers.
  EXPECT_FLOAT_EQ(y("node_effect_repeat0"), 0.0f);
  // Crossing from the second page into the third.
  scrollTo(2 * 19200.0f - h / 2);
  for (const char* name : {"node_effect_repeat0", "node_effect_repeat_top0", "node_back_circle0"})
    EXPECT_FLOAT_EQ(y(name), 19200.0f) << name;
  for (const char* name : {"node_effect_repeat1", "node_effect_repeat_top1", "node_back_circle1"})
    EXPECT_FLOAT_EQ(y(name), 2 * 19200.0f) << name;
  // Back down into the first page.
  scrollTo(1000.0f);
  // The pairs stood on the second and third pages, where neither covers the band at 1000, so both
  // go down one page.
  EXPECT_FLOAT_EQ(y("node_effect_repeat0"), 0.0f);
  EXPECT_FLOAT_EQ(y("node_effect_repeat1"), 19200.0f);
}

TEST_F(StageMap, MusicAndSoundSwitchesAndTheirFiles) {
  levels(5, 0);
  // Set before open(), because the map picks the visible button of each pair while it builds:
  // number 1 for on, number 2 for off.
  g->music_on = g->sound_on = true;
  ASSERT_NE(open(), nullptr);
  EXPECT_TRUE(visible(map, "button_music1"));
  EXPECT_FALSE(visible(map, "button_music2"));
  EXPECT_TRUE(visible(map, "button_sound1"));
  EXPECT_FALSE(visible(map, "button_sound2"));
  engine::Audio* audio = engine::Audio::getInstance();
  const char* click = "ttllxx_sfx/sound_button_clicked.mp3";

  ASSERT_TRUE(tap(map, "button_music1"));
  EXPECT_FALSE(g->music_on);
  EXPECT_EQ(readFile("ib_music"), "false");
  EXPECT_FALSE(audio->isBackgroundMusicPlaying());
  EXPECT_FALSE(visible(map, "button_music1"));
  EXPECT_TRUE(visible(map, "button_music2"));
  // The click follows the sound switch alone, so it is heard although music has just gone off.
  EXPECT_EQ(audio->countCalls("playEffect", click), 1u);

  seconds(0.1);
  ASSERT_TRUE(tap(map, "button_music2"));
  EXPECT_TRUE(g->music_on);
  EXPECT_EQ(readFile("ib_music"), "true");
  EXPECT_EQ(audio->getBackgroundMusic(), "ttllxx_sfx/music_menu.mp3");
  EXPECT_TRUE(audio->isBackgroundMusicPlaying());

  // Sound off: the click is not heard; back on it is.
  seconds(0.1);
  // Earlier taps have clicked already, so the checks compare with this count. The switch changes
  // before the click is played: turning sound off is silent, turning it on is heard.
  const size_t clicks = audio->countCalls("playEffect", click);
  ASSERT_TRUE(tap(map, "button_sound1"));
  EXPECT_FALSE(g->sound_on);
  EXPECT_EQ(readFile("ib_sound"), "false");
  EXPECT_EQ(audio->countCalls("playEffect", click), clicks);
  EXPECT_TRUE(visible(map, "button_sound2"));
  seconds(0.1);
  ASSERT_TRUE(tap(map, "button_sound2"));
  EXPECT_TRUE(g->sound_on);
  EXPECT_EQ(readFile("ib_sound"), "true");
  EXPECT_EQ(audio->countCalls("playEffect", click), clicks + 1);
  EXPECT_TRUE(visible(map, "button_sound1"));
}

TEST_F(StageMap, SwitchPairsFollowTheSwitchesOnEntering) {
  levels(5, 0);
  g->music_on = false;
  g->sound_on = true;
  ASSERT_NE(open(), nullptr);
  EXPECT_FALSE(visible(map, "button_music1"));
  EXPECT_TRUE(visible(map, "button_music2"));
  EXPECT_TRUE(visible(map, "button_sound1"));
  // Past the 0.1 s after which the menu music would start.
  seconds(0.2);
  EXPECT_TRUE(audio("playBackgroundMusic").empty());
}

TEST_F(StageMap, SettingPanelOpensAndCloses) {
  levels(5, 0);
  ASSERT_NE(open(), nullptr);
  engine::Node* panel = find(map, "node_panel_setting");
  ASSERT_TRUE(tap(map, "button_setting"));
  EXPECT_TRUE(map->setting_open);
  engine::Timeline* t = engine::Timeline::getTimeline(panel);
  ASSERT_NE(t, nullptr);
  // One timeline holds both movements: frames 0 to 15 open the panel and frames 30 to 45 close it.
  EXPECT_EQ(t->getStartFrame(), 0);
  EXPECT_EQ(t->getEndFrame(), 15);
  seconds(0.5);
  ASSERT_TRUE(tap(map, "button_setting"));
  EXPECT_FALSE(map->setting_open);
  t = engine::Timeline::getTimeline(panel);
  EXPECT_EQ(t->getStartFrame(), 30);
  EXPECT_EQ(t->getEndFrame(), 45);
}

TEST_F(StageMap, MenuMusicAfterATenthAndTheSaleCheckASecondLater) {
  // The number goes to levels() as the count of levels won: 9 unlocks up to index 9 and 10 up to
  // index 10. The offer comes with the second alone.
  for (int unlocked : {9, 10}) {
    SCOPED_TRACE(unlocked);
    // The offer count and the recorded audio calls outlive a map, so both are reset for the second
    // round.
    g->sale_offers = 0;
    engine::Audio::getInstance()->clearCalls();
    levels(20, unlocked);
    g->music_on = true;
    ASSERT_NE(open(), nullptr);
    seconds(0.1 - (now() - built) - kFrame);
    EXPECT_TRUE(audio("playBackgroundMusic").empty());
    seconds(2 * kFrame);
    ASSERT_EQ(audio("playBackgroundMusic").size(), 1u);
    EXPECT_TRUE(audio("playBackgroundMusic")[0].loop);
    // The sale check comes 1.1 s after the build, a second after the music. This stops a frame
    // short of it, and the next step ends two frames past it.
    seconds(1.1 - (now() - built) - kFrame);
    EXPECT_TRUE(children<DialogBuyCoins>(map).empty());
    seconds(3 * kFrame);
    EXPECT_EQ(children<DialogBuyCoins>(map).size(), unlocked >= 10 ? 1u : 0u);
  }
}

TEST_F(StageMap, LevelTapStartsTheLevelAndOpensTheStartDialog) {
  levels(20, 3);
  ASSERT_NE(open(), nullptr);
  seconds(0.2);
  ASSERT_TRUE(engine::test::tapNode(button(2)));
  // Button indices count from 0 and game_level from 1.
  EXPECT_EQ(g->game_level, 3);
  ASSERT_EQ(startDialogs().size(), 1u);
  // Above the information bar, which has 99.
  EXPECT_EQ(startDialogs()[0]->getLocalZOrder(), 999);
  // The map is the listener, so the dialog's result comes back through doDialogAction, which other
  // tests call directly.
  EXPECT_EQ(startDialogs()[0]->listener, map);
  EXPECT_EQ(engine::Audio::getInstance()->countCalls("playEffect", "ttllxx_sfx/sound_button_clicked.mp3"), 1u);
  // Locked levels take no tap.
  ASSERT_TRUE(engine::test::tapNode(button(5)));
  EXPECT_EQ(g->game_level, 3);
}

TEST_F(StageMap, LevelThatCannotStartOpensNoDialog) {
  levels(20, 3);
  // The entry stays unlocked, so the tap is accepted and the start fails at the missing file.
  g->level_list->entries[2].fileName = "screen/guanqia_001/missing.level";
  ASSERT_NE(open(), nullptr);
  map->on_button(2);
  EXPECT_TRUE(startDialogs().empty());
  EXPECT_EQ(g->level_map, nullptr);
  EXPECT_TRUE(engine::logcapture::contains("level index 2 did not start"));
}

TEST_F(StageMap, StartDialogPlayOpensThePlayScreenAndCancelStays) {
  levels(20, 3);
  ASSERT_NE(open(), nullptr);
  seconds(0.5);
  map->on_button(1);
  ASSERT_EQ(startDialogs().size(), 1u);
  DialogSelectMagic* dialog = startDialogs()[0];
  map->doDialogAction(dialog, DialogAction::cancel_start);
  // Gives the cancelled dialog time to leave the map; the second on_button below expects exactly
  // one dialog again.
  seconds(3.0);
  EXPECT_TRUE(startDialogs().empty());
  EXPECT_EQ(layerOf<LayerStageMap>(running()), map);
  // Other results do nothing.
  map->doDialogAction(nullptr, DialogAction::coin_shop_closed);
  EXPECT_EQ(engine::Director::getInstance()->getNextScene(), nullptr);

  map->on_button(1);
  ASSERT_EQ(startDialogs().size(), 1u);
  map->doDialogAction(startDialogs()[0], DialogAction::start_level);
  // The play scene is prepared within the call and becomes the running one on the next frame, so
  // the game layer is looked up after that frame.
  ASSERT_NE(engine::Director::getInstance()->getNextScene(), nullptr);
  frames(1);
  auto* game = layerOf<LayerGame>(running());
  ASSERT_NE(game, nullptr);
  // The play screen took the map's word and skips its own start dialogs.
  EXPECT_EQ(game->notFromMap, 0);
  EXPECT_EQ(g->message, "");
}

TEST_F(StageMap, BackKeyOnlyWithNoDialogOpen) {
  levels(20, 3);
  ASSERT_NE(open(), nullptr);
  // Codes 6 and 7 both ask the host to exit, and 35 does not. The host only records the call, so
  // the same map goes on and the count adds up through the test.
  engine::test::sendKey(35);
  EXPECT_EQ(calls("of_exit"), 0u);
  engine::test::sendKey(6);
  EXPECT_EQ(calls("of_exit"), 1u);
  engine::test::sendKey(7);
  EXPECT_EQ(calls("of_exit"), 2u);
  map->on_button(1);
  ASSERT_GT(g->open_dialogs, 0);
  engine::test::sendKey(6);
  EXPECT_EQ(calls("of_exit"), 2u);
  // The information bar is not a counted dialog.
  map->doDialogAction(startDialogs()[0], DialogAction::cancel_start);
  // The count drops within the cancel call, so the back key works again without waiting for the
  // dialog to disappear.
  EXPECT_EQ(g->open_dialogs, 0);
  engine::test::sendKey(6);
  EXPECT_EQ(calls("of_exit"), 3u);
}

}  // namespace
}  // namespace hometest
