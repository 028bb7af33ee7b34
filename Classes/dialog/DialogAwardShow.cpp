// Award dialog: grants at opening (unless only shown), fills the item slots,
// and waits for the gift box and the close press.
#include "dialog/DialogAwardShow.h"

#include <vector>

#include "base/PF.h"
#include "dialog/DialogBind.h"
#include "manager/CandyManager.h"
#include "manager/PlayerData.h"

using namespace engine;

namespace {

// Opening takes the request out of the manager's message, strips its prefixes, grants what is left
// unless told not to, and lays the items out in slots. A single button then drives the rest: while
// the box is closed a press goes to of_open_box, after that to of_finish by way of a short timer.
// box_open and finishing carry that state from one press to the next.
const char* const kFile = "csb/tamber_ui_2021/dialog_award_show.csb";
const char* const kBoxPrefix = "NEED_BOX_TOUCH:";
const char* const kShowPrefix = "ONLY_SHOW:";
constexpr int kSlots = 10;

// Changes the text only on a match, so "ONLY_SHOW:a,1" becomes "a,1" and a text without the prefix
// stays whole.
bool take_prefix(std::string& text, const std::string& prefix) {
  if (text.compare(0, prefix.size(), prefix) != 0) return false;
  text.erase(0, prefix.size());
  return true;
}

// The row grows as fewer items are shown.
float row_factor(size_t shown) {
  if (shown >= 7) return 1.0f;
  if (shown == 6) return 1.2f;
  if (shown == 5) return 1.4f;
  if (shown == 4) return 1.6f;
  if (shown == 3) return 1.8f;
  // Reached with two, one or no items shown.
  return 2.0f;
}

}  // namespace

DialogAwardShow* DialogAwardShow::make(Node* parent, int32_t z, DialogListener* listener) {
  return DialogBase::of_make<DialogAwardShow>(parent, z, listener);
}

void DialogAwardShow::of_init_ui() {
  request = g->message;
  g->message = "";
  box_open = true;
  // The box prefix has to be tested first: each test looks at the start of the text, so the
  // reverse order of prefixes would leave the second one inside the award string.
  if (take_prefix(request, kBoxPrefix)) box_open = false;
  // Granted before anything is drawn, so closing early never loses the award.
  if (!take_prefix(request, kShowPrefix) && g->player != nullptr) g->player->of_award_by_string(request);

  finishing = false;
  of_open_scene(kFile, 30, 100);

  PUI::of_bind_click(this, "button_close", [this] { on_close(); });
  for (int i = 0; i < kSlots; ++i) PUI::of_find_by_name_set_visible(this, "node_gift" + std::to_string(i), false);

  std::vector<Node*> shown;
  for (const std::string& piece : PF::spilt(request, ";")) {
    if (piece.empty()) continue;
    std::vector<std::string> fields = PF::spilt(piece, ",");
    if (fields.size() != 2) continue;
    // The slot number is the count shown so far, not the piece's position, so a skipped piece
    // leaves no gap in the row.
    Node* slot = PUI::of_find_by_name(this, "node_gift" + std::to_string(shown.size()));
    if (slot == nullptr) continue;  // granted all the same, only not shown
    const std::string icon = "icon_" + fields[0];
    slot->setVisible(true);
    if (auto* count = dialogbind::label(slot, "label_count")) {
      // A piece "life_unlimited,2" reads "X2h", while other items get no unit.
      count->setString("X" + fields[1] + (icon == "icon_life_unlimited" ? "h" : ""));
      if (icon == "icon_coin_big" || icon == "icon_coin_little" || icon == "icon_coin_normal")
        count->setScale(count->getScaleX() * 0.7f);
    }
    PUI::of_find_by_name_set_visible(slot, "label_count_left", false);
    if (Node* icons = PUI::of_find_by_name(slot, "node_icon"))
      for (Node* child : icons->getChildren()) child->setVisible(child->getName() == icon);
    shown.push_back(slot);
  }

  if (Node* row = PUI::of_find_by_name(this, "node_gifts")) {
    float scale = row->getScaleX() * row_factor(shown.size());
    row->setScale(scale);
    // Moves the row left by half its scaled span to keep it centred: with four items, slots 300
    // apart from first to last and a row scale of 1, the factor is 1.6 and the shift is 300 * -0.5
    // * 1.6 = -240.
    if (shown.size() >= 2)
      row->setPositionX(row->getPositionX() + (shown.back()->getPositionX() - shown.front()->getPositionX()) * -0.5f * scale);
  }

  dialogbind::turn_sunlight(this);

  Node* holder = PUI::of_find_by_name(this, "node_spine_gift_box");
  SkeletonAnimation* box = nullptr;
  if (holder != nullptr) {
    box = SkeletonAnimation::createWithFile("spine/lihe_buy.skel", "spine/lihe_buy.atlas", 1.0f);
    if (box != nullptr) {
      box->setPosition(Vec2(0, 0));
      box->setName("spine_award_gift_box");
      holder->addChild(box);
      box->setAnimation(0, "act_enter", false);
      // Queued behind the entry animation, then loops until of_open_box replaces it with the exit.
      box->addAnimation(0, "act_jump", true);
    }
  }
  if (box_open) {
    if (box != nullptr) box->setVisible(false);
    of_open_box();
  } else {
    g->play_sound("ttllxx_sfx/sound_gift_box_enter.mp3");
  }
}

void DialogAwardShow::of_open_box() {
  if (closeNode != nullptr) {
    // The opening timeline may still be running on this node and would fight the new one over the
    // same properties.
    closeNode->stopAllActions();
    if (Timeline* timeline = SceneFile::createTimeline(kFile)) {
      closeNode->runAction(timeline);
      timeline->gotoFrameAndPlay(50, 90, false);
    }
  }
  if (Node* holder = PUI::of_find_by_name(this, "node_spine_gift_box"))
    PUI::of_create_movie_by_csb_once(holder, "csb/tamber_effect_2021/ani_lihe.csb", 0, 0, 0, 2.0f);
  if (auto* box = dynamic_cast<SkeletonAnimation*>(PUI::of_find_by_name(this, "spine_award_gift_box")))
    box->setAnimation(0, "act_exit", false);
  g->play_sound("ttllxx_sfx/sound_awardbox_oneshow.mp3");
}

void DialogAwardShow::on_close() {
  if (!box_open) {
    box_open = true;
    of_open_box();
    return;
  }
  if (finishing) return;
  finishing = true;
  // The delay lets the button's own callback return before the dialog is closed; finishing blocks
  // further presses meanwhile.
  PUI::of_run_after(this, 0.01f, [this] { of_finish(); });
}

void DialogAwardShow::of_finish() {
  if (listener != nullptr)
    listener->doDialogAction(this, DialogAction::award_shown);
  else
    of_close();
}
