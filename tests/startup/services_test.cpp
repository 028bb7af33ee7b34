// The manager's services against the stand-in host: ad gates and calls,
// event counters, language nodes, the server progress, the loading tip, the
// texture purge, the holiday of the day and the first start's record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StartupWorld.h"
#include "base/PF.h"
#include "base/PUI.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/TestHooks.h"
#include "manager/PlayerData.h"
#include "manager/VideoState.h"

namespace startuptest {
namespace {

namespace host = candytest::host;

using Services = StartupWorld;

// The function names of the analytics function events sent so far, in order.
std::vector<std::string> functionEvents() {
  // Each tracked call carries one text of CRLF-ended fields in its first argument. The name runs
  // from just after the tag to the next CRLF, or to the end of the text if none follows. Calls
  // with no argument or no tag are skipped, so other kinds of event never enter the counts that
  // the tests compare.
  std::vector<std::string> names;
  for (const auto& call : host::callsOf("of_satcic_quenby_track")) {
    if (call.args.empty()) continue;
    const std::string& text = call.args[0];
    const std::string tag = "u_function=";
    const size_t at = text.find(tag);
    if (at == std::string::npos) continue;
    const size_t end = text.find("\r\n", at);
    names.push_back(text.substr(at + tag.size(), end == std::string::npos ? std::string::npos : end - at - tag.size()));
  }
  return names;
}

// Two rules are checked apart. The place n_video_finish_ad_play is refused at level 4 without a
// question to the host and asked about at 5, while n_video_spin is asked about at level 1 already.
// After that, only the host's answer decides.
TEST_F(Services, VideoGate) {
  host::setLong("of_vedio_can_play", 1);
  struct Case {
    int64_t level;
    const char* place;
    bool asks;
  };
  const Case cases[] = {{4, "n_video_finish_ad_play", false},
                        {5, "n_video_finish_ad_play", true},
                        {1, "n_video_spin", true}};
  for (const Case& c : cases) {
    // The count below is per case, so the calls of the case before must go; the host's answer is
    // then set again.
    host::reset();
    host::setLong("of_vedio_can_play", 1);
    g->game_level = c.level;
    EXPECT_EQ(g->of_video_can_play(c.place), c.asks) << c.place << " at " << c.level;
    EXPECT_EQ(host::callsOf("of_vedio_can_play").size(), c.asks ? 1u : 0u);
  }
  EXPECT_TRUE(engine::logcapture::contains("maxadlog call func CandyManager::of_video_can_play(n_video_spin). game_level=1"));
  // n_video_spin got a yes from the same manager just above, so these refusals come from the host:
  // an answer of 2 is not a yes, and neither is a missing method.
  host::setLong("of_vedio_can_play", 2);
  EXPECT_FALSE(g->of_video_can_play("n_video_spin"));
  host::setMissing("of_vedio_can_play");
  EXPECT_FALSE(g->of_video_can_play("n_video_spin"));
}

// The host says yes to all four cases, so level and money spent make the difference: 9 is too low
// even with nothing spent, and at 10 a spend of 0.09 still shows the ad while 0.99 stops it. The
// exact limit between those two sums is not pinned here.
TEST_F(Services, InterstitialGate) {
  host::setLong("java_func_of_inter_can_play", 1);
  struct Case {
    int64_t level;
    float spent;
    bool shown;
  };
  const Case cases[] = {{9, 0, false}, {10, 0.09f, true}, {10, 0.99f, false}, {30, 0, true}};
  for (const Case& c : cases) {
    g->game_level = c.level;
    g->player->total_spent = c.spent;
    EXPECT_EQ(g->of_inter_can_play("page_succ"), c.shown) << c.level << ", " << c.spent;
  }
  host::reset();
  host::setLong("java_func_of_inter_can_play", 1);
  g->game_level = 12;
  g->player->total_spent = 0;
  // Playing goes through the gate again: level 12, nothing spent and a host that says 1 let it
  // pass. The calls are not reset before the second try, so a count that stays at 1 means the
  // refused try sent nothing.
  g->of_inter_play("page_fail");
  EXPECT_EQ(host::callsOf("of_ad_interval_pub").size(), 1u);
  host::setLong("java_func_of_inter_can_play", 0);
  g->of_inter_play("page_fail");
  EXPECT_EQ(host::callsOf("of_ad_interval_pub").size(), 1u);
}

TEST_F(Services, VideoPlayRecordsTheRequest) {
  g->game_level = 7;
  g->of_video_play("n_video_spin");
  // The order is part of the check: the place's own name, then the name shared by the video
  // requests, then the counted event with its new count as suffix. The first two go out without a
  // count.
  EXPECT_EQ(functionEvents(), (std::vector<std::string>{"n_video_spin", "n_video_all", "n_video_time_1"}));
  auto plays = host::callsOf("of_vedio_play");
  ASSERT_EQ(plays.size(), 1u);
  ASSERT_EQ(plays[0].args.size(), 2u);
  EXPECT_EQ(plays[0].args[0], "n_video_spin");
  EXPECT_EQ(plays[0].args[1], "7");
  EXPECT_EQ(g->player->video_state, VideoState::requested);
  // This holds only because the test clock stands still between the request and the check.
  EXPECT_DOUBLE_EQ(g->player->video_time, engine::now());
  // Two files count the requests: one named after the event, as in the counter test below, and one
  // with a fixed name. Both must rise with each request.
  EXPECT_EQ(readFile("_qqq_rrr_wwww_zzz_1211n_video_time"), "1");
  EXPECT_EQ(readFile("_qqq_rrr_wwww_zzz_1205"), "1");
  g->of_video_play("n_video_spin");
  EXPECT_EQ(readFile("_qqq_rrr_wwww_zzz_1211n_video_time"), "2");
  EXPECT_EQ(readFile("_qqq_rrr_wwww_zzz_1205"), "2");
}

// Text that is empty, negative or not a number counts as 0, so the next count is 1. At the largest
// 64-bit value the count stays where it is instead of wrapping to a negative number, which the
// next read would take as 0.
TEST_F(Services, EventCounters) {
  struct Case {
    const char* stored;
    const char* written;
  };
  const Case cases[] = {{"", "1"},
                        {"-3", "1"},
                        {"4", "5"},
                        {"abc", "1"},
                        {"9223372036854775807", "9223372036854775807"}};
  for (const Case& c : cases) {
    // Drops the event of the case before; without it the check for exactly one sent event would
    // fail from the second case on.
    host::reset();
    writeFile("_qqq_rrr_wwww_zzz_1211n_open_shop", c.stored);
    g->of_adjust_event_time("n_open_shop");
    EXPECT_EQ(readFile("_qqq_rrr_wwww_zzz_1211n_open_shop"), c.written) << "\"" << c.stored << "\"";
    // The event carries the new count after the name.
    const std::vector<std::string> sent = functionEvents();
    ASSERT_EQ(sent.size(), 1u) << "\"" << c.stored << "\"";
    EXPECT_EQ(sent[0], std::string("n_open_shop_") + c.written);
  }
}

TEST_F(Services, LanguageNodes) {
  engine::Node* root = engine::Node::create();
  root->setName("root_en");
  auto add = [](engine::Node* parent, const std::string& name) {
    engine::Node* n = engine::Node::create();
    n->setName(name);
    parent->addChild(n);
    return n;
  };
  engine::Node* en = add(root, "title_en");
  engine::Node* zh = add(root, "title_zh");
  engine::Node* bare = add(root, "_en");
  engine::Node* other = add(root, "title");
  // Sits two levels below title_en, which is hidden under zh. Its own flag must still change, so
  // the walk may not stop at a hidden node.
  engine::Node* deep = add(add(en, "group"), "label_zh");
  // Both flags are set against what a careless match would give: under zh a node named just "_en"
  // would be hidden if the bare suffix counted, and "title" would be shown if names without a
  // suffix were touched.
  bare->setVisible(true);
  other->setVisible(false);

  g->language = "zh";
  g->of_set_ui_by_country(root);
  // The node passed in is judged by its own name too, not just its children.
  EXPECT_FALSE(root->isVisible());
  EXPECT_FALSE(en->isVisible());
  EXPECT_TRUE(zh->isVisible());
  EXPECT_TRUE(deep->isVisible());
  EXPECT_TRUE(bare->isVisible());
  EXPECT_FALSE(other->isVisible());

  g->language = "en";
  g->of_set_ui_by_country(root);
  EXPECT_TRUE(en->isVisible());
  EXPECT_FALSE(zh->isVisible());
  EXPECT_FALSE(deep->isVisible());
  // A null root must simply return; the test passes if nothing crashes.
  g->of_set_ui_by_country(nullptr);
}

// The number stands between two equal tags. An empty answer and a missing host method both read as
// 0, the same as no progress.
TEST_F(Services, ServerProgress) {
  host::setServerProgress("[level]42[level]");
  EXPECT_EQ(g->of_server_get_level_progress(), 42);
  host::setServerProgress("");
  EXPECT_EQ(g->of_server_get_level_progress(), 0);
  host::setMissing("of_server_get_mainlevel_progress");
  EXPECT_EQ(g->of_server_get_level_progress(), 0);
}

TEST_F(Services, ServerProgressSavedOnlyForward) {
  g->of_load_level_list("001");
  // Indexes 0 to 10 are levels 1 to 11, and being unlocked with a score above 0 is what makes them
  // passed here.
  for (int i = 0; i <= 10; ++i) {
    g->level_list->entries[static_cast<size_t>(i)].unlocked = true;
    g->level_list->entries[static_cast<size_t>(i)].bestScore = 10;
  }
  // A save needs a server number below the next level: 11 < 12 saves, 12 does not, and an empty
  // answer reads as 0 and saves. The "ab" case would pass on its number, 5 < 12, so its refusal
  // comes from the two-letter user id.
  struct Case {
    const char* server;
    const char* user;
    bool saved;
  };
  // Level 11 passed: the next level to play is 12.
  const Case cases[] = {{"[level]11[level]", "abc", true},
                        {"[level]12[level]", "abc", false},
                        {"[level]5[level]", "ab", false},
                        {"", "user-1", true}};
  for (const Case& c : cases) {
    host::reset();
    host::setServerProgress(c.server);
    host::setUserId(c.user);
    g->of_server_save_level_progress();
    auto saves = host::callsOf("of_server_save_mainlevel_progress");
    ASSERT_EQ(saves.size(), c.saved ? 1u : 0u) << c.server << " " << c.user;
    if (c.saved) {
      // What is sent is the next level to play from the local list, whatever the server held
      // before.
      EXPECT_EQ(PF::key(saves[0].args.at(0), "level"), "12");
    }
  }
  // Another model keeps no server progress.
  host::reset();
  host::setUserId("abc");
  // The user id is one that got a save through above, so the model is what stops this one.
  g->model = "002";
  g->of_server_save_level_progress();
  EXPECT_TRUE(host::callsOf("of_server_save_mainlevel_progress").empty());
}

TEST_F(Services, LoadingTip) {
  engine::Scene* scene = runEmptyScene();
  g->visible_size = engine::Size(720, 1280);
  g->ui_scale = 0.5f;
  g->sound_on = true;
  engine::Node* node = g->of_play_loading_layer(scene, 1);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->getParent(), scene);
  EXPECT_EQ(node->getLocalZOrder(), 2000);
  EXPECT_FLOAT_EQ(node->getScale(), 0.5f);
  // The cover is centred: half of 720 and half of 1280.
  EXPECT_FLOAT_EQ(node->getPositionX(), 360);
  EXPECT_FLOAT_EQ(node->getPositionY(), 640);
  const std::string tip = g->loading_tip;
  // Which of the three tips is picked is left open, so the test reads the name back and expects
  // that sprite alone to be visible.
  ASSERT_EQ(tip.rfind("sp_loading_help", 0), 0u);
  for (int i = 0; i < 3; ++i) {
    const std::string name = "sp_loading_help" + std::to_string(i);
    engine::Node* sprite = PUI::of_find_by_name(node, name);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->isVisible(), name == tip);
  }
  EXPECT_EQ(engine::Audio::getInstance()->calls().back().file, "ttllxx_sfx/sound_ui_leaf_open.mp3");

  // Opening keeps the tip that closed the cover.
  engine::Node* opening = g->of_play_loading_layer(scene, 2);
  ASSERT_NE(opening, nullptr);
  EXPECT_EQ(g->loading_tip, tip);

  // Both covers leave after 5 s.
  opening->retain();
  // 4.9 s falls just short of the 5 s and the further 0.2 s passes it. The empty scene then shows
  // that the closing cover went as well.
  engine::test::advance(4.9);
  EXPECT_EQ(opening->getParent(), scene);
  engine::test::advance(0.2);
  EXPECT_EQ(opening->getParent(), nullptr);
  EXPECT_EQ(scene->getChildrenCount(), 0u);
  opening->release();
}

// The purge also empties the scene it is given, so callers lose the children they had there. A
// null scene is accepted.
TEST_F(Services, TexturePurge) {
  engine::Scene* scene = runEmptyScene();
  scene->addChild(engine::Node::create());
  scene->addChild(engine::Node::create());
  g->of_remove_all_unsed_texture2d(scene);
  EXPECT_EQ(scene->getChildrenCount(), 0u);
  g->of_remove_all_unsed_texture2d(nullptr);
}

// The day is a number such as 20261225 for 25 December 2026. The cases sit on edges: 28 February
// still has a type and 29 February has none, 11 November differs from the day before, and 11 March
// falls in a gap between two types.
TEST_F(Services, HolidayOfTheDay) {
  struct Case {
    int64_t day;
    int32_t type;
  };
  const Case cases[] = {{20261225, 1}, {20240229, 0}, {20260331, 8}, {20261111, 2}, {20261110, 4},
                        {20260201, 5}, {20260228, 5}, {20260305, 6}, {20260315, 7}, {20260401, 8},
                        {20260410, 10}, {20260510, 9}, {20260101, 0}, {20260311, 0}};
  for (const Case& c : cases) {
    host::setLong("of_get_today_number", c.day);
    EXPECT_EQ(g->of_get_holiday_type(), c.type) << c.day;
  }
  host::setMissing("of_get_today_number");
  EXPECT_EQ(g->of_get_holiday_type(), 0);
  // A tiny screen never asks the host.
  host::reset();
  // This day gave type 1 above, so the 0 comes from the 240 x 320 view. The empty call list shows
  // that the size is checked before the host is asked.
  host::setLong("of_get_today_number", 20261225);
  engine::Director::getInstance()->setOpenGLView(engine::GLView::createWithRect("tiny", engine::Rect(0, 0, 240, 320)));
  EXPECT_EQ(g->of_get_holiday_type(), 0);
  EXPECT_TRUE(host::callsOf("of_get_today_number").empty());
}

TEST_F(Services, FirstStartRecordedOnce) {
  g->of_pub_cal_date_used(0);
  const std::string first = readFile("_qqq_rrr_wwww_zzz_1113");
  EXPECT_EQ(PF::key(first, "_xxxx_mmm_pppp_kkk_1151"), std::to_string(static_cast<int64_t>(candytest::kEpoch)));
  // With the clock 10 s further on, a record written afresh would hold another time and fail the
  // comparison.
  engine::test::advance(10);
  g->of_pub_cal_date_used(0);
  EXPECT_EQ(readFile("_qqq_rrr_wwww_zzz_1113"), first);
  // A text too short to be the record is replaced.
  writeFile("_qqq_rrr_wwww_zzz_1113", "0123456789");
  g->of_pub_cal_date_used(0);
  EXPECT_NE(readFile("_qqq_rrr_wwww_zzz_1113"), "0123456789");
}

}  // namespace
}  // namespace startuptest
