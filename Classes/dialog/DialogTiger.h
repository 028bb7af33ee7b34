// The spin wheel: one free spin every two hours, otherwise a spin for coins
// or for a rewarded video. The prize is granted and shown by the award dialog.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/DialogBase.h"

class DialogTiger : public DialogBase {
 public:
  static DialogTiger* make(engine::Node* parent, int32_t z, DialogListener* listener);

  void of_init_ui() override;
  // Closes itself, then 27 (no sender) to the listener.
  void on_close();
  // A free spin when one is due, else a paid one (the coin shop when short).
  void on_spin();
  // A spin paid by a rewarded video ("n_video_spin").
  void on_spin_video();
  // Polls the video state every 0.1 s; a request older than 30 s counts as
  // watched.
  void on_video_end();

  // One field of the wheel: its award string and its weight in the draw.
  struct Prize {
    std::string award;
    int32_t weight = 1;
  };
  // The price and the fields, from "config/apple_setting_tiger" (built-in
  // defaults when it is missing or unreadable).
  static int64_t of_load_price();
  static std::vector<Prize> of_load_prizes();
  // The field a draw of `roll` in [0, total weight) lands on; -1 when no field
  // has weight.
  static int32_t of_pick(const std::vector<Prize>& prizes, int64_t roll);

  int64_t spin_price = 0;
  std::vector<Prize> prizes;
  bool spinning = false;
  bool waiting_video = false;
  // The field the wheel stopped on last, kept in "_qqq_rrr_wwww_zzz_1107".
  int32_t last_field = 0;

  static constexpr float kSpinSeconds = 3.0f;
  static constexpr const char* kConfig = "config/apple_setting_tiger";
  static constexpr const char* kLastFieldKey = "_qqq_rrr_wwww_zzz_1107";

 private:
  friend class DialogBase;
  DialogTiger() = default;
  void of_spin_start();
  void of_spin_end(int32_t index);
  void of_refresh();
  bool closed_ = false;

 private:
  // Without its page the dialog takes the road its way-out button takes.
  void of_way_out() override {
    on_close();
  }
};
