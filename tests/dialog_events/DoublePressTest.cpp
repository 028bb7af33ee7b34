// Buttons that spend or grant, pressed twice (or together with their
// neighbour) in one frame: each pays and grants once.
#include <functional>

#include "dialog/DialogAwardShow.h"
#include "dialog/DialogBuyLife.h"
#include "dialog/DialogContinue.h"
#include "dialog/DialogRankResult.h"
#include "dialog/DialogSelectMagic.h"
#include "dialog/DialogSevenDay.h"
#include "dialog/DialogTiger.h"
#include "dialog_events/DialogEventsWorld.h"
#include "manager/RankPlayer.h"

namespace {

using namespace dialogtest;
using engine::Node;
namespace host = candytest::host;

// Runs a table of cases, each against a freshly opened dialog. For a case it empties the layer,
// resets the coins and the first-time price keys, opens the dialog, lets its opening frames run
// and reads a value. Then the listed buttons are pressed with no frame in between, four seconds
// pass, and the value and the listener's reports are compared with the row. The fixture adds
// nothing to its base, so a case's setup lies in its open function and in the loop.
class DoublePress : public DialogEventsTest {};

TEST_F(DoublePress, EachButtonThatSpendsOrGrantsDoesItOnce) {
  struct Case {
    const char* name;
    std::function<DialogBase*(Recorder&)> open;
    int openingFrames;
    std::vector<const char*> presses;  // all in one frame
    // Read before and after the presses; only the difference counts, so a case can measure coins
    // or open dialogs alike.
    std::function<int64_t()> value;    // what the presses spend or grant
    int64_t change;
    // If empty, the reports of that case are not checked.
    std::vector<DialogAction> reported;
  };
  auto coins = [] { return g->player->coins; };
  const Case cases[] = {
      {"continue for coins",
       [this](Recorder& l) -> DialogBase* {
         g->message = "fail_moves_out";
         return DialogContinue::make(layer, 998, &l);
       },
       81, {"button_goon_coin", "button_goon_coin"}, coins, -600, {DialogAction::continue_play}},
      {"jump",
       [this](Recorder& l) -> DialogBase* {
         g->message = "fail_moves_out";
         return DialogContinue::make(layer, 998, &l);
       },
       81, {"button_jump", "button_jump"}, coins, -1500, {DialogAction::skip_level}},
      {"continue and jump together",
       [this](Recorder& l) -> DialogBase* {
         g->message = "fail_moves_out";
         return DialogContinue::make(layer, 998, &l);
       },
       81, {"button_goon_coin", "button_jump"}, coins, -600, {DialogAction::continue_play}},
      {"paid spin",
       [this](Recorder& l) -> DialogBase* {
         g->player->spin_time = static_cast<int64_t>(engine::now());
         return DialogTiger::make(layer, 999, &l);
       },
       61, {"button_spin", "button_spin"},
       // One prize, shown (and so granted) by one award dialog.
       [this] {
         int64_t n = 0;
         // The loop has emptied the layer beforehand, so award dialogs of an earlier case can't be
         // counted here.
         for (Node* wheel : layer->getChildren())
           n += static_cast<int64_t>(childrenOf<DialogAwardShow>(wheel).size());
         return n;
       },
       1, {DialogAction::spin_done}},
      {"life shop",
       [this](Recorder& l) -> DialogBase* {
         g->player->lives = 0;
         return DialogBase::of_make<DialogBuyLife>(layer, 999, &l);
       },
       81, {"button_buy", "button_buy"}, coins, -900, {}},
      {"seven-day collect",
       [this](Recorder& l) -> DialogBase* {
         host::setLong("of_get_today_number", 20260105);
         return DialogSevenDay::make(layer, 999, &l);
       },
       61, {"button_collect", "button_collect"},
       [] { return static_cast<int64_t>(DialogBase::of_count_open(engine::Director::getInstance()->getRunningScene())); },
       1, {}},
      {"level start play",
       [this](Recorder& l) -> DialogBase* {
         // With no lives left, play would open the life shop instead of reporting.
         g->player->lives = 5;
         return DialogSelectMagic::make(layer, 999, &l);
       },
       81, {"button_play", "button_play_two", "button_play", "button_play_two"}, [] { return int64_t{0}; }, 0,
       {DialogAction::start_level}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g->open_dialogs = 0;
    layer->removeAllChildrenWithCleanup(true);
    g->player->coins = 5000;
    // First-time prices in every case.
    PF::write_string(DialogContinue::kContinuedKey, "");
    // The cases share one player, so a jump made in one would otherwise carry over into the price
    // of the next.
    PF::write_string(DialogContinue::kJumpedKey, "");
    Recorder listener;
    listener.closeSender = false;
    DialogBase* dialog = c.open(listener);
    ASSERT_NE(dialog, nullptr);
    frames(c.openingFrames);
    // Taken after the opening, so the seven-day dialog itself is already counted and only what the
    // presses add shows.
    const int64_t before = c.value();
    // The result of press is ignored, since which of the two play buttons is shown depends on the
    // layout.
    for (const char* button : c.presses) press(dialog, button);
    advance(4.0);
    if (c.change == 0) {
      EXPECT_EQ(c.value(), before);
    } else {
      EXPECT_EQ(c.value() - before, c.change);
    }
    if (!c.reported.empty()) {
      EXPECT_EQ(listener.actions(), c.reported);
    }
  }
}

}  // namespace
