// The snowman progress panel: bar segments, the snowman's forms, the reward
// boxes and the time left.
#include "dialog/PanelSnowman.h"

#include <algorithm>
#include <string>

#include "base/PF.h"
#include "base/PUI.h"
#include "engine/Engine.h"
#include "manager/CandyManager.h"
#include "manager/SnowmanTask.h"

using namespace engine;

namespace {

const char* const kPanelFile = "csb/tamber_ui_little_building/panel_snowman_down.csb";
const char* const kBarFile = "csb/tamber_ui_little_building/node_snowman_loading_bar.csb";
const char* const kGrewEffect = "csb/tamber_ui_little_building/effect_snowman_grew.csb";
// Frames of one stage's segment of the bar.
constexpr int32_t kFramesPerStage = 21;
constexpr float kGrowDelay = 1.6f;
// Rewards are paid at stages 2, 6 and 12.
constexpr int64_t kBoxStages[3] = {2, 6, 12};

// Boxes count from 0: "button_box0" to "button_box2", in the order of kBoxStages.
std::string boxName(int32_t i) { return "button_box" + PF::tostring(i); }

// Runs a fresh bar timeline on "node_progress", replacing the one before.
Timeline* runBar(Node* panel) {
  Node* progress = PUI::of_find_by_name(panel, "node_progress");
  if (progress == nullptr) return nullptr;
  Timeline* bar = SceneFile::createTimeline(kBarFile);
  if (bar == nullptr) return nullptr;
  // Stops only what runs on the progress node; the timer and the delayed growth run on the panel
  // and carry on.
  progress->stopAllActions();
  progress->runAction(bar);
  return bar;
}

}  // namespace

// The panel stays null without a parent or when its file fails to load, which is why the other
// methods check it first.
PanelSnowman::PanelSnowman(Layer* parent) : parent(parent) { of_init_ui(); }

PanelSnowman::~PanelSnowman() {
  if (panel == nullptr) return;
  // The timer, the delayed growth and the box buttons all call this object.
  // The leaving animation calls nothing and plays on after the object goes.
  panel->stopAllActionsByTag(kTimerTag);
  panel->stopAllActionsByTag(kGrowTag);
  // Clears the callbacks that captured this object, as the panel can stay on screen after it.
  for (int32_t i = 0; i < 3; ++i) PUI::of_bind_click(panel, boxName(i), nullptr);
  // Gives back the reference taken in of_init_ui(); the parent still holds its own while the panel
  // is its child.
  panel->release();
}

// First frame of a stage's segment: stage 3 gives 63 - 21 = 42. Stage 0 and below give 0, and
// stages above 12 count as 12, giving 231.
int32_t PanelSnowman::of_get_bar_start(int64_t stage) {
  return static_cast<int32_t>(std::max<int64_t>(0, kFramesPerStage * std::clamp<int64_t>(stage, 0, 12) - kFramesPerStage));
}

// Last frame of the segment, one before the next begins: stage 3 ends at 62 and stage 4 starts at
// 63. Stage 12 ends at 251.
int32_t PanelSnowman::of_get_bar_end(int64_t stage) {
  if (stage < 1) return 0;
  return static_cast<int32_t>(kFramesPerStage * std::min<int64_t>(stage, 12) - 1);
}

// Two stages share a form: 0 and 1 give form 0, 2 and 3 give form 1, and 12 or more gives form 6.
int32_t PanelSnowman::of_get_form(int64_t stage) { return static_cast<int32_t>(std::clamp<int64_t>(stage / 2, 0, 6)); }

void PanelSnowman::of_init_ui() {
  if (parent == nullptr) return;
  panel = SceneFile::createNode(kPanelFile);
  if (panel == nullptr) return;
  // Keeps the panel alive even if the parent lets it go first, since the destructor still works on
  // it.
  panel->retain();
  g->of_set_ui_by_country(panel);
  panel->setPosition(0, 0);
  panel->setScale(g->width_factor);
  parent->addChild(panel, 960);
  if (Timeline* arrival = SceneFile::createTimeline(kPanelFile)) {
    panel->runAction(arrival);
    arrival->gotoFrameAndPlay(0, 20, false);
  }

  if (auto* data = static_cast<SkeletonData*>(g->skeleton_snowman)) {
    Node* building = PUI::of_find_by_name(panel, "node_building");
    snowman = building ? SkeletonAnimation::createWithData(data) : nullptr;
    if (snowman) {
      snowman->setPosition(0, 0);
      // Hidden until of_set_stage() has chosen an animation for it.
      snowman->setVisible(false);
      building->addChild(snowman, 0);
    }
  }

  for (int32_t i = 0; i < 3; ++i) PUI::of_bind_click(panel, boxName(i), [this, i] { on_box(i); });
  // No box has this index, so the call just hides all the gift messages.
  on_box(999);

  time_label = dynamic_cast<ui::TextBMFont*>(PUI::of_find_by_name(panel, "label_time_left"));
  of_timing();
}

void PanelSnowman::of_timing() {
  if (panel == nullptr) return;
  Action* again = PUI::of_run_after(panel, 1.0f, [this] { of_timing(); });
  // The tag lets the destructor stop the timer without stopping the panel's other actions.
  again->setTag(kTimerTag);
  if (time_label && g->snowman_task) time_label->setString(g->snowman_task->of_get_time_left());
}

// With animation, stage is the one just reached: the bar waits at the start of its segment and the
// snowman in the form of the stage before, until of_play_grew() runs 1.6 seconds later. Without
// it, the final state shows at once.
void PanelSnowman::of_set_stage(int64_t stage, bool animate) {
  if (panel == nullptr) return;
  const int32_t from = of_get_bar_start(stage);
  const int32_t to = of_get_bar_end(stage);
  Timeline* bar = runBar(panel);
  if (!animate) {
    if (bar) bar->gotoFrameAndPause(to);
    if (snowman) {
      snowman->setAnimation(0, "status_stage" + PF::tostring(of_get_form(stage)), true);
      snowman->setVisible(true);
    }
  } else {
    if (snowman) {
      snowman->setAnimation(0, "status_stage" + PF::tostring(of_get_form(stage - 1)), true);
      snowman->setVisible(true);
    }
    if (bar) bar->gotoFrameAndPause(from);
    PUI::of_run_after(panel, kGrowDelay, [this, stage, from, to] { of_play_grew(stage, from, to); })->setTag(kGrowTag);
  }
  of_hide_box(stage, animate);
}

void PanelSnowman::of_play_grew(int64_t stage, int32_t from, int32_t to) {
  if (panel == nullptr) return;
  if (Timeline* bar = runBar(panel)) bar->gotoFrameAndPlay(from, to, false);
  const std::string form = PF::tostring(of_get_form(stage));
  if (snowman) {
    // Every second stage the snowman grows into its next form.
    if (stage <= 0 || stage % 2 != 0) {
      snowman->setAnimation(0, "status_stage" + form, true);
    } else {
      // The growth plays once and the looping form is queued behind it. Stage 4 plays
      // "snowman_stage2", then "status_stage2".
      snowman->setAnimation(0, "snowman_stage" + form, false);
      snowman->addAnimation(0, "status_stage" + form, true, 0);
    }
    snowman->setVisible(true);
  }
  if (stage >= 2 && stage % 2 == 0)
    PUI::of_create_movie_by_csb_once(PUI::of_find_by_name(panel, "node_grew_effect"), kGrewEffect, 0, 0, 1, 1.0f);
}

void PanelSnowman::of_hide_box(int64_t stage, bool animate) {
  if (panel == nullptr) return;
  // With animation the box just reached stays through the growth.
  const int64_t shift = animate ? 1 : 0;
  // At stage 2 the first box is hidden without animation (2 < 2 fails) but still shown with it (2
  // < 3).
  for (int32_t i = 0; i < 3; ++i) PUI::of_find_by_name_set_visible(panel, boxName(i), stage < kBoxStages[i] + shift);
}

void PanelSnowman::on_box(int32_t index) {
  if (panel == nullptr) return;
  for (int32_t i = 0; i < 3; ++i) {
    Node* box = PUI::of_find_by_name(panel, boxName(i));
    Node* message = box ? PUI::of_find_by_name(box, "sp_gift_msg") : nullptr;
    // Tapping a box toggles its own message and closes the others, so at most one is open.
    if (message) message->setVisible(i == index && !message->isVisible());
  }
}

void PanelSnowman::of_play_hide() {
  if (panel == nullptr) return;
  if (Timeline* leave = SceneFile::createTimeline(kPanelFile)) {
    // Left untagged so that the destructor does not cut it short. Nothing here removes the panel
    // from its parent.
    panel->runAction(leave);
    leave->gotoFrameAndPlay(30, false);
  }
}
