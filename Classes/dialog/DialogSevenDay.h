// The seven-day reward: one award a day over seven days in a row, offered
// at a level start. Collecting writes the day first, then grants the day's
// award through the award dialog; a rewarded video doubles it. Reports 23.
#pragma once

#include <cstdint>
#include <string>

#include "base/DialogBase.h"
#include "base/DialogListener.h"

class DialogSevenDay : public DialogBase, public DialogListener {
 public:
  // Null, and nothing added, when init fails.
  static DialogSevenDay* make(engine::Node* parent, int32_t z, DialogListener* listener);

  // The day (1 to 7) to collect today, or 0 when there is nothing to collect:
  // already collected today, or no day number from the host. Reads only.
  static int64_t of_get_day_index();
  // The award string of a day from the sample configuration, "" when unset.
  static std::string of_get_award(int64_t day);
  // Every item count of an award string doubled.
  static std::string of_double_award(const std::string& award);

  void of_init_ui() override;
  void doDialogAction(DialogBase* from, DialogAction action) override;

  void on_collect();
  void on_double();
  void of_wait_video();
  // Writes the day, then opens the award dialog (or finishes at once).
  void of_collect(bool doubled);
  void of_finish();

  static constexpr const char* kFileKey = "_qqq_rrr_wwww_zzz_1106";
  static constexpr const char* kConfigFile = "config/apple_setting_seven_day";
  static constexpr const char* kVideoPlace = "n_video_7days_double";

  int64_t day_index = 0;
  bool collected = false;
  bool finished = false;

 private:
  // Without its page the dialog takes the road its way-out button takes.
  void of_way_out() override {
    on_collect();
  }
};
