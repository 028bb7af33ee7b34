// The photo collection: photos read from a JSON configuration, the player's
// progress in a JSON file of the writable folder (repaired at start-up), the
// choice of the photo and piece won with a level, and the collection screen's
// queries.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "manager/CandyTask/PhotoInfo.h"

class PhotoTask {
 public:
  static constexpr int kMaxPieceCount = 16;
  static constexpr const char* kConfigName = "photoes/photo_collect_config.json";
  static constexpr const char* kProgressName = "photo_collect_progress.json";

  std::map<int32_t, PhotoInfo> photos;  // by id
  // Set when a progress file that cannot be read could not be moved aside:
  // nothing is saved over it then.
  bool save_blocked = false;

  void of_load();
  void of_load_config();
  void of_load_progress();
  void of_check_progress();
  void of_save() const;

  // One piece for a level won for the first time; false (and 0, 0) when none
  // is given.
  bool of_get_award_piece(const std::string& model, const std::string& required_model, int32_t mmdd,
                          int32_t level, int32_t min_level, int32_t& out_id, int32_t& out_piece);
  bool of_get_award_piece_old(int32_t& out_id, int32_t& out_piece);
  bool of_get_award_piece_new(int32_t mmdd, int32_t level, int32_t& out_id, int32_t& out_piece);

  std::vector<int32_t> of_get_date_photos() const;
  std::map<int32_t, int32_t> of_get_level_config() const;
  std::vector<int32_t> of_get_unlocked_photos() const;
  int32_t of_get_unlocked_count() const;
  int32_t of_get_current_photo() const;

  std::vector<int32_t> of_get_pieces(int32_t id) const;
  std::vector<int32_t> of_get_photo_free_pieces(int32_t id) const;
  int32_t of_get_photo_free_piece_count(int32_t id) const;
  int32_t of_get_photo_got_piece_count(int32_t id) const;
  int32_t of_get_photo_ok_piece_count(int32_t id) const;
  std::string of_get_photo_info(int32_t id) const;

  void of_set_piece_status(int32_t id, int32_t index, int32_t state);
  void of_set_test_d(const std::vector<int32_t>& ids);

 private:
  const PhotoInfo* find(int32_t id) const;
  int32_t count_state(int32_t id, int32_t state) const;
  // Starts `photo` with one piece: the next unlock order and the piece won.
  void start_photo(PhotoInfo& photo, int32_t piece, int32_t& out_id, int32_t& out_piece);
};
