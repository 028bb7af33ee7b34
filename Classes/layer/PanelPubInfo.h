// The bar at the top of the level map: coins, lives, the free-spin timer, the
// star award box, the photo collection and the event buttons. It also serves
// as the coin bar of the level-start dialog and the booster shop. It is not a
// counted dialog and never closes like one; it lives with its parent.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/DialogBase.h"
#include "base/DialogListener.h"

class PanelPubInfo : public DialogBase, public DialogListener {
 public:
  static PanelPubInfo* make(engine::Node* parent, int32_t z, DialogListener* listener);
  ~PanelPubInfo() override = default;

  bool init() override;
  void of_init_ui() override;
  void doDialogAction(DialogBase* from, DialogAction action) override;

  void of_timing();
  void of_refresh();
  void of_refresh_coin();
  void of_refresh_award_box();
  void of_add_coin_show(int64_t count);

  void on_add_coin();
  void on_add_life();
  void on_spin();
  void on_discount();
  void on_competition();
  void on_treasure();
  void on_open_box();
  void on_photoes();
  void of_test(const std::string& mode);

  void of_hide_other();
  void of_hide_test_buttons();

  engine::Node* bar_parent = nullptr;
  DialogListener* bar_listener = nullptr;
  engine::Node* root = nullptr;
  // Layout positions of the competition, treasure and discount buttons.
  std::array<engine::Vec2, 3> event_slots{};

 private:
  PanelPubInfo() = default;
};
