// The top panel: building it from the play scene's scene file, the labels,
// the goal slots and their counters, the progress bottle, the coins won in
// the level and the small effects the board asks of it.
#include "game/PanelUp.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "base/PUI.h"
#include "board/LevelMap.h"
#include "board/LevelTarget.h"
#include "board/TargetItem.h"
#include "engine/Engine.h"
#include "engine/SceneFile.h"
#include "engine/Timeline.h"
#include "engine/ui/TextBMFont.h"
#include "game/BoardEffects.h"
#include "game/LayerGame.h"
#include "game/PanelGame.h"
#include "game/SpriteSymbol.h"
#include "manager/CandyManager.h"

using namespace engine;

namespace {

const char* const kSlotPrefix = "sp_target_single_";
const char* const kProgressFile = "csb/tamber_ui_2021/effect_node_progress.csb";

// Returns a pointer to the live goal list, not a copy, or null while there is no game or no level
// target. Callers must test for null before reading it.
const std::vector<TargetItem*>* goalList() {
  return g != nullptr && g->level_target != nullptr ? &g->level_target->targetList : nullptr;
}

// The labels are refreshed at every cleared cell; a text that did not change
// is not measured again (setting it again would leave the label as it is).
void setText(ui::TextBMFont* label, const std::string& text) {
  if (label != nullptr && label->getString() != text) label->setString(text);
}

// Scene nodes are looked up by name and may be absent, so a null node is skipped here instead of
// at every call.
void setShown(Node* node, bool visible) {
  if (node != nullptr) node->setVisible(visible);
}

}  // namespace

// The coin count starts at 10 when g->first_pass is set and at 0 otherwise; later coins are added
// on top. It is set before of_init, and the labels are refreshed last because of_init is what
// finds them.
PanelUp::PanelUp(LayerGame* layer) : owner(layer) {
  coinAward = g != nullptr && g->first_pass ? 10 : 0;
  of_init();
  of_refresh_labels();
}

PanelUp::~PanelUp() {
  // The panel holds the one strong reference, so this reset makes every weak copy held by a
  // pending callback expire before the rest is torn down.
  life_.reset();  // flights still in the air land without us
  if (root != nullptr) {
    // The click handler captured this panel, and the button belongs to the scene, so the handler
    // has to be cleared while root is still held.
    PUI::of_bind_click(root, "button_pause", nullptr);
    root->release();
  }
}

void PanelUp::of_init() {
  root = owner != nullptr ? PUI::of_find_by_name(owner, "node_ui_gaming") : nullptr;
  if (root == nullptr) return;  // a play layer without its scene file shows nothing
  // Balanced by the release in the destructor. It keeps root valid until then, even if the scene
  // has already let go of it.
  root->retain();
  // The girl is set up before the goals because of_init_targets can reach of_refresh_progress,
  // which may ask her to smile.
  of_init_girl();
  targetNode = PUI::of_find_by_name(root, "node_target");

  // The cast gives null both when the node is absent and when it is not a bitmap font label.
  // setText and setShown accept null, so such a label is simply left out.
  labelLevel = dynamic_cast<ui::TextBMFont*>(PUI::of_find_by_name(root, "label_level"));
  labelScore = dynamic_cast<ui::TextBMFont*>(PUI::of_find_by_name(root, "label_score"));
  setText(labelLevel, std::to_string(g->game_level));
  setText(labelScore, std::to_string(g->level_target != nullptr ? g->level_target->progress.score : 0));

  PUI::of_bind_click(root, "button_pause", [this] { onPause(); });

  labelMoves = dynamic_cast<ui::TextBMFont*>(PUI::of_find_by_name(root, "label_moves"));
  labelTime = dynamic_cast<ui::TextBMFont*>(PUI::of_find_by_name(root, "label_time"));
  Node* badge = PUI::of_find_by_name_set_visible(root, "node_moves_left_added", true);
  labelMovesAdded = dynamic_cast<ui::TextBMFont*>(PUI::of_find_by_name(root, "label_moves_left_added"));

  // A level with at least one move in total counts moves; otherwise it is played against the
  // clock. Exactly one of the two labels is shown, and a timed level also hides the badge for
  // added moves.
  const bool movesLevel = g->moves_total >= 1;
  setShown(labelTime, !movesLevel);
  setShown(labelMoves, movesLevel);
  if (!movesLevel) setShown(badge, false);

  if (labelMoves != nullptr) {
    // The scale set in the scene file is remembered because of_play_moves_warn animates the label
    // and needs a fixed size to return to.
    movesScaleX = labelMoves->getScaleX();
    movesScaleY = labelMoves->getScaleY();
  }
  of_init_targets();
  PUI::of_find_by_name_set_visible(root, "node_coin", false);
  labelCoinAward = dynamic_cast<ui::TextBMFont*>(PUI::of_find_by_name(root, "label_coin_award"));
  // Still needed after of_init_targets: with no goals, or with score goals alone,
  // of_refresh_target never gets as far as the bottle. An empty goal list takes it straight to
  // level 3 here.
  of_refresh_progress();
}

// Drops the extension and builds the movie path, so "f12.png" becomes
// "csb/tamber_ui_spine_symbol/symbol_f12.csb". A name without a dot is used whole.
std::string PanelUp::of_fruit_movie(const std::string& picture) {
  return "csb/tamber_ui_spine_symbol/symbol_" + picture.substr(0, picture.find('.')) + ".csb";
}

// A node's position is given in its parent's space, so the parent does the conversion to world
// space. A node without a parent is taken to be in world space already. Both arguments must be
// non-null.
Vec2 PanelUp::of_position_in(Node* node, Node* space) {
  const Vec2 world = node->getParent() != nullptr ? node->getParent()->convertToWorldSpace(node->getPosition())
                                                  : node->getPosition();
  return space->convertToNodeSpace(world);
}

// Hours appear from 3600 seconds on, and the parts after the first are padded to two digits: 75
// gives "1:15" and 3725 gives "1:02:05".
std::string PanelUp::of_format_time(int64_t seconds) {
  char text[48];
  const long long s = seconds;
  if (s >= 3600)
    std::snprintf(text, sizeof text, "%01lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60);
  else
    std::snprintf(text, sizeof text, "%01lld:%02lld", s / 60, s % 60);
  return text;
}

// Copies the current game values into the labels and keeps no state of its own, so it can be
// called at any time after a value in g has changed.
void PanelUp::of_refresh_labels() {
  if (g == nullptr) return;
  setText(labelScore, std::to_string(g->level_target != nullptr ? g->level_target->progress.score : 0));
  setText(labelMoves, std::to_string(g->moves_left));
  setText(labelTime, of_format_time(g->time_left));
  setText(labelMovesAdded, std::to_string(g->moves_added));
}

void PanelUp::onPause() {
  if (owner != nullptr) owner->do_pause();
}

// Rebuilds the slot records from the goal list. Slot i must belong to goal i, because the refresh
// methods and the flights pair the two by index alone.
void PanelUp::of_init_targets() {
  targetRecords.clear();
  const std::vector<TargetItem*>* goals = goalList();
  const int n = goals != nullptr ? static_cast<int>(goals->size()) : 0;
  static const char* const kLayouts[] = {"node_one_targets", "node_two_targets", "node_three_targets",
                                         "node_four_targets"};
  for (const char* layout : kLayouts) PUI::of_find_by_name_set_visible(root, layout, false);
  // One to three goals pick their own layout, so two goals use "node_two_targets". Zero goals or
  // more than three fall back to the four-goal layout.
  targetNode = PUI::of_find_by_name_set_visible(root, n >= 1 && n <= 3 ? kLayouts[n - 1] : kLayouts[3], true);
  if (targetNode == nullptr) return;
  // Hides the slots that have no goal. With two goals, slots 2, 3 and 4 are hidden and slots 0 and
  // 1 stay as they are.
  for (int i = std::max(n, 0); i <= 4; ++i)
    PUI::of_find_by_name_set_visible(targetNode, kSlotPrefix + std::to_string(i), false);

  for (int i = 0; i < n; ++i) {
    const std::string& picture = (*goals)[static_cast<size_t>(i)]->picture;
    // Slot names end at index 4, so a sixth goal and those after it look up the same node as the
    // fifth.
    Node* slot = PUI::of_find_by_name(targetNode, kSlotPrefix + std::to_string(std::min(i, 4)));
    if (slot == nullptr) {
      log("PanelUp: no goal slot for %s", picture.c_str());
      // A goal skipped here leaves fewer records than goals. slotsMatchGoals then reports false,
      // which turns off the counters, the bottle and the goal flights for all goals, not just this
      // one.
      continue;
    }
    TargetSlot record;
    Node* symbol = PUI::of_find_by_name(slot, "node_symbol");
    Node* demo = PUI::of_find_by_name(symbol, "sp_target_single_demo");
    // The demo sprite is a placeholder: its scale and position are taken over for the real icon,
    // and it is then hidden.
    const float s = demo != nullptr ? demo->getScaleX() : 1.0f;
    const bool movie = picture == "f12.png" || picture == "f13.png";
    if (demo != nullptr) demo->setVisible(false);
    if (symbol != nullptr) {
      // The two movie goals have a plain backing frame as their icon. It carries the looping movie
      // added further down and gives flights a node to land on.
      record.icon = Sprite::createWithSpriteFrameName(movie ? "batch_back_128.png" : picture);
      if (record.icon == nullptr) {
        log("PanelUp: goal picture %s is missing", picture.c_str());
      } else {
        record.icon->setPosition(demo != nullptr ? demo->getPosition() : Vec2::ZERO);
        symbol->addChild(record.icon);
      }
      symbol->setScale(s);
    }
    static const char* const kSmaller[] = {"oil1.png",    "lock1.png",         "jelly1.png",         "stone_oil.png",
                                           "footcloth.png", "target_stone1.png", "target_stone_10.png"};
    if (record.icon != nullptr) {
      if (std::find(std::begin(kSmaller), std::end(kSmaller), picture) != std::end(kSmaller))
        record.icon->setScale(0.9f * s);
      if (movie)
        PUI::of_create_movie_by_csb_repeatforever(record.icon, of_fruit_movie(picture), 64, 64, 9, 1.0f);
    }
    record.counter = dynamic_cast<ui::TextBMFont*>(PUI::of_find_by_name(slot, "label_real"));
    record.check = PUI::of_find_by_name_set_visible(slot, "sp_right", false);
    targetRecords.push_back(record);
  }
  // Has to come after the loop, since of_refresh_target does nothing until there is one record for
  // each goal.
  of_refresh_target(true, "");
}

// Compares sizes only, not pictures. A true result also means that the goal list is not null,
// which callers rely on when they dereference goalList().
bool PanelUp::slotsMatchGoals() const {
  const std::vector<TargetItem*>* goals = goalList();
  return goals != nullptr && goals->size() == targetRecords.size();
}

// With counting set, goals are counted down and ticked off, and picture names the goal whose
// flight has just landed. Without it only score goals are updated. The counter follows landed
// flights rather than the real progress, so it can lag behind while pictures are in the air.
void PanelUp::of_refresh_target(bool counting, const std::string& picture) {
  if (!slotsMatchGoals() || targetRecords.empty()) return;
  const std::vector<TargetItem*>& goals = *goalList();
  for (size_t i = 0; i < goals.size(); ++i) {
    const TargetItem& goal = *goals[i];
    TargetSlot& slot = targetRecords[i];
    const int64_t required = goal.goal != nullptr ? *goal.goal : 0;
    const int64_t progress = goal.progress != nullptr ? *goal.progress : 0;
    // A score goal shows the amount required, not a remainder, and has no flights. Its tick is set
    // once the score is reached and is not taken away here.
    if (goal.picture == "target_score.png") {
      setText(slot.counter, std::to_string(required));
      if (progress >= required) setShown(slot.check, true);
      continue;
    }
    if (!counting) continue;

    int64_t n = slot.shownCount;
    // A count of -1 stands for "not counted yet" and takes the true remainder: 20 required with 5
    // done shows 15. After that, each landing of this picture takes one off.
    if (n == -1) {
      n = required - progress;
    } else if (goal.picture == picture) {
      g->play_sound("ttllxx_sfx/sound_target_collect.mp3");
      // Footcloth spreads without flights, so it takes the true remainder.
      n = picture == "footcloth.png" ? required - progress : n - 1;
      if (slot.icon != nullptr) {
        const Size size = slot.icon->getContentSize();
        PUI::of_create_movie_by_csb_once(slot.icon, "csb/tamber_effect_2021/ani_collect.csb", size.width / 2,
                                         size.height / 2, 1, 1.2f);
        // The wobble ends at rotation 0, so the icon is upright again after 0.3 seconds.
        slot.icon->runAction(Sequence::create(RotateTo::create(0.1f, 8.0f), RotateTo::create(0.1f, -4.0f),
                                              RotateTo::create(0.1f, 0.0f)));
      }
    }
    slot.shownCount = n;
    setText(slot.counter, std::to_string(n));
    if (n < 1) {
      // Tested before the tick is shown, so the sound marks the change from open to complete and
      // does not repeat on later refreshes.
      if (slot.check != nullptr && !slot.check->isVisible()) g->play_sound("ttllxx_sfx/sound_target_full.mp3");
      setShown(slot.check, true);
      setShown(slot.counter, false);
    } else {
      setShown(slot.check, false);
      setShown(slot.counter, true);
    }
    of_refresh_progress();
  }
}

// Works out a level from 0 to 3 from the goals and plays the bottle's fill for it when the level
// has risen. Level 3 means that every goal is done or that there are none.
void PanelUp::of_refresh_progress() {
  if (progressLevel > 2 || !slotsMatchGoals()) return;
  const std::vector<TargetItem*>& goals = *goalList();
  int32_t level = 3;
  if (!goals.empty()) {
    int64_t required = 0;
    int64_t progress = 0;
    int32_t done = 0;
    for (const TargetItem* goal : goals) {
      const int64_t r = goal->goal != nullptr ? *goal->goal : 0;
      const int64_t p = goal->progress != nullptr ? *goal->progress : 0;
      required += r;
      progress += p;
      if (p >= r) ++done;
    }
    // The sums are kept in 32 bits, as the bottle always counted them.
    const double R = static_cast<int32_t>(required);
    const double P = static_cast<int32_t>(progress);
    if (done < static_cast<int32_t>(goals.size())) {
      // Goals of 10 and 20 with progress 10 and 0 give R = 30 and P = 10. That is above 9 but not
      // above 18, so the share is 1.
      const int32_t share = P > 0.6 * R ? 2 : (P > 0.3 * R ? 1 : 0);
      // The number of finished goals can also raise the level, but is capped at 2 so that level 3
      // is kept for a complete list. Three of four goals done still gives 2.
      level = std::max(std::min(done, 2), share);
    }
  }
  if (level <= progressLevel) return;  // the bottle never goes down
  // Stored before the bottle is looked up, so the level counts as reached even if there is no node
  // to animate.
  progressLevel = level;
  Node* bottle = PUI::of_find_by_name(root, "node_effect_progress_target");
  if (bottle == nullptr) return;
  if (Timeline* timeline = SceneFile::createTimeline(kProgressFile)) {
    bottle->runAction(timeline);
    // Each level owns 30 frames of the timeline: level 1 plays frames 30 to 59 and level 3 plays
    // 90 to 119, without looping.
    timeline->gotoFrameAndPlay(level * 30, level * 30 + 29, false);
  }
  if (level <= 2) of_girl_smile();
  if (Node* at = PUI::of_find_by_name(bottle, "node_pos_effect_bottle"))
    PUI::of_create_movie_by_csb_once(at, "csb/tamber_effect_2021/ani_bottle.csb", 0, 0, 1, 1.0f);
}

void PanelUp::of_play_moves_warn() {
  if (labelMoves != nullptr) {
    // A pulse still running is stopped first. Both scale steps aim at values based on the stored
    // scale, so repeated warnings do not make the label grow.
    labelMoves->stopAllActions();
    labelMoves->runAction(Sequence::create(ScaleTo::create(0.3f, 1.3f * movesScaleX, 1.3f * movesScaleY),
                                           ScaleTo::create(0.3f, movesScaleX, movesScaleY)));
  }
  g->play_sound("ttllxx_sfx/sound_warn_move.mp3");
}

void PanelUp::of_play_moves_added() {
  // Cleared before the refresh, because the refresh reads this value to write the added moves
  // label.
  g->moves_added = 0;
  of_refresh_labels();
}

void PanelUp::of_show_coin_award() {
  setText(labelCoinAward, "X" + std::to_string(coinAward));
  // The coin display takes the place of the moves or time label. Both are hidden, so it does not
  // matter which kind of level this is.
  PUI::of_find_by_name_set_visible(root, "label_moves", false);
  PUI::of_find_by_name_set_visible(root, "label_time", false);
  PUI::of_find_by_name_set_visible(root, "node_coin", true);
}

void PanelUp::of_play_coin_add(int row, int col, int n) {
  for (int i = 0; i < n; ++i) of_play_coin_add_one(row, col, i);
}

void PanelUp::of_play_coin_add_one(int row, int col, int i) {
  PanelGame* board = owner != nullptr ? owner->board : nullptr;
  Node* layer = board != nullptr ? board->effectLayer : nullptr;
  Node* target = PUI::of_find_by_name(root, "node_pos_coin_in");
  if (layer == nullptr || target == nullptr) {
    // Counted at once, as there is no landing to wait for. In the normal case the count goes up
    // only when the coin arrives.
    of_add_coin_award();  // nowhere to fly: the coin is still won
    return;
  }
  const float cell = board->cellWidth;
  // Each further coin starts half a cell more to the right, so they do not overlap. With cells 80
  // wide and column 2, coin 0 starts at x = 200 and coin 1 at 240.
  const Vec2 from((static_cast<float>(col) + 0.5f + 0.5f * static_cast<float>(i)) * cell,
                  (static_cast<float>(row) + 0.5f) * board->cellHeight);
  std::weak_ptr<int> alive = life_;
  BoardEffects::of_play_coin_add_one(layer, from, of_position_in(target, layer), CallFunc::create([this, alive] {
                                       if (!alive.expired()) of_add_coin_award();
                                     }),
                                     true);
}

void PanelUp::of_add_coin_award() {
  coinAward += 1;
  setText(labelCoinAward, "X" + std::to_string(coinAward));
  if (Node* at = PUI::of_find_by_name(root, "node_pos_coin_in"))
    PUI::of_create_movie_by_csb_once(at, "csb/tamber_effect_2021/ani_hecheng.csb", 0, 0, 1, 0.8f);
  g->play_sound("ttllxx_sfx/sound_coin_add.mp3");
}

// The first goal in list order with a count of at least 1 decides the wait, not the longest one.
// If slot 0 shows 0 and slot 1 is an open bear goal, the result is 1.6 seconds.
float PanelUp::of_get_target_wait_time() {
  if (!slotsMatchGoals()) return 0.0f;
  const std::vector<TargetItem*>& goals = *goalList();
  for (size_t i = 0; i < targetRecords.size(); ++i) {
    if (targetRecords[i].shownCount < 1) continue;
    const std::string& picture = goals[i]->picture;
    if (picture == "target_firefly.png") return 2.0f;
    if (picture == "target_bear.png") return 1.6f;
    return 0.8f;
  }
  return 0.0f;
}

void PanelUp::of_play_fail_bug_up(const std::vector<CellPos>& cells) {
  PanelGame* board = owner != nullptr ? owner->board : nullptr;
  if (board == nullptr) return;
  for (const CellPos& at : cells) {
    if (!board->is_on_board(at.row, at.column)) continue;
    // A cell may have no symbol sprite, in which case it is passed over. The scale is set from the
    // board's scale, so doing this twice does not enlarge the sprite further.
    if (SpriteSymbol* sprite = PanelGame::of_cell_entry(board->symbolSprites, at.row, at.column))
      sprite->setScale(1.5f * board->scaleX);
  }
}

void PanelUp::do_nothing() {}
void PanelUp::do_nothing_2() {}
void PanelUp::of_play_par_star() {}
void PanelUp::of_create_star_show() {}

void PanelUp::of_play_moves_left_arrow(int row, int col) {
  PanelGame* board = owner != nullptr ? owner->board : nullptr;
  Node* layer = board != nullptr ? board->effectLayer : nullptr;
  if (layer == nullptr || labelMoves == nullptr) return;
  ParticleSystemQuad* star = ParticleSystemQuad::create("particle/particle_award_star_fly.plist");
  if (star == nullptr) {
    // The special is tied to the star's arrival, so without a star it has to be created directly.
    of_create_tool_at(row, col);  // no picture, the special still comes
    return;
  }
  Vec2 from = of_position_in(labelMoves, layer);
  from.y -= 20.0f;
  const Vec2 to = board->of_cell_center(row, col);
  star->setAutoRemoveOnFinish(true);
  star->setPosition(from);
  layer->addChild(star, 8);
  std::weak_ptr<int> alive = life_;
  auto* arrive = CallFunc::create([this, alive, row, col] {
    if (!alive.expired()) of_create_tool_at(row, col);
  });
  // Dividing by 480 gives a constant speed, so near and far cells take different times: 240 units
  // take half a second.
  star->runAction(Sequence::create(MoveTo::create(from.distance(to) / 480.0f, to), arrive));
}

void PanelUp::of_create_tool_at(int row, int col) {
  PanelGame* board = owner != nullptr ? owner->board : nullptr;
  if (board == nullptr) return;
  board->of_init_symbol_single(row, col);
  if (board->effects != nullptr) {
    board->effects->of_play_score(CellPos(row, col), 0, 0);
    board->effects->of_play_movie_tool_create(row, col);
  }
  g->play_sound("ttllxx_sfx/sound_create.mp3");
}
