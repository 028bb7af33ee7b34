// The snowman event start notice.
#include "dialog/DialogSnowmanStart.h"

#include "base/PUI.h"
#include "board/LevelList.h"
#include "manager/CandyManager.h"
#include "manager/SnowmanTask.h"

namespace {
const char* const kFile = "csb/tamber_ui_little_building/dialog_snowman_start.csb";
}

void DialogSnowmanStart::of_init_ui() {
  of_open_scene(kFile, 40, 50);
  PUI::of_bind_click(this, "button_continue", [this] { on_continue(); });
}

// Also runs through of_way_out() when the page could not be opened, so it must not depend on a
// node of the scene.
void DialogSnowmanStart::on_continue() {
  if (g->snowman_task) {
    // The newest unlocked level's number.
    const int64_t level = g->level_list ? static_cast<int64_t>(g->level_list->of_get_last_unlocked()) + 1 : 1;
    // Opened before the report, so a listener that looks at the task already finds the new event.
    g->snowman_task->of_open_new_task(level);
  }
  if (listener) listener->doDialogAction(nullptr, DialogAction::snowman_start_done);
  of_close();
}
