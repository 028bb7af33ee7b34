// Pause menu: the pause page, the leaving confirmation and the two switches.
#include "dialog/DialogPause/DialogPause.h"

#include "base/PF.h"
#include "base/PUI.h"
#include "dialog/DialogBind.h"
#include "dialog/DialogConfirmExitTreasure.h"
#include "engine/Engine.h"
#include "manager/CandyManager.h"
#include "manager/PlayerData.h"
#include "manager/TrackManager.h"
#include "manager/TreasureTask.h"

using namespace engine;

namespace {

// Runs the pause from its first page to a single answer for the listener. Resuming answers
// directly, while home and retry first go through a confirmation: the plain page, or the treasure
// dialog when a treasure stage is at stake. Every answer passes through send, which lets only the
// first one out. The sound and music switches work beside this, changing the shared flags in g and
// storing them without ending the pause.
const char* const kPauseFile = "csb/tamber_ui_2021/dialog_pause.csb";
const char* const kAskFile = "csb/tamber_ui_2021/dialog_pause_ask_exit.csb";
const char* const kClick = "ttllxx_sfx/sound_button_clicked.mp3";
const char* const kGameMusic = "ttllxx_sfx/music_gaming.mp3";

// Null when the node is missing or is not a button.
ui::Button* button(Node* root, const char* name) {
  return dynamic_cast<ui::Button*>(PUI::of_find_by_name(root, name));
}

const char* flag(bool on) { return on ? "true" : "false"; }

}  // namespace

DialogPause* DialogPause::make(Node* parent, int32_t z, DialogListener* listener) {
  return DialogBase::of_make<DialogPause>(parent, z, listener);
}

void DialogPause::of_init_ui() {
  // Counted before the page is opened, so a pause whose page fails to load counts too.
  g->pause_count += 1;
  Node* page = of_open_scene(kPauseFile, 80, 100);
  if (page == nullptr) return;
  // on_ask uses this name to hide the page and, if need be, to bring it back.
  page->setName(kPageName);
  // Both pages have a "button_close", "button_home" and "button_retry":
  // each page binds its own.
  PUI::of_bind_click(page, "button_close", [this] { on_resume(); });
  // Home and retry send nothing yet; they only open the confirmation.
  PUI::of_bind_click(page, "button_home", [this] { on_ask("home"); });
  PUI::of_bind_click(page, "button_retry", [this] { on_ask("retry"); });
  PUI::of_bind_click(page, "button_sound", [this] { on_sound(); });
  PUI::of_bind_click(page, "button_sound2", [this] { on_sound(); });
  PUI::of_bind_click(page, "button_music", [this] { on_music(); });
  PUI::of_bind_click(page, "button_music2", [this] { on_music(); });
  // Fetched before of_show_switches, which works on these pointers.
  buttonMusic = button(page, "button_music");
  buttonMusic2 = button(page, "button_music2");
  buttonSound = button(page, "button_sound");
  buttonSound2 = button(page, "button_sound2");
  of_show_switches();
}

// Each switch is a pair of buttons, one for on and one for off, and the flag decides which of the
// two is visible. Both buttons of a pair call the same toggle.
void DialogPause::of_show_switches() {
  PUI::of_node_set_visible(buttonMusic, g->music_on);
  PUI::of_node_set_visible(buttonMusic2, !g->music_on);
  PUI::of_node_set_visible(buttonSound, g->sound_on);
  PUI::of_node_set_visible(buttonSound2, !g->sound_on);
}

void DialogPause::send(DialogAction action) {
  // One answer per pause: a second press in the same frame would cost a
  // second life on the way out.
  if (answered) return;
  // Set before the listener is called, so an answer sent from within that call is dropped as well.
  answered = true;
  if (listener != nullptr) listener->doDialogAction(this, action);
}

// Also serves the close button of the confirmation page, so backing out there resumes play and
// does not return to the pause page.
void DialogPause::on_resume() {
  g->play_sound(kClick);
  send(DialogAction::resume_play);
}

void DialogPause::on_ask(const std::string& which) {
  // Needed by the treasure dialog, which answers just yes or no; doDialogAction reads it to know
  // what was confirmed. The plain page has separate home and retry buttons instead.
  asked = which;
  PUI::of_find_by_name_set_visible(this, kPageName, false);
  const int32_t stage = g->treasure_task != nullptr ? g->treasure_task->of_get_stage() : 0;
  // From stage 1 on, leaving puts treasure progress at stake and gets its own dialog, which
  // reports back to this object.
  if (stage >= 1) {
    DialogConfirmExitTreasure::make(this, 999, this);
    return;
  }
  Node* ask = of_open_scene(kAskFile, 80, 100);
  if (ask == nullptr) {
    // Without its confirmation the pause page comes back, so that play can
    // still resume, and it closes the dialog again.
    Node* page = PUI::of_find_by_name(this, kPageName);
    PUI::of_node_set_visible(page, true);
    closeNode = page;
    closeCsb = page != nullptr ? kPauseFile : "";
    closeStartFrame = 100;
    closeEnd = -1;
    return;
  }
  PUI::of_bind_click(ask, "button_close", [this] { on_resume(); });
  PUI::of_bind_click(ask, "button_home", [this] { on_menu(); });
  PUI::of_bind_click(ask, "button_retry", [this] { on_retry(); });
  const bool unlimited = g->player != nullptr && g->player->is_life_unlimited();
  // Shows the life that leaving costs, or "T" while lives are unlimited. Missing player data
  // counts as limited.
  PUI::of_find_by_name_textbmfont_set_text(ask, "label_life_count_number", unlimited ? "T" : "-1");
  dialogbind::turn_sunlight(ask);
}

void DialogPause::on_menu() {
  g->play_sound(kClick);
  // After send only g is used, no member of this dialog, so the code does not depend on what the
  // listener does with it. on_retry keeps the same order.
  send(DialogAction::quit_level);
  if (g->track_manager != nullptr) g->track_manager->of_track_level_exit();
}

void DialogPause::on_retry() {
  g->play_sound(kClick);
  send(DialogAction::restart_level);
  if (g->track_manager != nullptr) g->track_manager->of_track_level_retry();
}

void DialogPause::doDialogAction(DialogBase* from, DialogAction action) {
  // The confirmation is closed first, whatever its answer; an action other than yes or no then has
  // no further effect.
  if (from != nullptr) from->of_close();
  if (action == DialogAction::confirm_no) {
    g->play_sound(kClick);
    send(DialogAction::resume_play);
  } else if (action == DialogAction::confirm_yes) {
    // Anything but "home" restarts the level; on_ask is called with "home" or "retry" only.
    if (asked == "home") on_menu();
    else on_retry();
  }
}

void DialogPause::on_sound() {
  // Flipped first, because the buttons and the stored text are both taken from the new value.
  g->sound_on = !g->sound_on;
  of_show_switches();
  PF::write_string("ib_sound", flag(g->sound_on));
  g->play_sound(kClick);
}

void DialogPause::on_music() {
  g->music_on = !g->music_on;
  // Turning music on starts the track again as a loop, since turning it off stops it and does not
  // pause it.
  if (g->music_on) Audio::getInstance()->playBackgroundMusic(kGameMusic, true);
  else Audio::getInstance()->stopBackgroundMusic();
  PF::write_string("ib_music", flag(g->music_on));
  g->play_sound(kClick);
  of_show_switches();
}
