// Photo collection: opening, the photo list, the single photo and closing.
// The tray, dragging and the award boxes live in DialogPhotoCollectPieces.cpp.
#include "dialog/DialogPhotoCollect.h"

#include <algorithm>
#include <cstdio>

#include "base/PUI.h"
#include "dialog/DialogPhotoCollectFiles.h"
#include "manager/CandyManager.h"
#include "manager/CandyTask/PhotoTask.h"

using namespace engine;
using namespace photo_files;

// Builds the photo screen from its scene file and runs everything on it except the pieces in play:
// the list, the photo in the middle, the help page and the exit. Opening fills the list first,
// then a switch to one photo id updates the list marks, rebuilds the middle and refreshes the
// bottom bar, in that order. Rebuilding the middle hands over to the tray code at its end, and
// both share `tray`, `draggedPiece` and `currentPhoto`. Piece states and counts are read from
// g->photo_task; state 2 is placed and state 1 is waiting in the tray. Switching and leaving are
// both refused while an award is still on its way.
DialogPhotoCollect* DialogPhotoCollect::make(Node* parent, int32_t z, DialogListener* listener) {
  return DialogBase::of_make<DialogPhotoCollect>(parent, z, listener);
}

// Gives back the references taken with retain() in of_init_ui and of_init_list_view_photo. Either
// pointer is null when its scene or template was not found.
DialogPhotoCollect::~DialogPhotoCollect() {
  if (timeline != nullptr) timeline->release();
  if (listTemplate != nullptr) listTemplate->release();
}

void DialogPhotoCollect::of_init_ui() {
  for (int i = 0; i < kPieceCount; ++i) {
    // The first four slots stand at x 75, 255, 435 and 615. The other twelve share one point far
    // off the screen, where waiting pieces stay until a slot comes free.
    traySlots[static_cast<size_t>(i)] = i < 4 ? Vec2(75.0f + 180.0f * static_cast<float>(i), -120.0f)
                                              : Vec2(50000.0f, -120.0f);
  }

  root = SceneFile::createNode(kCollectCsb);
  if (root == nullptr) {
    // Nothing to show and no button to leave by: do not stay counted as open.
    of_close();
    return;
  }
  const Size visible = Director::getInstance()->getVisibleSize();
  const Vec2 origin = Director::getInstance()->getVisibleOrigin();
  root->setPosition(origin + Vec2(visible.width / 2, visible.height / 2));
  addChild(root);
  if (Node* design = PUI::of_find_by_name(root, "panel_for_desigin")) design->removeFromParentAndCleanup(true);
  // The smaller ratio keeps the whole design on screen: at 1080 x 2340 the ratios are 1.0 and
  // about 1.22, so the scale is 1.0 and the spare height stays empty.
  root->setScale(std::min(visible.width / kDesignWidth, visible.height / kDesignHeight));

  // Fills targetPositions, which dragging compares against, so it has to run before any piece can
  // be touched.
  of_load_piece_positions();

  PUI::of_bind_click(root, "button_close", [this] { on_close(); });
  PUI::of_bind_click(root, "button_help", [this] { on_help(); });
  if (auto* touch = dynamic_cast<ui::Layout*>(PUI::of_find_by_name(root, "panel_for_touch"))) {
    touch->setBackGroundColorType(ui::Layout::BackGroundColorType::NONE);
    touch->setTouchEnabled(true);
    touch->addTouchEventListener(
        [this](Ref* sender, ui::Widget::TouchEventType type) { on_touch_piece(sender, type); });
  }
  if (ui::Widget* shield = PUI::of_bind_click(root, "image_shield", [this] { on_click_shield(); }))
    shield->setTouchEnabled(true);
  std::array<ui::Button*, 3> boxes{};
  for (size_t i = 0; i < boxes.size(); ++i) boxes[i] = dynamic_cast<ui::Button*>(of_bottom_child(boxName(i)));
  for (ui::Button* box : boxes) {
    // The lambda keeps its own copy of the three button pointers, since the local array is gone by
    // the time a box is clicked.
    if (box != nullptr) box->addClickEventListener([this, boxes](Ref* sender) { on_click_box(sender, boxes); });
  }

  timeline = SceneFile::createTimeline(kCollectCsb);
  if (timeline != nullptr) {
    // The timeline is played again on closing, after the opening may have ended and the action
    // manager has dropped its reference, so the dialog holds one of its own.
    timeline->retain();
    if (timeline->hasRange("open")) {
      root->runAction(timeline);
      timeline->play("open", false);
    }
  }

  // The list must be filled before the calls below, which look up items by tag to mark and scroll
  // to the chosen one.
  of_init_list_view_photo();

  int32_t shown = g->photo_task != nullptr ? g->photo_task->of_get_current_photo() : 0;
  // With no task or no current photo the screen opens on the coming-soon entry, which is appended
  // to the list even when nothing is unlocked.
  if (shown == 0) shown = comingSoonId;
  of_update_node_top_after_switch_photo(shown);
  of_init_single_photo(shown);
  of_update_node_bottom_after_switch_photo(shown);
  of_scroll_to_item(shown);
}

void DialogPhotoCollect::doDialogAction(DialogBase* from, DialogAction) {
  if (from != nullptr) from->of_close();
}

// Reads the piece and effect positions from a separate copy of the photo scene that is not added
// to the screen. The shown copy cannot serve for this later, because its waiting pieces are moved
// down to the tray slots.
void DialogPhotoCollect::of_load_piece_positions() {
  Node* single = SceneFile::createNode(kSingleCsb);
  if (single == nullptr) return;
  Node* pieces = PUI::of_find_by_name(single, "node_pieces");
  Node* anchors = PUI::of_find_by_name(single, "node_pos_for_piece_ok_ani");
  for (int i = 0; i < kPieceCount; ++i) {
    const auto k = static_cast<size_t>(i);
    if (Node* piece = pieces ? PUI::of_find_by_name(pieces, pieceName(i)) : nullptr)
      targetPositions[k] = piece->getPosition();
    if (Node* anchor = anchors ? PUI::of_find_by_name(anchors, anchorName(i)) : nullptr)
      effectPositions[k] = anchor->getPosition();
  }
}

// ---- the photo list --------------------------------------------------------

namespace {

ui::ListView* photoList(Node* root) {
  Node* top = PUI::of_find_by_name(root, "node_top_container");
  return dynamic_cast<ui::ListView*>(top ? PUI::of_find_by_name(top, "listview_top") : nullptr);
}

void loadImage(Node* item, const std::string& name, const std::string& file) {
  if (auto* image = dynamic_cast<ui::ImageView*>(PUI::of_find_by_name(item, name))) image->loadTexture(file);
}

}  // namespace

// Builds the list from one template item found in the scene: an item per unlocked photo, then the
// coming-soon entry. The photo id is stored as the item's tag, which clicks, marks and scrolling
// all rely on.
void DialogPhotoCollect::of_init_list_view_photo() {
  ui::ListView* list = photoList(root);
  if (list == nullptr) return;
  list->setScrollBarEnabled(false);
  list->setLeftPadding(30.0f);
  list->setRightPadding(30.0f);
  if (listTemplate == nullptr) {
    for (ui::Widget* item : list->getItems()) {
      if (item->getName() != "panel_listview_item_template") continue;
      listTemplate = item;
      // The list is emptied just below, which would free the template if the dialog did not hold a
      // reference to it.
      listTemplate->retain();
      break;
    }
  }
  list->removeAllItems();
  if (listTemplate == nullptr) return;

  PhotoTask* task = g->photo_task;
  auto append = [&](int32_t id) -> ui::Widget* {
    ui::Widget* item = listTemplate->clone();
    if (item == nullptr) return nullptr;
    item->setTag(id);
    item->setTouchEnabled(true);
    item->addClickEventListener([this](Ref* sender) { on_click_switch_photo(sender); });
    list->pushBackCustomItem(item);
    return item;
  };
  if (task != nullptr) {
    for (int32_t id : task->of_get_unlocked_photos()) {
      ui::Widget* item = append(id);
      if (item == nullptr) continue;
      // A photo with fewer than 16 placed pieces gets its gray picture: 15 placed still gives
      // gray, 16 gives colour.
      loadImage(item, "image_photo", of_get_photo_path_by_id(id, task->of_get_photo_ok_piece_count(id) < kPieceCount));
      PUI::of_find_by_name_set_visible(item, "image_selected", id == task->of_get_current_photo());
      PUI::of_find_by_name_set_visible(item, "image_new", task->of_get_photo_got_piece_count(id) > 0);
    }
  }
  if (ui::Widget* soon = append(comingSoonId)) {
    loadImage(soon, "image_photo", of_get_photo_path_by_id(comingSoonId, false));
    PUI::of_find_by_name_set_visible(soon, "image_selected", false);
    PUI::of_find_by_name_set_visible(soon, "image_new", false);
  }
}

// Centres the item whose tag is `id`. When no item carries it the list stays where it is.
void DialogPhotoCollect::of_scroll_to_item(int32_t id) {
  ui::ListView* list = photoList(root);
  if (list == nullptr) return;
  const auto& items = list->getItems();
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i]->getTag() != id) continue;
    list->jumpToItem(static_cast<ssize_t>(i), Vec2(0.5f, 0.5f), Vec2(0.5f, 0.5f));
    return;
  }
}

// Moves the selection to the item tagged `id` and clears it from the others in one pass. The
// chosen item also loses its new mark, which a later switch to another photo does not bring back.
void DialogPhotoCollect::of_update_node_top_after_switch_photo(int32_t id) {
  ui::ListView* list = photoList(root);
  if (list == nullptr) return;
  for (ui::Widget* item : list->getItems()) {
    const bool chosen = item->getTag() == id;
    PUI::of_find_by_name_set_visible(item, "image_bg_normal", !chosen);
    PUI::of_find_by_name_set_visible(item, "image_bg_selected", chosen);
    PUI::of_find_by_name_set_visible(item, "image_selected", chosen);
    if (chosen) PUI::of_find_by_name_set_visible(item, "image_new", false);
  }
}

// Called when the last piece lands: the item's gray picture gives way to the colour one without
// rebuilding the list, so the scroll position is kept.
void DialogPhotoCollect::refresh_list_view_photo(int32_t id) {
  ui::ListView* list = photoList(root);
  if (list == nullptr) return;
  for (ui::Widget* item : list->getItems()) {
    if (item->getTag() != id) continue;
    loadImage(item, "image_photo", of_get_photo_path_by_id(id, false));
    PUI::of_find_by_name_set_visible(item, "image_new", false);
  }
}

void DialogPhotoCollect::on_click_switch_photo(Ref* sender) {
  // The shown photo must stay while an award is on its way to its box.
  if (busy || is_award_pending() || draggedPiece != nullptr) return;
  auto* item = dynamic_cast<Node*>(sender);
  if (item == nullptr) return;
  g->play_sound(kClickSound);
  on_click_switch_photo_do(item->getTag());
}

// Clicking the photo already shown takes the same path, so its scene is rebuilt and its tray is
// ordered anew.
void DialogPhotoCollect::on_click_switch_photo_do(int32_t id) {
  of_update_node_top_after_switch_photo(id);
  of_init_single_photo(id);
  of_update_node_bottom_after_switch_photo(id);
}

std::string DialogPhotoCollect::of_get_photo_path_by_id(int32_t id, bool gray) {
  char buf[64];
  // The id is padded to three digits: 7 in gray gives photoes/normal/007_gray.png, and 999 in
  // colour gives photoes/normal/999_normal.png.
  std::snprintf(buf, sizeof buf, gray ? "photoes/normal/%03d_gray.png" : "photoes/normal/%03d_normal.png",
                static_cast<int>(id));
  return buf;
}

// ---- the single photo --------------------------------------------------------

Node* DialogPhotoCollect::of_single_photo() const {
  Node* middle = root ? PUI::of_find_by_name(root, "node_middle_container") : nullptr;
  return middle ? middle->getChildByName(singlePhotoName) : nullptr;
}

Node* DialogPhotoCollect::of_bottom_child(const std::string& name) const {
  Node* bottom = root ? PUI::of_find_by_name(root, "node_bottom_container") : nullptr;
  return bottom ? PUI::of_find_by_name(bottom, name) : nullptr;
}

namespace {

void setPicture(Node* node, const std::string& file) {
  if (auto* sprite = dynamic_cast<Sprite*>(node)) sprite->setTexture(file);
}

}  // namespace

void DialogPhotoCollect::of_show_introduction(Node* single, int32_t id) {
  auto* intro = dynamic_cast<ui::TextBMFont*>(single ? PUI::of_find_by_name(single, "fnt_introduce") : nullptr);
  if (intro == nullptr) return;
  intro->setVisible(true);
  intro->setString(g->photo_task != nullptr ? g->photo_task->of_get_photo_info(id) : std::string());
  intro->setLineSpacing(25.0f);
  intro->setTextHorizontalAlignment(TextHAlignment::CENTER);
}

// Replaces the middle scene and shows one of three forms: the coming-soon page, the finished
// picture with its introduction, or the gray picture with placed pieces and a filled tray.
void DialogPhotoCollect::of_init_single_photo(int32_t id) {
  Node* middle = root ? PUI::of_find_by_name(root, "node_middle_container") : nullptr;
  if (middle == nullptr) return;
  middle->removeAllChildrenWithCleanup(true);
  // These pointers are not owned and refer to sprites of the scene just removed, so they are
  // dropped before anything can touch them.
  tray.clear();
  draggedPiece = nullptr;
  Node* single = SceneFile::createNode(kSingleCsb);
  if (single == nullptr) return;
  single->setName(singlePhotoName);
  middle->addChild(single);

  if (id == comingSoonId) {
    PUI::of_find_by_name_set_visible(single, "sp_bg_gray", false);
    PUI::of_find_by_name_set_visible(single, "sp_gray_line", false);
    PUI::of_find_by_name_set_visible(single, "node_pieces", false);
    Node* normal = PUI::of_find_by_name_set_visible(single, "sp_bg_normal", true);
    setPicture(normal, of_get_photo_path_by_id(comingSoonId, false));
    PUI::of_find_by_name_set_visible(single, "fnt_title", true);
    PUI::of_find_by_name_textbmfont_set_text(single, "fnt_title", "Coming Soon");
    PUI::of_find_by_name_set_visible(single, "fnt_introduce", false);
    // Leaves before currentPhoto is set, so it still names the last real photo. The tray is empty
    // here, so no piece can be placed under that id.
    return;
  }

  currentPhoto = id;
  PhotoTask* task = g->photo_task;
  const std::vector<int32_t> states = task != nullptr ? task->of_get_pieces(id) : std::vector<int32_t>();
  // The code below indexes one state per piece, so a list of any other length, including the empty
  // one used without a task, clears the middle and stops.
  if (states.size() != static_cast<size_t>(kPieceCount)) {
    middle->removeAllChildrenWithCleanup(true);
    PHOTO_COLLECT_ERROR("of_init_single_photo");
    return;
  }
  const auto placed = std::count(states.begin(), states.end(), 2);
  if (placed == kPieceCount) {
    PUI::of_find_by_name_set_visible(single, "sp_bg_gray", false);
    PUI::of_find_by_name_set_visible(single, "sp_gray_line", false);
    PUI::of_find_by_name_set_visible(single, "node_pieces", false);
    PUI::of_find_by_name_set_visible(single, "fnt_title", false);
    setPicture(PUI::of_find_by_name_set_visible(single, "sp_bg_normal", true), of_get_photo_path_by_id(id, false));
    of_show_introduction(single, id);
    return;
  }

  if (Node* gray = PUI::of_find_by_name_set_visible(single, "sp_bg_gray", true)) {
    setPicture(gray, of_get_photo_path_by_id(id, true));
    gray->setOpacity(200);
  }
  if (Node* line = PUI::of_find_by_name_set_visible(single, "sp_gray_line", true)) line->setOpacity(100);
  Node* pieces = PUI::of_find_by_name_set_visible(single, "node_pieces", true);
  PUI::of_find_by_name_set_visible(single, "sp_bg_normal", false);
  PUI::of_find_by_name_set_visible(single, "fnt_title", false);
  PUI::of_find_by_name_set_visible(single, "fnt_introduce", false);
  if (pieces == nullptr) return;
  for (int i = 0; i < kPieceCount; ++i) {
    auto* piece = dynamic_cast<Sprite*>(PUI::of_find_by_name(pieces, pieceName(i)));
    if (piece == nullptr) continue;
    piece->setTag(i);
    const bool isPlaced = states[static_cast<size_t>(i)] == 2;
    // Pieces that are not placed start hidden. The tray step at the end shows up to four of the
    // waiting ones, and those not yet won stay hidden.
    piece->setVisible(isPlaced);
    if (isPlaced) of_create_clipping_node_then_add_to_piece(piece, id, i, 2);
  }
  of_init_single_photo_touchable_pieces(id);
}

// Dresses a bare piece sprite with its part of the colour photo, cut out by the piece's own shape,
// and with the frames for its state. The piece must still stand at its place in the photo, because
// that position picks the part shown.
void DialogPhotoCollect::of_create_clipping_node_then_add_to_piece(Sprite* piece, int32_t id, int32_t index,
                                                                    int32_t kind) {
  if (piece == nullptr) return;
  const Size size = piece->getContentSize();
  const Vec2 centre(size.width / 2, size.height / 2);
  // The piece's own texture serves as the stencil. Without a texture file the cut-out is skipped,
  // but the frames are still added.
  const std::string mask = piece->getTextureFile();
  if (Sprite* stencil = mask.empty() ? nullptr : Sprite::create(mask)) {
    if (ClippingNode* clip = ClippingNode::create(stencil)) {
      clip->setAlphaThreshold(0.5f);
      clip->setInverted(false);
      clip->setPosition(centre);
      clip->setCascadeOpacityEnabled(true);
      piece->addChild(clip);
      if (Sprite* photo = Sprite::create(of_get_photo_path_by_id(id, false))) {
        photo->setAnchorPoint(Vec2::ZERO);
        // Shifts the photo back by the piece's position: for a piece at (300, 500) the photo's
        // lower left corner lies at (-300, -500) from the clip, so the area around that spot shows
        // through.
        photo->setPosition(Vec2::ZERO - piece->getPosition());
        clip->addChild(photo);
      }
    }
  }
  auto addPicture = [&](const std::string& name, const std::string& file, int z, bool visible) {
    // A frame that is already there is kept, so asking for the same name twice adds one sprite.
    if (piece->getChildByName(name) != nullptr) return;
    Sprite* sprite = Sprite::create(file);
    if (sprite == nullptr) return;
    sprite->setName(name);
    sprite->setPosition(centre);
    sprite->setCascadeOpacityEnabled(true);
    sprite->setVisible(visible);
    piece->addChild(sprite, z);
  };
  if (kind == 2) {
    addPicture("piece_shield_alpha", placedFrameFile(index), 0, true);
  } else if (kind == 1) {
    // The placed frame is added hidden now, so that placing the piece later just switches
    // visibility between these named children.
    addPicture("piece_shield_alpha", placedFrameFile(index), 0, false);
    addPicture("piece_shield", trayFrameFile(index), 0, true);
    // The negative order draws the shadow behind the piece itself.
    addPicture("piece_shadow", shadowFile(index), -1, true);
  }
}

// ---- help and closing ----------------------------------------------------------

void DialogPhotoCollect::on_help() {
  Node* container = root ? PUI::of_find_by_name(root, "node_help_container") : nullptr;
  if (container == nullptr) return;
  // Clears an earlier help page first, so repeated clicks do not stack pages on each other.
  container->removeAllChildrenWithCleanup(true);
  Node* help = SceneFile::createNode(kHelpCsb);
  if (help == nullptr) return;
  container->addChild(help);
  if (ui::Widget* panel = PUI::of_bind_click(help, "Panel_1", [this] { on_help_close(); }))
    panel->setTouchEnabled(true);
}

void DialogPhotoCollect::on_help_close() {
  if (Node* container = root ? PUI::of_find_by_name(root, "node_help_container") : nullptr)
    container->removeAllChildrenWithCleanup(true);
}

// Plays the closing frames if there are any and removes the screen on the last one. `closing` is
// set at once, so a second click is ignored and no further piece can be picked up or placed
// meanwhile.
void DialogPhotoCollect::on_close() {
  // Leaving now would lose an award that has no record anywhere yet.
  if (is_award_pending() || closing) return;
  g->play_sound(kClickSound);
  if (root != nullptr && timeline != nullptr && timeline->hasRange("close")) {
    closing = true;
    // A finished opening has left the node's running actions.
    if (Timeline::getRunningTimeline(root) != timeline) root->runAction(timeline);
    // The callback is set before play, so it is in place whenever the last frame is reached.
    timeline->setLastFrameCallFunc([this] { of_remove_self(); });
    timeline->play("close", false);
    return;
  }
  // No closing frames: leave at once rather than leave the player stuck.
  of_remove_self();
}

// May be reached more than once; `removed` lets just the first call close the dialog.
void DialogPhotoCollect::of_remove_self() {
  if (removed) return;
  removed = true;
  closing = true;
  // No close node: the base's close removes the screen at once, with the
  // award dialogs opened on it, and counts it down.
  of_close();
}
