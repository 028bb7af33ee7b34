// The photo piece notice.
#include "dialog/DialogPhotoPiece.h"

#include "base/PF.h"
#include "base/PUI.h"
#include "dialog/DialogPhotoCollect.h"
#include "dialog/DialogPhotoCollectFiles.h"
#include "engine/Engine.h"
#include "manager/CandyManager.h"

using namespace engine;
using namespace photo_files;

namespace {

// Turns a message such as "3,7" into a small picture of one photo piece and takes it down again.
// Setup parses the message, drops the notice in from above and draws the piece in three layers.
// After that the notice ends by its own timer or by one of its two buttons. Each of these paths
// finds the notice by name under this dialog, removes it and then closes the dialog.
constexpr float kPieceScale = 0.6f;

}  // namespace

DialogPhotoPiece* DialogPhotoPiece::make(Node* parent, int32_t z, DialogListener* listener) {
  return DialogBase::of_make<DialogPhotoPiece>(parent, z, listener);
}

// Splits at the first comma: "3,7" gives id 3 and index 7. Both outputs may already be overwritten
// when the result is false, so use them only after true.
bool DialogPhotoPiece::of_parse_message(const std::string& message, int32_t& id, int32_t& index) {
  const size_t comma = message.find(',');
  if (message.empty() || comma == std::string::npos) return false;
  id = PF::to_int32(message.substr(0, comma));
  index = PF::to_int32(message.substr(comma + 1));
  return id >= 0 && index >= 0 && index < DialogPhotoCollect::kPieceCount;
}

void DialogPhotoPiece::of_init_ui() {
  int32_t id = 0;
  int32_t index = 0;
  Node* notice = of_parse_message(g->message, id, index) ? SceneFile::createNode(kPieceCsb) : nullptr;
  if (notice == nullptr) {
    // Nothing to show: leave at once instead of staying counted as open.
    of_close();
    return;
  }
  notice->setName(kNoticeName);
  notice->setScale(g->width_factor);
  const Size visible = Director::getInstance()->getVisibleSize();
  const Vec2 origin = Director::getInstance()->getVisibleOrigin();
  // Starts 200 points above the top edge; the move below brings it down by the same 200, so it
  // rests on the edge.
  notice->setPosition(Vec2(origin.x + visible.width / 2, origin.y + visible.height + 200));
  addChild(notice);
  // The timer runs on the notice itself, so removing the notice with cleanup also cancels the
  // pending of_end_display.
  notice->runAction(Sequence::create(EaseBackOut::create(MoveBy::create(0.5f, Vec2(0, -200))),
                                     DelayTime::create(7.0f), CallFunc::create([this] { of_end_display(); })));

  if (Node* holder = PUI::of_find_by_name(notice, "node_pos_photo_piece")) of_draw_piece(holder, id, index);

  PUI::of_bind_click(notice, "button_close", [this] { on_close(); });
  PUI::of_bind_click(notice, "button_continue", [this] { on_continue(); });

  g->of_track_function("n_photo_collect_piece");
  g->play_sound("ttllxx_sfx/sound_gift_get.mp3");
}

void DialogPhotoPiece::of_draw_piece(Node* holder, int32_t id, int32_t index) {
  if (Sprite* shadow = Sprite::create(shadowFile(index))) {
    shadow->setScale(kPieceScale);
    holder->addChild(shadow, -1);
  }
  // This scene is never added to the tree; it only supplies the piece's mask texture and its
  // position within the whole photo.
  Node* single = SceneFile::createNode(kSingleCsb);
  Node* pieces = single ? PUI::of_find_by_name(single, "node_pieces") : nullptr;
  auto* piece = dynamic_cast<Sprite*>(pieces ? PUI::of_find_by_name(pieces, pieceName(index)) : nullptr);
  const std::string mask = piece ? piece->getTextureFile() : std::string();
  const std::string photoFile = DialogPhotoCollect::of_get_photo_path_by_id(id, false);
  auto* files = FileUtils::getInstance();
  if (!mask.empty() && files->isFileExist(mask) && files->isFileExist(photoFile)) {
    Sprite* stencil = Sprite::create(mask);
    Sprite* photo = Sprite::create(photoFile);
    ClippingNode* clip = stencil && photo ? ClippingNode::create(stencil) : nullptr;
    if (clip != nullptr) {
      // Only mask pixels with alpha above 0 let the photo through. At the engine's default
      // threshold of 1 the mask's whole rectangle would show.
      clip->setAlphaThreshold(0.0f);
      clip->setInverted(false);
      clip->setScale(kPieceScale);
      photo->setAnchorPoint(Vec2::ZERO);
      // Shifts the photo back by the piece's position: for a piece at (300, 200) the photo's
      // corner goes to (-300, -200), so photo point (300, 200) lies under the middle of the mask.
      photo->setPosition(Vec2::ZERO - piece->getPosition());
      clip->addChild(photo);
      holder->addChild(clip);
    }
  }
  if (Sprite* frame = Sprite::create(trayFrameFile(index))) {
    frame->setScale(kPieceScale);
    holder->addChild(frame, 1);
  }
}

void DialogPhotoPiece::doDialogAction(DialogBase*, DialogAction) {}

void DialogPhotoPiece::on_close() {
  // Under the dialog itself: another screen's node of that name is not ours.
  if (Node* notice = PUI::of_find_by_name(this, kNoticeName)) notice->removeFromParentAndCleanup(true);
  of_close();
}

void DialogPhotoPiece::on_continue() {
  Node* notice = PUI::of_find_by_name(this, kNoticeName);
  if (notice == nullptr) return;
  notice->removeFromParentAndCleanup(true);
  // The collection goes on the opener, not on this dialog, which closes two lines further down.
  Node* opener = parent != nullptr ? parent : getParent();
  DialogPhotoCollect::make(opener, 1999, nullptr);
  of_close();
}

void DialogPhotoPiece::of_end_display() {
  if (Node* notice = PUI::of_find_by_name(this, kNoticeName)) notice->removeFromParentAndCleanup(true);
  of_close();
}
