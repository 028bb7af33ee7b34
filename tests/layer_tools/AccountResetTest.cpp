// The account page as the home page's account tool opens it: the account and
// server level on display, the bind of a typed id, progress recovery, close.
#include <gtest/gtest.h>

#include "ToolsWorld.h"
#include "dialog/DialogAccountReset.h"
#include "engine/Log.h"

namespace toolstest {
namespace {

// Runs the account page against a scripted host: a test sets the user id and server level, opens
// the page on the scene, types or taps, then reads labels, recorded host calls, saved levels and
// log lines. The helpers need an order. open() sets the dialog pointer that type() and the taps
// work on, and progress() edits g->level_list, which opening the page loads again. The dialog
// pointer owns nothing, so a test that looks at the page after closing it must retain it first.
class AccountReset : public ToolsWorld {
 protected:
  // Opens the page on the running scene and waits out its opening.
  DialogAccountReset* open() {
    dialog = DialogAccountReset::make(scene, 999, nullptr);
    // Later waits add to this 1.1 s, so changing it shifts the timing checks that sit just before
    // and just after a limit.
    seconds(1.1);
    return dialog;
  }
  void serverLevel(int64_t level) { host::setServerProgress(PF::create_key("level", level)); }
  void type(const std::string& id) {
    auto* field = dynamic_cast<engine::ui::TextField*>(find(dialog, "textfield_new_account"));
    // A fatal assertion leaves this helper alone: the calling test is marked failed but goes on
    // with nothing typed.
    ASSERT_NE(field, nullptr);
    field->setString(id);
  }
  std::vector<std::string> sentIds() const {
    std::vector<std::string> out;
    // Argument 0 is the id. at() throws on a call recorded without arguments instead of reading
    // past the end.
    for (const candytest::HostCall& call : host::callsOf("of_server_bind_new_userid")) out.push_back(call.args.at(0));
    return out;
  }
  // Levels 1 to `unlocked` unlocked; the first `won` of them with 2 stars.
  static void progress(int unlocked, int won) {
    // The index counts from 0: progress(10, 4) unlocks entries 0 to 9 and gives entries 0 to 3 two
    // stars, leaving 4 to 9 open but not won.
    for (size_t i = 0; i < g->level_list->entries.size(); ++i) {
      LevelEntry& e = g->level_list->entries[i];
      e.unlocked = static_cast<int>(i) < unlocked;
      e.stars = static_cast<int>(i) < won ? 2 : 0;
      e.bestScore = static_cast<int>(i) < won ? 5000 : 0;
    }
    g->level_list->of_save();
  }

  DialogAccountReset* dialog = nullptr;
};

TEST_F(AccountReset, ShowsTheHostAccountAndServerLevelEveryThreeSeconds) {
  host::setUserId("player-7");
  serverLevel(30);
  ASSERT_NE(open(), nullptr);
  EXPECT_EQ(dialog->getParent(), scene);
  EXPECT_EQ(dialog->getLocalZOrder(), 999);
  EXPECT_EQ(dialog->listener, nullptr);
  EXPECT_EQ(text(dialog, "textfiled_current_account"), "player-7");
  EXPECT_EQ(text(dialog, "label_server_level"), "30");

  host::setUserId("player-8");
  serverLevel(31);
  seconds(1.8);  // 2.9 s after opening: not yet
  EXPECT_EQ(text(dialog, "textfiled_current_account"), "player-7");
  // Now 3.1 s after opening, so the 3 s refresh has passed and both labels must have changed.
  seconds(0.2);
  EXPECT_EQ(text(dialog, "textfiled_current_account"), "player-8");
  EXPECT_EQ(text(dialog, "label_server_level"), "31");
}

TEST_F(AccountReset, OpeningReloadsTheMainLevelList) {
  modelOf(40);
  ASSERT_NE(open(), nullptr);
  ASSERT_NE(g->level_list, nullptr);
  EXPECT_EQ(g->model, "001");
  EXPECT_EQ(g->level_list->entries.size(), 40u);
}

TEST_F(AccountReset, TypedIdsAreSentWithoutBlanksOnlyWhenLongEnoughAndPlain) {
  const std::string longest(64, 'a');
  // Lengths count after cleaning: " ab cd " shrinks to four characters and passes, four blanks
  // shrink to none and fail, 64 is the last length accepted. The "\x01" literal is split because e
  // and f are hex digits and would join the escape.
  struct Case {
    std::string typed;
    std::string sent;  // "" when nothing may be sent
  } cases[] = {
      {"abc", ""},
      {"    ", ""},
      {"", ""},
      {" ab cd ", "abcd"},
      {"\tuser\r 42\n", "user42"},
      {longest, longest},
      {longest + "a", ""},
      {"ab\ncd", ""},           // a line break left inside
      {"abcd\x01" "ef", ""},    // a control character
      {"abcd\x7f", ""},
  };
  ASSERT_NE(open(), nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Clears the calls of the case before; otherwise the one-element comparison would also see
    // earlier ids.
    host::reset();
    engine::logcapture::clear();
    type(c.typed);
    ASSERT_TRUE(tap(dialog, "button_bind_new"));
    frames(1);
    if (c.sent.empty()) {
      EXPECT_TRUE(sentIds().empty());
    } else {
      EXPECT_EQ(sentIds(), std::vector<std::string>{c.sent});
    }
    // The id never reaches the log, sent or refused.
    const std::string cleaned = DialogAccountReset::of_clean_account_id(c.typed);
    for (const std::string& line : engine::logcapture::lines()) {
      // Looks for the typed text itself, so refused ids such as "abcd\x7f" are covered whatever
      // the cleaning returns for them.
      if (c.typed.size() > 3) {
        EXPECT_EQ(line.find("abcd"), std::string::npos) << line;
      }
      // An empty string is found at position 0 of any line, so without this guard a blank id would
      // fail on every log line.
      if (!cleaned.empty()) {
        EXPECT_EQ(line.find(cleaned), std::string::npos) << line;
      }
    }
  }
}

TEST_F(AccountReset, RefusedIdIsLoggedWithoutItsValue) {
  ASSERT_NE(open(), nullptr);
  engine::logcapture::clear();
  // 6 + 70 = 76 characters, over the limit of 64, with a recognisable start to search the log for.
  const std::string id = "secret" + std::string(70, 'x');
  type(id);
  ASSERT_TRUE(tap(dialog, "button_bind_new"));
  EXPECT_TRUE(sentIds().empty());
  EXPECT_TRUE(engine::logcapture::contains("account id refused"));
  EXPECT_FALSE(engine::logcapture::contains("secret"));
}

TEST_F(AccountReset, BindShowsTheProgressEffectForFifteenSeconds) {
  ASSERT_NE(open(), nullptr);
  const size_t before = dialog->getChildrenCount();
  type(" ab cd ");
  ASSERT_TRUE(tap(dialog, "button_bind_new"));
  // Fatal, because back() below must be the new effect and not an older child.
  ASSERT_EQ(dialog->getChildrenCount(), before + 1);
  engine::Node* effect = dialog->getChildren().back();
  EXPECT_EQ(effect->getLocalZOrder(), 1999);
  EXPECT_EQ(effect->getPosition(), engine::Vec2(g->visible_size.width / 2, g->visible_size.height / 2));
  EXPECT_FLOAT_EQ(effect->getScale(), g->visible_size.width / 480.0f);
  // 14.9 s and then 15.1 s: the two checks stand on either side of the 15 s limit.
  seconds(14.9);
  EXPECT_EQ(dialog->getChildrenCount(), before + 1);
  seconds(0.2);
  EXPECT_EQ(dialog->getChildrenCount(), before);

  // Nothing sent, nothing shown.
  type("abc");
  ASSERT_TRUE(tap(dialog, "button_bind_new"));
  EXPECT_EQ(dialog->getChildrenCount(), before);
}

TEST_F(AccountReset, RecoveryUnlocksUpToTheServerLevelAndStarsThePassedOnes) {
  modelOf(40);
  ASSERT_NE(open(), nullptr);
  // Must follow open(), which loads the list edited here. Entries 4 to 9 are unlocked but unwon,
  // so recovery has to star them too, not just the ones it unlocks.
  progress(10, 4);
  serverLevel(30);
  ASSERT_TRUE(tap(dialog, "button_recovery"));

  // What was saved, read back as the next start reads it.
  g->of_load_level_list("001");
  const std::vector<LevelEntry>& e = g->level_list->entries;
  ASSERT_EQ(e.size(), 40u);
  for (size_t i = 0; i < e.size(); ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(e[i].unlocked, i < 30);
    if (i < 4) {
      EXPECT_EQ(e[i].stars, 2);  // won before: kept
      EXPECT_EQ(e[i].bestScore, 5000);
    } else if (i < 29) {
      EXPECT_EQ(e[i].stars, 3);
      EXPECT_EQ(e[i].bestScore, 100);
    } else {
      EXPECT_EQ(e[i].stars, 0);  // the server's level itself is still to play
      EXPECT_EQ(e[i].bestScore, 0);
    }
  }
}

// The device stands at level 10, so 10 and 9 bring nothing new. 100000 is refused outright, unlike
// 500 in the next test, which is cut to the list.
TEST_F(AccountReset, RecoveryChangesNothingWithoutAHigherServerLevel) {
  // No account or progress, the level the device has reached, numbers out of range.
  for (const std::string& answer : {std::string(""), PF::create_key("level", 0), PF::create_key("level", 10),
                                    PF::create_key("level", 9), PF::create_key("level", -3),
                                    PF::create_key("level", 100000)}) {
    SCOPED_TRACE(answer);
    modelOf(40);
    ASSERT_NE(open(), nullptr);
    progress(10, 4);
    const std::string saved = readFile("_qqq_rrr_wwww_zzz_1204001");
    // Two empty reads would compare equal, so the file must be shown to hold something first.
    ASSERT_FALSE(saved.empty());
    host::setServerProgress(answer);
    ASSERT_TRUE(tap(dialog, "button_recovery"));
    EXPECT_EQ(readFile("_qqq_rrr_wwww_zzz_1204001"), saved);
    g->of_load_level_list("001");
    // A zero-based index: 9 is level 10.
    EXPECT_EQ(g->level_list->of_get_last_unlocked(), 9);
    dialog->removeFromParent();
  }
}

TEST_F(AccountReset, ServerLevelBeyondTheListUnlocksEveryLevel) {
  modelOf(40);
  ASSERT_NE(open(), nullptr);
  progress(10, 0);
  serverLevel(500);
  ASSERT_TRUE(tap(dialog, "button_recovery"));
  g->of_load_level_list("001");
  const std::vector<LevelEntry>& e = g->level_list->entries;
  ASSERT_EQ(e.size(), 40u);
  for (size_t i = 0; i < e.size(); ++i) {
    EXPECT_TRUE(e[i].unlocked) << i;
    // With 40 levels, 500 acts like 40: entries 0 to 38 count as passed and entry 39 is open but
    // unplayed.
    EXPECT_EQ(e[i].stars, i < 39 ? 3 : 0) << i;
  }
}

TEST_F(AccountReset, CloseClicksAndRemovesThePage) {
  ASSERT_NE(open(), nullptr);
  // Keeps the page alive once the scene lets go of it, so getParent() can still be read; the
  // release at the end balances this.
  dialog->retain();
  ASSERT_TRUE(tap(dialog, "button_close"));
  ASSERT_FALSE(audio("playEffect").empty());
  EXPECT_EQ(audio("playEffect").back().file, "ttllxx_sfx/sound_button_clicked.mp3");
  seconds(1.0);
  EXPECT_EQ(dialog->getParent(), nullptr);
  EXPECT_EQ(g->open_dialogs, 0);
  dialog->release();
}

}  // namespace
}  // namespace toolstest
