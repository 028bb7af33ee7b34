// Photo collection: the tray of waiting pieces, dragging a piece into place,
// the particle to the award boxes and the awards at 3, 9 and 16 pieces.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/PUI.h"
#include "dialog/DialogAwardShow.h"
#include "dialog/DialogPhotoCollect.h"
#include "dialog/DialogPhotoCollectFiles.h"
#include "manager/CandyManager.h"
#include "manager/CandyTask/PhotoTask.h"
#include "manager/PlayerData.h"

using namespace engine;
using namespace photo_files;

namespace {

// Box N pays out at the placed count that ends its stretch of the photo.
constexpr const char* kAwards[3] = {
    "NEED_BOX_TOUCH:beforelineline,1;beforesame,1",
    "NEED_BOX_TOUCH:beforebombbomb,1;beforesame,1;coin_little,100",
    "NEED_BOX_TOUCH:hammer,1;beforelineline,1;beforesame,1;coin_big,100;life_unlimited,1;beforebombbomb,1",
};

// How close (in points, on both axes) a dragged piece snaps into its place.
constexpr float kSnap = 15.0f;

}  // namespace

// Runs the pieces in play: it lays out the waiting ones, follows the finger, snaps a piece into
// place and pays the boxes. A placement is recorded in g->photo_task first, then a particle
// carries the new placed count to its box, and the landing moves the bar and makes the award.
// `flights`, `flyingPlaced` and `finalAwardPending` track awards on their way; they hold back
// switching and closing, and of_left_open grants what is still owed from them. Several particles
// may be in the air at once, each with its own count.
std::vector<int32_t> DialogPhotoCollect::of_tray_order(std::vector<int32_t> indices, double seconds) {
  // Up to three pieces keep their ascending order, since they all fit in the visible slots.
  if (indices.size() < 4) return indices;
  constexpr int64_t kModulus = 2147483647;
  // The seed is cut to whole seconds and brought below the modulus, with negative times counted as
  // 0. The product in `next` then stays well inside 64 bits.
  int64_t state = static_cast<int64_t>(std::fmod(std::floor(std::max(seconds, 0.0)), static_cast<double>(kModulus)));
  // A state of 0 would stay 0 through every multiplication and no piece would move, so 1 takes its
  // place.
  if (state == 0) state = 1;
  auto next = [&state] {
    state = state * 48271 % kModulus;
    return state;
  };
  const size_t count = indices.size();
  for (size_t k = 0; k + 1 < count; ++k) {
    // Picks from the entries not fixed yet. With seed 1 and {2, 5, 7, 11} the first state is
    // 48271, and 48271 % 4 = 3 swaps 2 with 11; the next two remainders are 0, so the result is
    // {11, 5, 7, 2}.
    const auto r = static_cast<size_t>(next() % static_cast<int64_t>(count - k));
    if (r != 0) std::swap(indices[k], indices[k + r]);
  }
  return indices;
}

// Puts the pieces in state 1 into the tray, which is emptied first. It needs the photo scene
// already in the middle container, since the sprites are looked up there.
void DialogPhotoCollect::of_init_single_photo_touchable_pieces(int32_t id) {
  tray.clear();
  Node* single = of_single_photo();
  Node* pieces = single ? PUI::of_find_by_name(single, "node_pieces") : nullptr;
  if (pieces == nullptr || g->photo_task == nullptr) return;
  // Sets the layers used while playing: placed pieces go to 1, released ones to 2, the frame is at
  // 3 and the dragged piece at 4, above the rest.
  if (Node* frame = PUI::of_find_by_name(pieces, "piece_frame")) frame->setLocalZOrder(3);

  const std::vector<int32_t> states = g->photo_task->of_get_pieces(id);
  std::vector<int32_t> waiting;
  for (size_t i = 0; i < states.size() && i < static_cast<size_t>(kPieceCount); ++i) {
    if (states[i] == 1) waiting.push_back(static_cast<int32_t>(i));
  }
  waiting = of_tray_order(waiting, engine::now());

  for (size_t k = 0; k < waiting.size(); ++k) {
    const int32_t index = waiting[k];
    if (states[static_cast<size_t>(index)] != 1) {
      PHOTO_COLLECT_ERROR("of_init_single_photo_touchable_pieces");
      continue;
    }
    auto* piece = dynamic_cast<Sprite*>(PUI::of_find_by_name(pieces, pieceName(index)));
    if (piece == nullptr) continue;
    piece->setCascadeOpacityEnabled(true);
    piece->setTag(index);
    piece->setScale(pieceScale);
    piece->setVisible(true);
    // Must come before setPosition: the cut-out is taken from the piece's place in the photo, and
    // from a tray slot it would show the wrong part.
    of_create_clipping_node_then_add_to_piece(piece, id, index, 1);
    // The slot follows the number of pieces already in the tray rather than k, so a missing sprite
    // leaves no gap.
    piece->setPosition(traySlots[std::min(tray.size(), traySlots.size() - 1)]);
    piece->setVisible(tray.size() < 4);
    tray.push_back(piece);
  }
}

// Closes the gap after a placement. With nothing hidden, the remaining pieces slide left; with
// three shown and others hidden, those three move to slots 0 to 2 and the first hidden one slides
// in from off screen to slot 3.
void DialogPhotoCollect::of_show_single_photo_touchable_pieces() {
  std::vector<Sprite*> shown, waiting;
  for (Sprite* piece : tray) (piece->isVisible() ? shown : waiting).push_back(piece);
  auto moveHome = [this](const std::vector<Sprite*>& pieces) {
    for (size_t k = 0; k < pieces.size() && k < traySlots.size(); ++k) {
      if (pieces[k]->getPosition() != traySlots[k]) pieces[k]->runAction(MoveTo::create(0.4f, traySlots[k]));
    }
  };
  if (waiting.empty()) {
    moveHome(shown);
  } else if (shown.size() == 3) {
    moveHome(shown);
    waiting.front()->setVisible(true);
    waiting.front()->runAction(MoveTo::create(0.5f, traySlots[3]));
  }
}

// One panel receives the touches for all pieces. A touch picks the piece under it, moves drag or
// place it, and release sends an unplaced piece back to its slot.
void DialogPhotoCollect::on_touch_piece(Ref* sender, ui::Widget::TouchEventType type) {
  auto* panel = dynamic_cast<ui::Widget*>(sender);
  // A piece placed now would send its award after the screen is gone.
  if (panel == nullptr || closing) return;
  switch (type) {
    case ui::Widget::TouchEventType::BEGAN: {
      of_hide_box_gifts();
      draggedPiece = nullptr;
      const Vec2 point = panel->getTouchBeganPosition();
      for (size_t k = 0; k < tray.size(); ++k) {
        Sprite* piece = tray[k];
        // The point is converted into the piece's own space, so the test against its content size
        // also holds at the tray scale of 0.7.
        const Vec2 local = piece->convertToNodeSpace(point);
        const Size size = piece->getContentSize();
        if (!(local.x > 0 && local.x < size.width && local.y > 0 && local.y < size.height)) continue;
        draggedPiece = piece;
        // A piece still sliding to its slot is picked up from that slot.
        if (piece->getNumberOfRunningActions() > 0) {
          // The slide must stop before the position is set, or it would go on pulling the piece.
          // Only then is dragStart read, so a released piece returns to its slot and not to a
          // point along the way.
          piece->stopAllActions();
          if (k < traySlots.size()) piece->setPosition(traySlots[k]);
        }
        piece->setLocalZOrder(4);
        dragStart = piece->getPosition();
        dragParent = piece->getParent();
        piece->setScale(1.0f);
        break;
      }
      return;
    }
    case ui::Widget::TouchEventType::MOVED: {
      if (draggedPiece == nullptr || dragParent == nullptr) return;
      const Vec2 down = dragParent->convertToNodeSpace(panel->getTouchBeganPosition());
      const Vec2 now = dragParent->convertToNodeSpace(panel->getTouchMovePosition());
      // Works from the whole movement since the touch began, so no error builds up: a start at
      // (75, -120) with the finger moved by (40, 200) gives (115, 80).
      const Vec2 candidate = dragStart + (now - down);
      const Size piece = draggedPiece->getContentSize();
      const Size area = panel->getContentSize();
      // For a piece 200 wide on a panel 1080 wide this allows x between 30 and 920, both ends
      // excluded.
      const bool xOk = piece.width / 2 - 70 < candidate.x && candidate.x < area.width - piece.width / 2 - 60;
      const bool yOk = piece.height / 2 - 264 < candidate.y && candidate.y < area.height - piece.height / 2 - 254;
      if (xOk && yOk) {
        const int32_t index = draggedPiece->getTag();
        if (index >= 0 && index < kPieceCount) {
          const Vec2 target = targetPositions[static_cast<size_t>(index)];
          // Both distances must be below 15: 14 off on each axis snaps, 15 off on one axis does
          // not. The piece is placed while the finger is still down.
          if (std::fabs(candidate.x - target.x) < kSnap && std::fabs(candidate.y - target.y) < kSnap) {
            of_place_piece(draggedPiece);
            return;
          }
        }
        draggedPiece->setPosition(candidate);
      } else if (xOk) {
        // With one axis out of range the other still follows the finger, so the piece slides along
        // the edge instead of sticking.
        draggedPiece->setPositionX(candidate.x);
      } else if (yOk) {
        draggedPiece->setPositionY(candidate.y);
      }
      return;
    }
    case ui::Widget::TouchEventType::ENDED:
    case ui::Widget::TouchEventType::CANCELED:
      // A piece that snapped into place has already cleared draggedPiece, so lifting the finger
      // afterwards does not send it back to the tray.
      if (draggedPiece == nullptr) return;
      draggedPiece->setLocalZOrder(2);
      draggedPiece->setPosition(dragStart);
      draggedPiece->setScale(pieceScale);
      draggedPiece = nullptr;
      return;
  }
}

// Fixes the piece at its target and starts the award path. The caller has checked that the tag is
// a valid index, which is used here without another check.
void DialogPhotoCollect::of_place_piece(Sprite* piece) {
  const int32_t index = piece->getTag();
  const Vec2 target = targetPositions[static_cast<size_t>(index)];
  piece->setPosition(target);
  piece->setLocalZOrder(1);
  of_play_ani_by_piece_id(index);
  // The piece leaves the tray before the slots are refilled. Otherwise it would still count as
  // shown, making four, and no hidden piece would come in.
  tray.erase(std::remove(tray.begin(), tray.end(), piece), tray.end());
  // The state is stored before of_work_after_piece_status_turn_to_ok, which asks the task for the
  // placed count that decides the award.
  if (g->photo_task != nullptr) g->photo_task->of_set_piece_status(currentPhoto, index, 2);
  PUI::of_find_by_name_set_visible(piece, "piece_shadow", false);
  PUI::of_find_by_name_set_visible(piece, "piece_shield", false);
  PUI::of_find_by_name_set_visible(piece, "piece_shield_alpha", true);
  of_show_single_photo_touchable_pieces();
  draggedPiece = nullptr;
  Node* parentNode = piece->getParent();
  of_work_after_piece_status_turn_to_ok(currentPhoto,
                                        parentNode ? parentNode->convertToWorldSpace(target) : target);
}

void DialogPhotoCollect::of_play_ani_by_piece_id(int32_t index) {
  if (index < 0 || index >= kPieceCount) return;
  Node* single = of_single_photo();
  Node* anchors = single ? PUI::of_find_by_name(single, "node_pos_for_piece_ok_ani") : nullptr;
  if (anchors == nullptr) return;
  const Vec2 at = effectPositions[static_cast<size_t>(index)];
  PUI::of_create_movie_by_csb_once(anchors, kEffectCsb, at.x, at.y, 0, 1.0f);
}

// Sends a particle from the placed piece to the box for the current count. The count is read now
// and carried along, so a landing pays for its own placement even if more pieces were placed
// meanwhile.
void DialogPhotoCollect::of_work_after_piece_status_turn_to_ok(int32_t id, const Vec2& worldPoint) {
  const int32_t placed = g->photo_task != nullptr ? g->photo_task->of_get_photo_ok_piece_count(id) : 0;
  ParticleSystemQuad* particle =
      root != nullptr && FileUtils::getInstance()->isFileExist(kParticle) ? ParticleSystemQuad::create(kParticle)
                                                                          : nullptr;
  if (particle == nullptr) {
    // Nothing to carry the placement to its box: pay the box now instead of never.
    check_need_award_box(id, placed);
    return;
  }
  busy = true;
  flights += 1;
  flyingPlaced.push_back(placed);
  g->play_sound("ttllxx_sfx/sound_create.mp3");

  // Counts up to 3 fly to box 0, 4 to 9 to box 1 and 10 to 16 to box 2. If the box node is
  // missing, the particle ends where it started and its landing still pays.
  Node* goal = of_bottom_child(boxName(placed <= 3 ? 0 : placed <= 9 ? 1 : 2));
  const Vec2 start = root->convertToNodeSpace(worldPoint);
  Vec2 end = start;
  if (goal != nullptr) {
    const Size size = goal->getContentSize();
    end = root->convertToNodeSpace(goal->convertToWorldSpace(Vec2(size.width / 2, size.height / 2)));
  }
  particle->setPosition(start);
  root->addChild(particle, 100);
  const Vec2 middle = (start + end) * 0.5f;
  BezierConfig path;
  // The control points lie on opposite sides of the midpoint and bend the path into an S. For a
  // midpoint of (400, 900) they are (750, 1250) and (50, 550).
  path.controlPoint_1 = middle + Vec2(350, 350);
  path.controlPoint_2 = middle + Vec2(-350, -350);
  path.endPosition = end;
  particle->runAction(Sequence::create(BezierTo::create(0.6f, path), DelayTime::create(0.3f),
                                       FadeOut::create(0.2f), CallFunc::create([this, id, placed] {
                                         // Runs about 1.1 seconds after the placement, once
                                         // flight, delay and fade are over. The flight is struck
                                         // off before the box is paid, so of_left_open does not
                                         // find the same award again.
                                         flights -= 1;
                                         auto it = std::find(flyingPlaced.begin(), flyingPlaced.end(), placed);
                                         if (it != flyingPlaced.end()) flyingPlaced.erase(it);
                                         check_need_award_box(id, placed);
                                         of_clear_busy();
                                       }),
                                       RemoveSelf::create(), nullptr));
}

// Another particle may still be in the air, so `busy` drops only with the last one.
void DialogPhotoCollect::of_clear_busy() { busy = flights > 0; }

namespace {

void setProgress(Node* bar, Node* label, int32_t placed) {
  if (auto* loading = dynamic_cast<ui::LoadingBar*>(bar))
    loading->setPercent(static_cast<float>(placed * 100 / DialogPhotoCollect::kPieceCount));
  if (auto* text = dynamic_cast<ui::TextBMFont*>(label)) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d/%d", static_cast<int>(placed), DialogPhotoCollect::kPieceCount);
    text->setString(buf);
  }
}

}  // namespace

// Moves the bar and pays when the count is exactly 3, 9 or 16. Other counts, such as 4, just move
// the bar, so a box is not paid again by the pieces after it.
void DialogPhotoCollect::check_need_award_box(int32_t id, int32_t placed) {
  if (id == comingSoonId) {
    if (Node* bottom = root ? PUI::of_find_by_name(root, "node_bottom_container") : nullptr)
      bottom->setVisible(false);
    return;
  }
  setProgress(of_bottom_child("loadingbar_1"), of_bottom_child("fnt_progress"), placed);
  of_hide_box_gifts();
  auto markBox = [this](size_t box) {
    if (Node* button = of_bottom_child(boxName(box))) PUI::of_find_by_name_set_visible(button, "sprite_box_ok", true);
  };
  if (placed == kPieceCount) {
    markBox(2);
    refresh_list_view_photo(id);
    // Set in the same callback that struck off the last flight, so is_award_pending() stays true
    // through the fade below and the screen cannot be closed before the award is made.
    finalAwardPending = true;
    Node* single = of_single_photo();
    if (single != nullptr) {
      PUI::of_find_by_name_set_visible(single, "sp_gray_line", false);
      PUI::of_find_by_name_set_visible(single, "node_pieces", false);
    }
    auto* colour = dynamic_cast<Sprite*>(single ? PUI::of_find_by_name(single, "sp_bg_normal") : nullptr);
    if (colour == nullptr) {
      // Without the colour picture there is nothing to fade in, so the award is made at once and
      // the flag does not stay up.
      of_callback_all_pieces_ok(id);
      return;
    }
    colour->setTexture(of_get_photo_path_by_id(id, false));
    // Made fully transparent before it is shown, so the picture fades in over 1.5 seconds instead
    // of flashing up first.
    colour->setOpacity(0);
    colour->setVisible(true);
    colour->runAction(Sequence::create(FadeIn::create(1.5f),
                                       CallFunc::create([this, id] { of_callback_all_pieces_ok(id); }), nullptr));
  } else if (placed == 9) {
    markBox(1);
    of_make_award(kAwards[1]);
  } else if (placed == 3) {
    markBox(0);
    of_make_award(kAwards[0]);
  }
}

void DialogPhotoCollect::of_callback_all_pieces_ok(int32_t id) {
  of_show_introduction(of_single_photo(), id);
  of_make_award(kAwards[2]);
  finalAwardPending = false;
}

void DialogPhotoCollect::of_left_open() {
  // The boxes the pieces in the air were on their way to, and the photo's
  // own award while it fades in: nothing else records them.
  std::vector<const char*> owed;
  // Only counts that end a stretch owe something: with 8, 9 and 10 in the air, just the award of
  // box 1 is granted.
  for (int32_t placed : flyingPlaced) {
    if (placed == 3) owed.push_back(kAwards[0]);
    else if (placed == 9) owed.push_back(kAwards[1]);
    else if (placed == kPieceCount) owed.push_back(kAwards[2]);
  }
  // A count of 16 still in the air has been added by the loop above, so the final award is not
  // granted twice.
  if (finalAwardPending && std::find(flyingPlaced.begin(), flyingPlaced.end(), kPieceCount) == flyingPlaced.end())
    owed.push_back(kAwards[2]);
  flyingPlaced.clear();
  finalAwardPending = false;
  for (const char* award : owed) {
    std::string items = award;
    const std::string box = "NEED_BOX_TOUCH:";
    // The marker in front is cut off, leaving the plain item list for the player data:
    // "beforelineline,1;beforesame,1" for box 0.
    if (items.rfind(box, 0) == 0) items = items.substr(box.size());
    log("DialogPhotoCollect: closed before its award %s was shown; granted", items.c_str());
    if (g->player != nullptr) g->player->of_award_by_string(items);
  }
}

void DialogPhotoCollect::of_make_award(const char* award) {
  // The award text goes through the shared g->message, so it is set before the award dialog is
  // made.
  g->message = award;
  DialogAwardShow::make(this, 999, nullptr);
}

// Brings the bar and the box marks in line with the photo being shown. It pays nothing: a photo
// with 10 placed pieces gets boxes 0 and 1 marked as done, without any award.
void DialogPhotoCollect::of_update_node_bottom_after_switch_photo(int32_t id) {
  Node* bottom = root ? PUI::of_find_by_name(root, "node_bottom_container") : nullptr;
  if (bottom == nullptr) return;
  if (id == comingSoonId) {
    bottom->setVisible(false);
    return;
  }
  // The coming-soon entry hides the whole bottom part, so it has to be shown again for a real
  // photo.
  bottom->setVisible(true);
  const int32_t placed = g->photo_task != nullptr ? g->photo_task->of_get_photo_ok_piece_count(id) : 0;
  setProgress(of_bottom_child("loadingbar_1"), of_bottom_child("fnt_progress"), placed);
  of_hide_box_gifts();
  const int32_t needed[3] = {3, 9, kPieceCount};
  for (size_t box = 0; box < 3; ++box) {
    if (Node* button = of_bottom_child(boxName(box)))
      PUI::of_find_by_name_set_visible(button, "sprite_box_ok", placed >= needed[box]);
  }
}

// Toggles the gift preview of the clicked box and hides the other two, so at most one is open. All
// three previews are looked up first, and if one is missing nothing changes.
void DialogPhotoCollect::on_click_box(Ref* sender, const std::array<ui::Button*, 3>& boxes) {
  std::array<Node*, 3> gifts{};
  for (size_t i = 0; i < boxes.size(); ++i) {
    gifts[i] = boxes[i] ? PUI::of_find_by_name(boxes[i], giftName(i)) : nullptr;
    if (gifts[i] == nullptr) return;
  }
  for (size_t i = 0; i < boxes.size(); ++i) {
    if (boxes[i] == sender) gifts[i]->setVisible(!gifts[i]->isVisible());
    else gifts[i]->setVisible(false);
  }
}

void DialogPhotoCollect::on_click_shield() { of_hide_box_gifts(); }

// Also called when a touch begins on the pieces, when the bar is updated and on a click on the
// shield, so an open preview does not linger.
void DialogPhotoCollect::of_hide_box_gifts() {
  for (size_t i = 0; i < 3; ++i) {
    if (Node* box = of_bottom_child(boxName(i))) PUI::of_find_by_name_set_visible(box, giftName(i), false);
  }
}
