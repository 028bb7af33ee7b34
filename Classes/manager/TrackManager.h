// The installation's analytics record (install date and version, highest
// level, attribution from the host) and the builder of every analytics event
// the game sends to the host.
#pragma once

#include <cstdint>
#include <string>

class TrackManager {
 public:
  // Stored in "_qqq_rrr_wwww_zzz_1201".
  int64_t max_level = 0;
  int64_t level = 0;
  std::string model = "001";
  std::string model_extra;
  std::string user_tracktoken;
  std::string user_network;
  std::string user_campaign;
  std::string user_adgroup;
  std::string user_creative;
  std::string install_date;
  std::string install_version;
  // Run-time only.
  std::string tools_used;
  int64_t level_seconds = 0;
  std::string page = "home";
  std::string extra_text;

  void of_save();
  // First run: install date and version are taken from the host, then saved.
  void of_load();
  // The text after "ON_ADJUST_USER_INFO_GET:"; five pieces joined by "+:::::+".
  void of_set_adjust_user_info(const std::string& text);
  void of_set_level_info();
  void of_add_magic_used(const std::string& name);
  void of_track_magic_use(const std::string& name);
  // The event text up to the end of the common block.
  std::string of_get_pub_string(const std::string& event_name);
  void of_track_level_start();
  void of_track_level_succ();
  void of_track_level_fail();
  void of_track_level_retry();
  void of_track_level_exit();
  // The whole host ad text ("ON_AD_CLICK:..." or "ON_AD_SHOW:...").
  void of_track_ad(const std::string& text);
  // The text after "ON_PURCHASE_VERIFIED:".
  void of_track_purchase_verified(const std::string& text);
  void of_track_money1_use(const std::string& name, int64_t count, int64_t coins);
  void of_track_money2_use(int64_t amount, const std::string& reason);
  void of_track_function_event(const std::string& function_name);
  void of_track_error_event(const std::string& error_text);
};
