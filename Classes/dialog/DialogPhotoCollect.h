// The photo collection: the unlocked photos in a list, one photo with its
// placed pieces, a tray of won pieces to drag into place, and the progress
// bar with the three award boxes paid at 3, 9 and 16 placed pieces.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/DialogBase.h"
#include "base/DialogListener.h"
#include "engine/Engine.h"

class DialogPhotoCollect : public DialogBase, public DialogListener {
 public:
  static constexpr int32_t kComingSoonId = 999;
  static constexpr int32_t kPieceCount = 16;

  // Opens the screen on `parent` at z (999 from the information bar, 1999
  // from the piece notice); null, with nothing added, when it cannot be built.
  static DialogPhotoCollect* make(engine::Node* parent, int32_t z, DialogListener* listener = nullptr);

  ~DialogPhotoCollect() override;

  void of_init_ui() override;
  void doDialogAction(DialogBase* from, DialogAction action) override;

  // Handlers, bound by node name.
  void on_close();
  void on_help();
  void on_touch_piece(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
  void on_click_switch_photo(engine::Ref* sender);
  void on_click_box(engine::Ref* sender, const std::array<engine::ui::Button*, 3>& boxes);
  void on_click_shield();
  void on_help_close();

  void of_load_piece_positions();
  void of_init_list_view_photo();
  void of_scroll_to_item(int32_t id);
  void of_update_node_top_after_switch_photo(int32_t id);
  void of_init_single_photo(int32_t id);
  void of_update_node_bottom_after_switch_photo(int32_t id);
  void of_init_single_photo_touchable_pieces(int32_t id);
  // kind 1: a piece in the tray, kind 2: a placed piece.
  void of_create_clipping_node_then_add_to_piece(engine::Sprite* piece, int32_t id, int32_t index, int32_t kind);
  void of_show_single_photo_touchable_pieces();
  void of_play_ani_by_piece_id(int32_t index);
  void of_work_after_piece_status_turn_to_ok(int32_t id, const engine::Vec2& worldPoint);
  void check_need_award_box(int32_t id, int32_t placed);
  void of_callback_all_pieces_ok(int32_t id);
  void refresh_list_view_photo(int32_t id);
  void of_hide_box_gifts();
  void of_clear_busy();
  void of_remove_self();

  // Switches like a list click, without the busy check and the sound.
  void on_click_switch_photo_do(int32_t id);
  static std::string of_get_photo_path_by_id(int32_t id, bool gray);

  // The tray order of the waiting pieces: ascending, shuffled from four on
  // by the minimal-standard generator seeded with `seconds`.
  static std::vector<int32_t> of_tray_order(std::vector<int32_t> indices, double seconds);

  // True while closing would lose an award on its way.
  bool is_award_pending() const { return flights > 0 || finalAwardPending; }

  engine::Node* root = nullptr;
  engine::Timeline* timeline = nullptr;  // retained
  std::string singlePhotoName = "single_photo_from_csb_name";
  int32_t comingSoonId = kComingSoonId;
  float pieceScale = 0.7f;
  std::array<engine::Vec2, kPieceCount> traySlots{};
  std::array<engine::Vec2, kPieceCount> targetPositions{};
  std::array<engine::Vec2, kPieceCount> effectPositions{};
  int32_t currentPhoto = 0;
  std::vector<engine::Sprite*> tray;  // not owned
  engine::Sprite* draggedPiece = nullptr;
  engine::Vec2 dragStart;
  engine::Node* dragParent = nullptr;
  bool busy = false;
  engine::ui::Widget* listTemplate = nullptr;  // retained

 private:
  engine::Node* of_single_photo() const;
  engine::Node* of_bottom_child(const std::string& name) const;
  void of_place_piece(engine::Sprite* piece);
  // The photo's introduction under the complete picture.
  void of_show_introduction(engine::Node* single, int32_t id);
  void of_make_award(const char* award);

  // Particles in the air; each landing pays its own box.
  int32_t flights = 0;
  // The placed-piece counts the particles in the air carry to their boxes.
  std::vector<int32_t> flyingPlaced;
  // The last piece is placed and the big award is not made yet.
  bool finalAwardPending = false;
  // Dropped with its screen before its awards were made: they are granted.
  void of_left_open() override;
  bool closing = false;
  bool removed = false;
};
