// The competition ranking table: rows, places, the climb of the player's row
// and the scroll that follows it, the time left and the award.
#include "dialog/DialogRankResult.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/PF.h"
#include "base/PUI.h"
#include "dialog/DialogAwardShow.h"
#include "engine/Engine.h"
#include "manager/CandyManager.h"
#include "manager/RankTask.h"

using namespace engine;

namespace {

// Settles the waiting points with the rank task first, then builds the rows from the result, with
// the player's row still at its old place. Delayed calls on the dialog then play the score effect
// at 1.1 s and start the climb and the scroll at 1.8 s. The climb swaps neighbouring rows one step
// at a time, while update moves the list towards its target independently. A separate poll keeps
// the time left and the collect button current. Places count from 0 throughout; 1 is added only
// for display.
const char* const kFile = "csb/tamber_ui_competition/dialog_rank_result.csb";
const char* const kRowFile = "csb/tamber_ui_competition/panel_rank_result_row.csb";
const char* const kScoreEffect = "csb/tamber_ui_competition/effect_add_score_all.csb";
const char* const kOneScoreEffect = "csb/tamber_ui_competition/effect_add_one_score.csb";

// Row geometry of the list: a row every 150 points below a 170-point top
// margin, in a container of 156 points per computer player.
constexpr float kRowStep = 150.0f;
constexpr float kTopMargin = 170.0f;
constexpr float kHeightPerPlayer = 156.0f;
// Scroll speed, points a second.
constexpr float kScrollSpeed = 448.0f;
// Time for one swap. A climb of ten places takes about 1 s, while scrolling the same 1500 points
// takes about 3.3 s, so the list can still be moving after the row has arrived.
constexpr float kRowMoveTime = 0.1f;

void show(Node* root, const std::string& name, bool visible) { PUI::of_find_by_name_set_visible(root, name, visible); }

// Works for bitmap-font and plain text nodes alike; a missing node or one of another type is left
// alone.
void setText(Node* root, const std::string& name, const std::string& text) {
  Node* node = PUI::of_find_by_name(root, name);
  if (auto* label = dynamic_cast<ui::TextBMFont*>(node)) label->setString(text);
  else if (auto* plain = dynamic_cast<ui::Text*>(node)) plain->setString(text);
}

}  // namespace

DialogRankResult* DialogRankResult::make(Node* parent, int32_t z, DialogListener* listener) {
  return DialogBase::of_make<DialogRankResult>(parent, z, listener);
}

void DialogRankResult::of_init_ui() {
  scrolling = false;
  scroll_target = 0.0f;
  rows.clear();

  // No close animation: the table goes at once.
  of_open_scene(kFile, 60, -1);

  PUI::of_bind_click(this, "button_close", [this] { on_close(); });
  PUI::of_bind_click(this, "button_collect", [this] { on_collect(); });
  scroll_panel = dynamic_cast<ui::ScrollView*>(PUI::of_find_by_name(this, "scrollview_panel"));
  if (scroll_panel) scroll_panel->setBackGroundColorType(ui::Layout::BackGroundColorType::NONE);

  of_timing();
  of_init_rows();
}

void DialogRankResult::of_timing() {
  // Books the next poll before any early return, so a missing task or time frame does not end the
  // polling.
  PUI::of_run_after(this, 0.2f, [this] { of_timing(); });
  RankTask* rank = g->rank_task;
  if (rank == nullptr) return;
  show(this, "button_collect", rank->is_finished());
  Node* frame = PUI::of_find_by_name(this, "sp_time_frame");
  if (frame == nullptr) return;
  frame->setVisible(rank->is_running());
  int64_t left = rank->endTime - PF::now_seconds();
  if (left < 1) left = 0;
  PUI::of_find_by_name_textbmfont_set_text(this, "label_time_left", PF::time_text(left));
}

// Offsets run from view minus inner height (top of the list) to 0 (bottom). Take a view of 1000
// and 99 computer players: the inner height is 15444 and the centre line is 450. Place 40 has its
// row at 9274 and gets -8824. Place 0 would get -14824 and is held at -14444; place 99 would get
// 26 and is held at 0.
float DialogRankResult::of_get_offset_for(int64_t place) const {
  if (scroll_panel == nullptr) return 0.0f;
  const float view = scroll_panel->getContentSize().height;
  const float lowest = view - inner_height;
  const float centre = kRowStep * std::floor((view / 2) / kRowStep);
  const float rowY = inner_height - kTopMargin - kRowStep * static_cast<float>(place);
  // The outer min comes last, so a list shorter than the view, whose lowest is positive, gets 0.
  return std::min(std::max(centre - rowY, lowest), 0.0f);
}

void DialogRankResult::of_init_rows() {
  RankTask* rank = g->rank_task;
  if (rank == nullptr) return;
  const int32_t points = rank->pendingPoints;
  // Must be read before the points are added, since the climb starts from this place.
  const int64_t oldPlace = rank->of_get_my_rank();
  const int32_t level = static_cast<int32_t>(std::clamp<int64_t>(g->game_level, INT32_MIN, INT32_MAX));
  if (points >= 1 || g->message == "from_panel_finish") {
    rank->of_add_score(points, level);
    // Cleared once added, so opening the table again does not count the same points twice.
    rank->pendingPoints = 0;
  } else {
    rank->of_update_players(true, 0);
  }
  const int64_t newPlace = rank->of_get_my_rank();

  PUI::of_run_after(this, 1.1f, [this, points] { of_play_score_info(points); });
  if (scroll_panel == nullptr) return;

  const auto n = static_cast<int64_t>(rank->bots.size());
  inner_height = kHeightPerPlayer * static_cast<float>(n);
  scroll_panel->setInnerContainerSize(Size(scroll_panel->getInnerContainerSize().width, inner_height));

  // Held within 0 to n so that the loop below meets this index once and the player's row is not
  // left out.
  const int64_t selfAt = std::clamp<int64_t>(oldPlace, 0, n);
  auto addRow = [this](bool self, int64_t place, int32_t score, const std::string& avatar, const std::string& name) {
    // The height follows the rows made so far, not the loop index, so a row that fails to load
    // leaves no gap.
    const float y = inner_height - kTopMargin - kRowStep * static_cast<float>(rows.size());
    Node* row = PUI::of_create_movie_by_csb_retain(scroll_panel, kRowFile, 0, y, 1, 1.0f);
    if (row == nullptr) return;
    of_set_row_info(row, self, place, score, avatar, name);
    rows.push_back(row);
  };
  // Runs one step past the last computer player, because the player's row may stand at the very
  // end.
  for (int64_t i = 0; i <= n; ++i) {
    if (i == selfAt) addRow(true, newPlace, rank->myScore, "2", "YOU");
    if (i == n) break;
    const RankPlayer& bot = rank->bots[static_cast<size_t>(i)];
    // Numbers already show the final ranking. With the new place 2, computer players 0 and 1 keep
    // their places, and number 2 is shown at place 3, because the player takes place 2.
    addRow(false, i < newPlace ? i : i + 1, bot.score, bot.avatar, bot.name);
  }

  scroll_panel->setInnerContainerPosition(Vec2(scroll_panel->getInnerContainerPosition().x, of_get_offset_for(oldPlace)));
  // Only sets the goal; the list stays at the old place until of_play_start schedules update.
  scroll_target = of_get_offset_for(newPlace);
  scrolling = true;

  PUI::of_run_after(this, 1.8f, [this, oldPlace, newPlace] { of_play_start(rows, oldPlace, newPlace); });
}

void DialogRankResult::of_set_row_info(Node* row, bool self, int64_t place, int32_t score, const std::string& avatar,
                                       const std::string& name) {
  if (row == nullptr) return;
  show(row, "sp_frame_other", !self);
  show(row, "sp_frame_self", self);
  for (int64_t i = 0; i < 3; ++i) show(row, "sp_rank" + PF::tostring(i + 1), place == i);
  show(row, "sp_rank4", place >= 3);
  // Place 3 is the first to show a number, "4"; the three places above it have their own pictures.
  if (place >= 3) PUI::of_find_by_name_textbmfont_set_text(row, "label_rank_number", PF::tostring(place + 1));
  // The four award tiers: places 0, 1, 2 and 3 to 9.
  for (int64_t i = 0; i < 3; ++i) show(row, "sp_box" + PF::tostring(i + 1), place == i);
  show(row, "sp_box4", place >= 3 && place <= 9);
  show(row, "sp_header_man", avatar == "1");
  show(row, "sp_header_woman", avatar == "2");
  PUI::of_find_by_name_textbmfont_set_text(row, "label_count", PF::tostring(score));
  setText(row, "text_name", name);
  // The name goes into both text nodes, and the two calls below leave one of them visible.
  setText(row, "text_name_self", name);
  show(row, "text_name", !self);
  show(row, "text_name_self", self);
}

void DialogRankResult::of_play_score_info(int32_t points) {
  if (points <= 0) return;
  Node* at = PUI::of_find_by_name(this, "node_effect");
  Node* effect = PUI::of_create_movie_by_csb_once(at, kScoreEffect, 0, 0, 1, 1.0f);
  if (effect) {
    g->of_set_ui_by_country(effect);
    PUI::of_find_by_name_textbmfont_set_text(effect, "label_count", "+" + PF::tostring(points));
  }
  g->play_sound("ttllxx_sfx/sound_gift_get.mp3");
}

void DialogRankResult::of_play_start(std::vector<Node*> list, int64_t from, int64_t to) {
  scheduleUpdate();
  of_play_move_row(std::move(list), from, to);
}

// From 5 to 2 it swaps 5 with 4, 4 with 3 and 3 with 2, then stops as from equals to. The bounds
// check also ends a climb whose places do not fit the rows that were made.
void DialogRankResult::of_play_move_row(std::vector<Node*> list, int64_t from, int64_t to) {
  const auto count = static_cast<int64_t>(list.size());
  if (from < 0 || from == to || from >= count || to < 0 || to >= count) return;
  const int64_t d = from < to ? 1 : -1;
  Node* moving = list[static_cast<size_t>(from)];
  Node* other = list[static_cast<size_t>(from + d)];
  std::swap(list[static_cast<size_t>(from)], list[static_cast<size_t>(from + d)]);
  // Keeps the member in display order after each swap; the callback carries its own copy of the
  // list on to the next step.
  rows = list;
  moving->setLocalZOrder(2);
  other->setLocalZOrder(1);
  // Both positions are read before either row starts to move, because each row travels to where
  // the other one stood.
  const Vec2 movingAt = moving->getPosition();
  const Vec2 otherAt = other->getPosition();
  moving->runAction(Sequence::create(MoveTo::create(kRowMoveTime, otherAt), CallFunc::create([this, list, from, d, to] {
    of_play_move_row(list, from + d, to);
  })));
  other->runAction(MoveTo::create(kRowMoveTime, movingAt));
  g->play_sound("ttllxx_sfx/sound_competiton_row_move.mp3");
}

void DialogRankResult::update(float dt) {
  if (!scrolling || scroll_panel == nullptr) return;
  const Vec2 at = scroll_panel->getInnerContainerPosition();
  const float step = kScrollSpeed * dt;
  float y = at.y;
  const float gap = scroll_target - y;
  // Snaps to the target when it is within one step, so the list cannot overshoot and swing back
  // and forth. At 60 frames a second a step is about 7.5 points.
  y = std::fabs(gap) <= step ? scroll_target : y + (gap > 0 ? step : -step);
  if (std::fabs(scroll_target - y) < 0.1f) {
    y = scroll_target;
    scrolling = false;
  }
  scroll_panel->setInnerContainerPosition(Vec2(at.x, y));
}

void DialogRankResult::doDialogAction(DialogBase* from, DialogAction /*action*/) {
  if (from) from->of_close();
}

void DialogRankResult::on_close() {
  if (listener) listener->doDialogAction(this, DialogAction::finish_done);
}

void DialogRankResult::on_collect() {
  if (g->rank_task == nullptr) return;
  // Collecting closes the competition's award state and saves it.
  const std::string award = g->rank_task->of_get_award();
  // An award text of one character or none counts as no award, and no dialog opens.
  if (award.size() <= 1) return;
  g->message = "NEED_BOX_TOUCH:" + award;
  DialogAwardShow::make(this, 999, this);
}

void DialogRankResult::of_play_set_score_grew(ui::TextBMFont* label, int32_t points) {
  if (label == nullptr) return;
  label->setString("+" + PF::tostring(points));
  // Measured after the new text is set, since the width depends on it. The anchor correction finds
  // the label's middle: a label 80 wide with anchor x 0 gives its x plus 40, with anchor x 1 its x
  // minus 40.
  const Size size = label->getContentSize();
  const Vec2 centre = label->getPosition() + Vec2(size.width * (0.5f - label->getAnchorPoint().x),
                                                  size.height * (0.5f - label->getAnchorPoint().y));
  PUI::of_create_movie_by_csb_once(label->getParent(), "csb/tamber_effect_2021/ani_collect.csb", centre.x, centre.y,
                                   label->getLocalZOrder() - 1, 1.0f);
  g->play_sound("ttllxx_sfx/sound_coin_add.mp3");
}

void DialogRankResult::of_play_add_one_score(Node* node, float x, float y) {
  PUI::of_create_movie_by_csb_once(node, kOneScoreEffect, x, y, 1, 0.5f);
}
