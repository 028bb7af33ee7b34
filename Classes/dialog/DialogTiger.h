// The spin wheel: one free spin every two hours, otherwise a spin for coins or
// for a rewarded video; the prize is granted and shown by the award dialog.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/DialogBase.h"

class DialogTiger : public DialogBase {
 public:
  static DialogTiger* make(engine::Node* parent, int32_t z, DialogListener* listener);

  void of_init_ui() override;
  // 27 (no sender) to the listener after closing itself.
  void on_close();
  // A free spin when one is due, else a paid one (the coin shop when short).
  void on_spin();
  // A spin paid by a rewarded video.
  void on_spin_video();
  // Polls the video state every 0.1 s.
  void on_video_end();

  // One field of the wheel: its award string and its weight in the draw.
  struct Prize {
    std::string award;
    int32_t weight = 1;
  };
  int64_t spin_price = 0;
  std::vector<Prize> prizes;
  bool spinning = false;
  bool waiting_video = false;

 private:
  friend class DialogBase;
  DialogTiger() = default;
  void of_spin_start();
  void of_spin_end(int32_t index);
  void of_refresh();
};
