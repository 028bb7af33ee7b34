// The notice of a photo piece won with a level: it drops in from the top,
// shows the piece cut out of its photo for 7 s, and leads on to the photo
// collection.
#pragma once

#include <cstdint>
#include <string>

#include "base/DialogBase.h"
#include "base/DialogListener.h"

class DialogPhotoPiece : public DialogBase, public DialogListener {
 public:
  // The photo id and the piece index must be in the manager's message
  // string ("3,7") before the call.
  static DialogPhotoPiece* make(engine::Node* parent, int32_t z, DialogListener* listener);

  ~DialogPhotoPiece() override = default;

  void of_init_ui() override;
  void doDialogAction(DialogBase* from, DialogAction action) override;

  void on_close();
  void on_continue();

  // Reads "id,index"; false unless the id is not negative and the index a
  // piece of a photo (0 to 15).
  static bool of_parse_message(const std::string& message, int32_t& id, int32_t& index);

  static constexpr const char* kNoticeName = "csbnode_dialog_photo_get_piece";

 private:
  // A notice over the page, not a question: what lies under it stays live.
  bool is_modal() const override { return false; }
  void of_draw_piece(engine::Node* holder, int32_t id, int32_t index);
  void of_end_display();
};
