// The continue offer after a lost level: more moves or time for coins (with
// a bomb from the second offer of a level), jumping over the level for
// coins, a few free coins for a video, or giving up. Prices rise with every
// offer in a level. Reports 13, 14 or 12 to its listener, the play scene,
// always as the sender so that the play scene closes it first.
#pragma once

#include <cstdint>
#include <string>

#include "base/DialogBase.h"

class DialogContinue : public DialogBase, public DialogListener {
 public:
  // The fail key ("fail_moves_out", "fail_time_out", "fail_bug_escape") must
  // be in the manager's message string and the level's continue count raised
  // for this offer. Null, and nothing added, when init fails.
  static DialogContinue* make(engine::Node* parent, int32_t z, DialogListener* listener);
  ~DialogContinue() override = default;

  void of_init_ui() override;
  // Results of its child dialogs; a sender is closed.
  void doDialogAction(DialogBase* from, DialogAction action) override;

  void on_exit();
  void on_free_coins();
  void on_continue_video();
  void on_continue_coin();
  void on_jump();
  // The coin continue reaches the listener 0.5 s after the payment.
  void on_wait();
  void of_wait_free_coins_video();
  void of_wait_continue_video();
  // 12 to the listener; without one the dialog closes itself.
  void of_give_up();

  // Prices and gift of an offer: the flag files of the first coin continue
  // and the first jump ever, and the level's continue count.
  struct Offer {
    int64_t continuePrice;
    int64_t jumpPrice;
    std::string gift;
  };
  static Offer of_get_offer(bool continuedBefore, bool jumpedBefore, int32_t continueCount);

  static constexpr const char* kNodeName = "dialog_continue_csb";
  static constexpr const char* kContinuedKey = "_qqq_rrr_wwww_zzz_1101";
  static constexpr const char* kJumpedKey = "_qqq_rrr_wwww_zzz_1102";
  static constexpr int64_t kFreeCoins = 30;

  int32_t videoContinueShown = 0;
  bool busy = false;
  int64_t continuePrice = 900;
  int64_t jumpPrice = 1800;
  std::string gift;
  std::string failKey;

 private:
  friend class DialogBase;
  // The leaving confirmation is open over the buy buttons.
  bool is_confirming();
  DialogContinue() = default;
  void send(DialogAction action);
  // The coin shop in place of a buy the player cannot pay.
  void of_open_coin_shop();

 private:
  // Without its page the dialog takes the road its way-out button takes.
  void of_way_out() override {
    of_give_up();
  }
};
