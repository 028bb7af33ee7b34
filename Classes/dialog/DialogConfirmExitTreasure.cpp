// The treasure-run exit confirmation: the streak's bar and the box at stake.
#include "dialog/DialogConfirmExitTreasure.h"

#include <string>

#include "base/PF.h"
#include "base/PUI.h"
#include "engine/Engine.h"
#include "manager/CandyManager.h"
#include "manager/TreasureTask.h"

namespace {
// Shows what giving up a level would cost in a treasure run and passes the answer on. of_init_ui
// binds the two buttons first, then draws the bar from the streak and the box from the stage, both
// read from g->treasure_task. The answers go to the listener with this dialog as sender, so that
// the listener can close it.
const char* const kFile = "csb/tamber_ui_box_treasure/dialog_confirm_exit_treasure_box.csb";

engine::ui::LoadingBar* progressBar(engine::Node* root) {
  return dynamic_cast<engine::ui::LoadingBar*>(PUI::of_find_by_name(root, "loadingbar_progress"));
}
}  // namespace

DialogConfirmExitTreasure* DialogConfirmExitTreasure::make(engine::Node* parent, int32_t z,
                                                           DialogListener* listener) {
  return DialogBase::of_make<DialogConfirmExitTreasure>(parent, z, listener);
}

int32_t DialogConfirmExitTreasure::of_get_percent(int32_t streak) {
  static const int32_t kPercent[16] = {0, 10, 15, 25, 30, 35, 45, 50, 55, 60, 70, 75, 80, 85, 90, 100};
  // The two guards keep the table index between 1 and 14; a streak of 4 gives 30, while 15 or more
  // gives 100.
  if (streak <= 0) return 0;
  if (streak >= 15) return 100;
  return kPercent[streak];
}

void DialogConfirmExitTreasure::of_init_ui() {
  of_open_scene(kFile, 30, 115);

  PUI::of_bind_click(this, "button_yes", [this] { on_yes(); });
  PUI::of_bind_click(this, "button_no", [this] { on_no(); });

  // Without the bar the boxes stay as the scene file has them.
  engine::ui::LoadingBar* bar = progressBar(this);
  // The buttons are already bound at this point, so the question can still be answered.
  if (bar == nullptr) return;
  // Without a treasure task the streak and stage are both 0, which gives an empty bar and no
  // visible box.
  const int32_t streak = g->treasure_task ? g->treasure_task->streak : 0;
  const int32_t stage = g->treasure_task ? g->treasure_task->of_get_stage() : 0;
  bar->setPercent(static_cast<float>(of_get_percent(streak)));
  if (engine::Node* boxes = PUI::of_find_by_name(this, "node_message_confirm_treasure")) {
    // Stage 3 shows sp_box3 and hides the other four.
    for (int32_t i = 1; i <= 5; ++i) PUI::of_find_by_name_set_visible(boxes, "sp_box" + PF::tostring(i), i == stage);
  }
}

void DialogConfirmExitTreasure::on_yes() {
  // The bar empties before the listener acts on the answer.
  if (engine::ui::LoadingBar* bar = progressBar(this)) bar->setPercent(0);
  if (listener) listener->doDialogAction(this, DialogAction::confirm_yes);
}

void DialogConfirmExitTreasure::on_no() {
  if (listener) listener->doDialogAction(this, DialogAction::confirm_no);
}
