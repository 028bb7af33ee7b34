// What the player sees between the end of a level and leaving the play
// screen: an optional video gift box, then the fail page (retry) or the win
// page with the level's coins, their doubling by a video, the meta-game
// rewards, the coin fly-in and the ways out. A plain object, not a node: the
// play scene owns it and deletes it at its teardown; its pages and dialogs
// live on the play scene. Results go to the play scene as 5, 6 or 20.
#pragma once

#include <cstdint>
#include <string>

#include "base/DialogListener.h"

class LayerGame;
class PanelSnowman;
class AchieveItem;
namespace engine {
class Node;
}

class DialogFinish : public DialogListener {
 public:
  // Runs the start at once: the interstitial, then the video gift box or the
  // page of the result.
  explicit DialogFinish(LayerGame* game);
  ~DialogFinish() override;
  DialogFinish(const DialogFinish&) = delete;
  DialogFinish& operator=(const DialogFinish&) = delete;

  // Results of the child dialogs; a sender is closed.
  void doDialogAction(DialogBase* from, DialogAction action) override;
  // Hides the page on show when the play scene leaves.
  void of_hide_current_page();
  // The player has left the page (next, close, retry) or the scene is going:
  // nothing delayed may open on it any more.
  bool is_page_left() const;
  // Pays the coins the board has awarded since the page read the award.
  void of_pay_late_coins();

  // ---- start, fail page, win page and the next road (DialogFinish.cpp) ----
  void of_show_video_box();
  void on_video_box_play();
  void on_video_box_close();
  void of_wait_video_box_result();
  void of_init_ui();
  void of_init_ui_fail();
  void of_init_ui_succ();
  void on_retry();
  void on_retry_do();
  void on_next();
  void on_next_do();
  void on_menu();
  void on_double();
  void on_add_coin();
  void of_refresh_coin_label();
  void of_wait_double_video_result();
  void of_play_double_coin_step(int64_t count);
  void of_play_add_coin();
  void of_play_add_coin_begin(int64_t coins);
  void of_play_add_coin_end(int64_t coins);
  void of_go_next();
  void of_play_effect_star(engine::Node* node, int32_t kind);
  void of_play_effect_star_particle(engine::Node* node);

  // ---- rewards of a won level (DialogFinishRewards.cpp) --------------------
  void of_show_succ_box();
  void of_show_succ_box_gift(AchieveItem* tier);
  void on_succ_box_gift_claim();
  void on_succ_box_gift_closed();
  void of_show_treasure_get();
  void on_treasure_get_close();
  void of_rate();
  // The little-building step of this win and its award string.
  void of_play_building_stage();
  void of_show_building_award();
  void of_init_award_box();
  // True while the star box is not yet full.
  bool of_refresh_award_box();
  void of_play_star_to_award_box();
  void on_star_reached_award_box();
  void on_open_award_box();
  void of_give_photo_piece();
  void of_show_sale_if_poor();
  // The little-building box (0..2) that a progress selects, -1 for none.
  static int32_t of_get_building_box(int64_t progress);

  static constexpr const char* kVideoBoxName = "csb_dialog_finish_show_video_box";
  static constexpr const char* kTreasureGetName = "nodecsb_dialog_box_treasure_get";
  static constexpr const char* kSuccBoxGiftName = "dialog_succ_box_gift";
  static constexpr int64_t kVideoBoxCoins = 50;

  LayerGame* game = nullptr;
  engine::Node* page = nullptr;
  bool passed = false;
  bool succBoxClaimed = false;
  bool treasureChecked = false;
  bool nextPressed = false;
  bool doubleUsed = false;
  bool doubleRunning = false;
  bool pageLeft = false;  // close, retry or the scene's leaving was taken
  int64_t coinsToPay = 0;
  int64_t coinsLanded = 0;
  bool coinsPaid = false;  // the level's coin award was added to the player
  int64_t coinsRead = 0;   // how much of the top panel's award has been paid
  PanelSnowman* snowmanPanel = nullptr;  // owned
  std::string buildingAward;
  std::string awardTag;
  std::string succBoxAward;
};
