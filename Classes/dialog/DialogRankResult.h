// The competition's ranking table: adds the points waiting from the last won
// levels, lists every player with the player's row at its old place, then
// climbs the row to its new place while the list scrolls along; shows the
// time left and, once the competition is over, the award.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/DialogBase.h"
#include "base/DialogListener.h"

namespace engine::ui {
class ScrollView;
class TextBMFont;
}  // namespace engine::ui

class DialogRankResult : public DialogBase, public DialogListener {
 public:
  // Null, and nothing added, when init fails. Openers: the finish dialog (on
  // the play scene, z 999) and the information bar (on itself, z 999).
  static DialogRankResult* make(engine::Node* parent, int32_t z, DialogListener* listener);

  void update(float dt) override;
  ~DialogRankResult() override = default;
  void of_init_ui() override;
  // The award dialog reports here; it is closed.
  void doDialogAction(DialogBase* from, DialogAction action) override;

  // Reports 20 to the listener, which closes the dialog; nothing without one.
  void on_close();
  void on_collect();
  void of_timing();
  void of_init_rows();
  void of_set_row_info(engine::Node* row, bool self, int64_t place, int32_t score, const std::string& avatar,
                       const std::string& name);
  void of_play_score_info(int32_t points);
  void of_play_start(std::vector<engine::Node*> rows, int64_t from, int64_t to);
  // One row swap; the next follows when the moving row arrives.
  void of_play_move_row(std::vector<engine::Node*> rows, int64_t from, int64_t to);
  void of_play_set_score_grew(engine::ui::TextBMFont* label, int32_t points);
  void of_play_add_one_score(engine::Node* node, float x, float y);

  // The inner container offset that shows `place` on the centre line.
  float of_get_offset_for(int64_t place) const;

  engine::ui::ScrollView* scroll_panel = nullptr;
  bool scrolling = false;
  float scroll_target = 0.0f;
  // Every row, the player's included, in display order.
  std::vector<engine::Node*> rows;
  float inner_height = 0.0f;

 private:
  // Without its page the dialog takes the road its way-out button takes.
  void of_way_out() override {
    if (listener != nullptr) on_close();
    else of_close();
  }
};
