// The jump-to-level keypad as a player types on it.
#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "ToolsWorld.h"
#include "layer/NodeJumpToLevel.h"

namespace toolstest {
namespace {

// Drives the keypad through its own panels and reads the result back from its labels, so the tests
// see what a player sees. A test opens a pad in the running scene, presses keys by panel name and
// compares the input and tip texts. The number handed over on OK arrives through the callback.
class JumpToLevel : public ToolsWorld {
 protected:
  // Without a callback the pad gets an empty std::function. The scene keeps the pad alive, so a
  // test that reads it after it closes must retain it first.
  NodeJumpToLevel* open(int current, int min, int max, bool withCallback = true) {
    std::function<void(int)> callback;
    if (withCallback) callback = [this](int n) { passed = n; };
    pad = NodeJumpToLevel::create(current, min, max, callback);
    if (pad != nullptr) {
      pad->setPosition(360.0f, 640.0f);
      scene->addChild(pad);
    }
    return pad;
  }
  // "12<" taps Panel_N_1, Panel_N_2 and Panel_N_DEL. A failed ASSERT here leaves only this helper,
  // not the calling test.
  void press(const std::string& keys) {
    for (char k : keys) {
      const std::string name = k == '<' ? "Panel_N_DEL" : std::string("Panel_N_") + k;
      ASSERT_TRUE(tap(pad, name)) << name;
    }
  }
  std::string input() const { return text(pad, "Text_Input_Num"); }
  std::string tips() const { return text(pad, "Text_Tips"); }

  NodeJumpToLevel* pad = nullptr;
  // Empty until the callback runs, which keeps "not called" apart from a passed 0.
  std::optional<int> passed;
};

TEST_F(JumpToLevel, ShowsItsNumbersAndStartsEmpty) {
  ASSERT_NE(open(12, 1, 50), nullptr);
  EXPECT_EQ(text(pad, "Text_Current_Num"), "12");
  EXPECT_EQ(text(pad, "Text_Min_Num"), "1");
  EXPECT_EQ(text(pad, "Text_Max_Num"), "50");
  EXPECT_EQ(input(), "");
  EXPECT_EQ(tips(), "");
}

TEST_F(JumpToLevel, ANumberAboveTheHighestIsRefusedWithTheLimitMessage) {
  ASSERT_NE(open(1, 1, 50), nullptr);
  press("51");
  EXPECT_EQ(tips(), "Error:Max number is 50. 51 NO!");
  EXPECT_EQ(input(), "5");
  // The next key clears the message.
  press("0");
  EXPECT_EQ(tips(), "");
  EXPECT_EQ(input(), "50");
}

TEST_F(JumpToLevel, TypingDeletingAndLeadingZeros) {
  // A second zero after a lone zero adds nothing, yet "07" keeps its zero as typed. Deleting from
  // an empty input is harmless.
  struct Case {
    std::string keys;
    std::string input;
  } cases[] = {
      {"0", "0"}, {"07", "07"}, {"00", "0"}, {"0<", ""}, {"12<", "1"}, {"<", ""}, {"45<<<", ""}, {"000", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    ASSERT_NE(open(1, 1, 50), nullptr);
    press(c.keys);
    EXPECT_EQ(input(), c.input);
    pad->removeFromParent();
  }
}

TEST_F(JumpToLevel, OkPassesTheTypedNumberAndCloses) {
  struct Case {
    std::string keys;
    int number;
  } cases[] = {{"07", 7}, {"", 0}, {"0", 0}, {"50", 50}, {"9", 9}};  // 0 and 9: below the lowest (10) are passed too
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    passed.reset();
    ASSERT_NE(open(12, 10, 50), nullptr);
    // OK takes the pad off the scene, so this reference keeps it valid for getParent() below.
    pad->retain();
    press(c.keys);
    ASSERT_TRUE(tap(pad, "Panel_N_OK"));
    EXPECT_EQ(passed, c.number);
    EXPECT_EQ(pad->getParent(), nullptr);
    pad->release();
  }
}

TEST_F(JumpToLevel, OkWithoutACallbackStaysAndCloseRemoves) {
  ASSERT_NE(open(1, 1, 50, false), nullptr);
  press("5");
  ASSERT_TRUE(tap(pad, "Panel_N_OK"));
  EXPECT_EQ(pad->getParent(), scene);
  EXPECT_EQ(tips(), "");
  pad->retain();
  ASSERT_TRUE(tap(pad, "Panel_Close"));
  EXPECT_EQ(pad->getParent(), nullptr);
  pad->release();
}

TEST_F(JumpToLevel, LongInputSaturatesInsteadOfOverflowing) {
  EXPECT_EQ(NodeJumpToLevel::of_read_number(""), 0);
  EXPECT_EQ(NodeJumpToLevel::of_read_number("007"), 7);
  EXPECT_EQ(NodeJumpToLevel::of_read_number("9223372036854775807"), INT64_MAX);
  EXPECT_EQ(NodeJumpToLevel::of_read_number("99999999999999999999999999"), INT64_MAX);

  // The highest int as the limit: one more digit is refused, not wrapped.
  ASSERT_NE(open(1, 1, INT_MAX), nullptr);
  // Equal to the limit, so accepted. One more 9 makes 21474836479, which no int holds, yet the
  // message shows it whole.
  press("2147483647");
  EXPECT_EQ(input(), "2147483647");
  press("9");
  EXPECT_EQ(input(), "2147483647");
  EXPECT_EQ(tips(), "Error:Max number is 2147483647. 21474836479 NO!");
  ASSERT_TRUE(tap(pad, "Panel_N_OK"));
  EXPECT_EQ(passed, INT_MAX);
}

}  // namespace
}  // namespace toolstest
