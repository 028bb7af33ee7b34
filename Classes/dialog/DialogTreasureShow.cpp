// The treasure-run ladder: boxes below the current stage and steps beyond
// the streak are disabled; the time left is refreshed every second.
#include "dialog/DialogTreasureShow.h"

#include <string>

#include "base/PF.h"
#include "base/PUI.h"
#include "manager/CandyManager.h"
#include "manager/TreasureTask.h"

namespace {
const char* const kFile = "csb/tamber_ui_box_treasure/layer_box_treasure_show.csb";
}

void DialogTreasureShow::of_init_ui() {
  // No close animation: the ladder goes at once.
  of_open_scene(kFile, 50, -1);

  PUI::of_bind_click(this, "button_close", [this] { on_close(); });
  PUI::of_bind_click(this, "button_continue", [this] { on_close(); });

  const int32_t stage = g->treasure_task ? g->treasure_task->of_get_stage() : 0;
  const int32_t streak = g->treasure_task ? g->treasure_task->streak : 0;
  for (int32_t i = 1; i <= 5; ++i) PUI::of_find_by_name_set_enable(this, "button_box" + PF::tostring(i), i >= stage);
  for (int32_t i = 1; i <= 15; ++i)
    PUI::of_find_by_name_set_enable(this, "button_step" + PF::tostring(i), i <= streak);

  of_timing();
}

void DialogTreasureShow::on_close() { of_close(); }

void DialogTreasureShow::of_timing() {
  if (g->treasure_task)
    PUI::of_find_by_name_textbmfont_set_text(this, "label_treasure_time_left", g->treasure_task->of_get_time_left());
  PUI::of_run_after(this, 1.0f, [this] { of_timing(); });
}
