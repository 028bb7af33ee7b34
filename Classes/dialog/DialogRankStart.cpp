// The competition start notice.
#include "dialog/DialogRankStart.h"

#include "base/PUI.h"
#include "manager/CandyManager.h"
#include "manager/RankTask.h"

namespace {
const char* const kFile = "csb/tamber_ui_competition/dialog_rank_start.csb";
}

void DialogRankStart::of_init_ui() {
  of_open_scene(kFile, 40, 50);
  PUI::of_bind_click(this, "button_continue", [this] { on_continue(); });
}

void DialogRankStart::on_continue() {
  if (g->rank_task) g->rank_task->of_start(g->game_level);
  // Reports first, then closes itself: the listener gets no sender.
  if (listener) listener->doDialogAction(nullptr, DialogAction::rank_start_done);
  of_close();
}
