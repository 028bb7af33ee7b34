// The top panel's feedback: goal pictures flying from cleared cells to their
// icons, and the panel character's reactions with their 2 s throttle.
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "base/PF.h"
#include "base/PUI.h"
#include "board/LevelTarget.h"
#include "board/TargetItem.h"
#include "engine/Engine.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SkeletonData.h"
#include "game/LayerGame.h"
#include "game/PanelGame.h"
#include "game/PanelUp.h"
#include "manager/CandyManager.h"
#include "manager/RankTask.h"

using namespace engine;

namespace {

// Gives steps of 0.0001 from 0 up to 0.9999; 1 itself is not reached.
float unitRand() { return static_cast<float>(std::rand() % 10000) / 10000.0f; }

// Searching backwards from position 0 can match only at the start of the text, so the rest of it
// is not scanned.
bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

// Sends one picture per entry to the icon of the first open goal that wants it. The counter is
// lowered by of_refresh_target when the picture lands, not here. Nothing flies when slots and
// goals do not match, because records are read with the goal's index.
std::vector<std::string> PanelUp::of_play_target_fly(const std::vector<std::string>& pictures, int row, int col,
                                                     const Cell*) {
  std::vector<std::string> flown;
  if (g == nullptr || g->model == "100" || g->pub_green_model || !slotsMatchGoals()) return flown;
  PanelGame* board = owner != nullptr ? owner->board : nullptr;
  Node* layer = board != nullptr ? board->effectLayer : nullptr;
  if (layer == nullptr) return flown;
  const std::vector<TargetItem*>& goals = g->level_target->targetList;
  const float cell = board->cellWidth;
  const float sx = board->scaleX;
  const float sy = board->scaleY;
  const Vec2 start((static_cast<float>(col) + 0.5f) * cell, (static_cast<float>(row) + 0.5f) * cell);

  for (const std::string& entry : pictures) {
    std::string picture = entry;
    std::string suffix;
    // An entry may carry a part number after a semicolon: "a;b" is matched against the goals as
    // "a", and "b" is kept as the suffix that selects the piece of a big stone.
    if (entry.find(';') != std::string::npos) {
      const std::vector<std::string> pieces = PF::spilt(entry, ";");
      if (pieces.size() >= 2) {
        picture = pieces[0];
        suffix = pieces[1];
      }
    }

    // Done before the goal search, so the competition point is counted even when this picture is
    // not a goal of the level.
    if (picture == "target_line.png" && g->first_pass && g->rank_task != nullptr && g->rank_task->is_running()) {
      g->rank_task->pendingPoints += 1;
      PUI::of_create_movie_by_csb_once(layer, "csb/tamber_ui_competition/effect_add_one_score.csb", start.x, start.y,
                                       1, 0.5f);
    }

    size_t index = goals.size();
    for (size_t i = 0; i < goals.size(); ++i) {
      const TargetItem* goal = goals[i];
      const int64_t required = goal->goal != nullptr ? *goal->goal : 0;
      const int64_t progress = goal->progress != nullptr ? *goal->progress : 0;
      // A goal whose progress equals its requirement still accepts a flight; one that is past it
      // does not. With 10 required, progress 10 matches and 11 does not. If two goals share a
      // picture, the first that still accepts is used.
      if (goal->picture == picture && progress <= required) {
        index = i;
        break;
      }
    }
    if (index == goals.size()) continue;

    Sprite* icon = targetRecords[index].icon;
    if (icon == nullptr) {
      of_refresh_target(true, picture);  // no icon to land on: it arrives at once
      flown.push_back(picture);
      continue;
    }
    const Vec2 end = of_position_in(icon, layer);
    // The sprite flies in the effect layer and does not inherit the icon's scaling, so the
    // parent's scale is multiplied in. A parent at 0.8 and an icon at 0.9 give 0.5 * 0.8 * 0.9 =
    // 0.36.
    float endScale = 0.5f * (icon->getParent() != nullptr ? icon->getParent()->getScaleX() : 1.0f) * icon->getScaleX();

    const bool fruit = picture == "f12.png" || picture == "f13.png";
    const bool bear = picture == "target_bear.png";
    const bool firefly = picture == "target_firefly.png";
    const bool stone = picture == "target_stone_20.png" || picture == "target_stone_10.png";
    const std::string frame = bear ? "jellybear_frame.png" : (fruit ? "batch_back_128.png" : picture);
    Sprite* sprite = Sprite::createWithSpriteFrameName(frame);
    if (sprite == nullptr) {
      log("PanelUp: goal flight picture %s is missing", frame.c_str());
      sprite = Sprite::create();  // the flight still carries its arrival
      if (sprite == nullptr) continue;
    }
    sprite->setPosition(start);
    sprite->setScale(1.3f * sx, 1.3f * sy);
    layer->addChild(sprite, 999);
    if (fruit)
      PUI::of_create_movie_by_csb_repeatforever(sprite, of_fruit_movie(picture), 64, 64, 9, 1.0f);

    // Starts the flight at the collected piece of the stone rather than at the cell centre. If the
    // stone or that piece is not found, the centre set above stays in use.
    if (startsWith(picture, "target_bigstone_type") && !suffix.empty()) {
      Node* big = PanelGame::of_cell_entry(board->bigStoneNodes, row, col);
      if (Node* part = big != nullptr ? big->getChildByName("sp_collect" + suffix) : nullptr) {
        sprite->setPosition(of_position_in(part, layer));
        sprite->setScale(sx);
      }
    }
    if (bear) {
      // When the cell has a bear sprite, the flight takes over its position and scale, and the
      // skeleton is added as a child so that it travels along.
      if (Sprite* bearSprite = PanelGame::of_cell_entry(board->bearSprites, row, col)) {
        sprite->setPosition(of_position_in(bearSprite, layer));
        sprite->setScale(bearSprite->getScaleX(), bearSprite->getScaleY());
        if (SkeletonAnimation* spine = SkeletonAnimation::createWithJsonFile("spine/jellybear.json",
                                                                             "spine/jellybear.atlas", 1.0f)) {
          const Size size = sprite->getContentSize();
          spine->setPosition(size.width / 2, size.height / 2);
          // A bear turned by more than 10 degrees either way uses the "heng2" animation, any other
          // the "shu2" one.
          spine->setAnimation(0, std::fabs(bearSprite->getRotation()) > 10.0f ? "jellybear_heng2" : "jellybear_shu2",
                              false);
          // Kept hidden for the first 0.26 seconds; until then only the frame sprite is seen.
          spine->setVisible(false);
          spine->runAction(Sequence::create(DelayTime::create(0.26f), Show::create()));
          sprite->addChild(spine);
        }
        endScale *= 0.16f;
      }
    }

    const Vec2 from = sprite->getPosition();
    // Longer flights take longer, with half a second as the base: a distance of 400 gives 0.7 +
    // 0.5 = 1.2 seconds, or 1.56 for a firefly. It is measured before the collect and stone
    // pictures are shifted, so those shifts do not change it.
    float duration = 0.00175f * end.distance(from) + 0.5f;
    float side = unitRand() < 0.5f ? 1.0f : -1.0f;
    if (firefly) {
      side = 1.0f;
      duration *= 1.3f;
    }
    if (picture.find("target_collect") != std::string::npos) {
      sprite->setPosition(start + Vec2(0.25f * cell, 0.25f * cell));
      sprite->setScale(0.6f * sx);
    }

    const float u1 = unitRand();
    const float u2 = unitRand();
    const float u3 = unitRand();
    const float u4 = unitRand();
    // The first control point lies 30 to 60 units to one side and 200 to 260 below the cell
    // centre, so the picture dips before it climbs. The second lies at about 62 percent of the
    // height difference. The random parts keep pictures from the same cell on different paths.
    const float dx1 = side * (30.0f + 30.0f * u1);
    const float dx2 = dx1 + 10.0f * u2;
    const float dy1 = -200.0f - 60.0f * u3;
    const float dy2 = 0.618f * (end.y - start.y) + 60.0f * u4;
    BezierConfig curve;
    curve.controlPoint_1 = start + Vec2(dx1, dy1);
    curve.controlPoint_2 = start + Vec2(dx2, dy2);
    curve.endPosition = end;

    std::weak_ptr<int> alive = life_;
    // The shared end of every flight; the branches below only put their own opening in front of
    // it. The picture name is captured by value because it belongs to this pass of the loop, while
    // the landing happens much later.
    FiniteTimeAction* main = Sequence::create(
        DelayTime::create(0.1f),
        Spawn::create(EaseSineIn::create(BezierTo::create(duration, curve)), ScaleTo::create(duration, endScale)),
        CallFunc::create([this, alive, picture] {
          // The sprite belongs to the board's layer and can outlast the panel, so the weak copy is
          // tested before any member is used.
          if (!alive.expired()) of_refresh_target(true, picture);
        }),
        DelayTime::create(0.05f), RemoveSelf::create());

    if (fruit) {
      sprite->runAction(
          Sequence::create(ScaleTo::create(0.2f, 1.5f * sx, 1.5f * sy), ScaleTo::create(0.2f, sx, sy), main));
    } else if (bear) {
      // The bear waits 1.1 seconds before the shared flight begins and is raised to the normal
      // order after the first 0.5.
      sprite->setLocalZOrder(0);
      // Below the other flights while its skeleton jumps out of the cell.
      auto* rise = CallFunc::create([sprite] { sprite->setLocalZOrder(999); });
      sprite->runAction(Sequence::create(DelayTime::create(0.5f), rise, DelayTime::create(0.6f), main));
    } else if (firefly) {
      // Starts almost invisible and grows to full size in 0.3 seconds, then makes a small hop
      // before leaving.
      sprite->setScale(0.01f);
      sprite->runAction(Sequence::create(ScaleTo::create(0.3f, sx, sy),
                                         JumpBy::create(0.2f, Vec2(0.0f, 0.3f * cell), 0.1f * cell, 1), main));
    } else if (stone) {
      // The start point is the cell centre, so adding half a cell both ways puts the stone on the
      // cell's corner.
      sprite->setPosition(start + Vec2(0.5f * cell, 0.5f * cell));
      sprite->setScale(2.0f * sx, 2.0f * sy);
      sprite->runAction(Sequence::create(ScaleTo::create(0.2f, 3.0f * sx), ScaleTo::create(0.3f, 2.0f * sx), main));
    } else {
      sprite->runAction(main);
    }

    if (stone || fruit) g->play_sound("ttllxx_sfx/sound_clear_fruit.mp3");
    // Called for every flight, but the gap in of_girl_play lets a burst of pictures cause a single
    // reaction.
    of_girl_smile_target();
    flown.push_back(picture);
  }
  return flown;
}

// If the skeleton data or the holder node is absent, girl stays null. The reaction methods test
// for that, so the panel works without the character.
void PanelUp::of_init_girl() {
  auto* data = g != nullptr ? static_cast<SkeletonData*>(g->skeleton_girl) : nullptr;
  Node* holder = PUI::of_find_by_name(root, "node_girl");
  if (data == nullptr || holder == nullptr) return;
  girl = SkeletonAnimation::createWithData(data);
  if (girl == nullptr) return;
  girl->setPosition(0, 0);
  holder->addChild(girl, 0);
  girl->setAnimation(0, "1idle", true);
}

void PanelUp::of_girl_smile() { of_girl_play({"2smilling"}); }
void PanelUp::of_girl_smile_target() { of_girl_play({"2smilling"}); }
void PanelUp::of_girl_smile_clear() { of_girl_play({"2smilling"}); }
void PanelUp::of_girl_smile_swap() { of_girl_play({"2smilling"}); }
void PanelUp::of_girl_smile_touch() { of_girl_play({"2smilling"}); }
void PanelUp::of_girl_thinking() { of_girl_play({"3thinking"}); }
void PanelUp::of_girl_idle() { of_girl_play({"1idle"}); }

// Bypasses of_girl_play, so neither the 2 second gap nor the end of the level holds it back. It
// runs once and then loops until another animation is set.
void PanelUp::of_girl_nervous() {
  if (girl == nullptr) return;
  girl->setAnimation(0, "5nervous", false);
  girl->addAnimation(0, "5nervous", true);
}

void PanelUp::of_girl_win() {
  if (girlWon != 0) return;
  // Set even when there is no girl. From here on a second call does nothing and of_girl_play
  // refuses ordinary reactions, so the win animation is not replaced by a smile.
  girlWon = 1;
  if (girl == nullptr) return;
  girl->setAnimation(0, "6win", false);
  girl->addAnimation(0, "2smilling", true);
}

void PanelUp::of_girl_play(std::vector<std::string> animations) {
  const double now = engine::now();
  if (now - lastGirlTime < kGirlGap) return;
  lastGirlTime = now;  // an ignored reaction below still restarts the gap
  const PanelGame* board = owner != nullptr ? owner->board : nullptr;
  if ((board != nullptr && board->finished != 0) || girlWon != 0) return;
  of_girl_idle_tail(animations);
  if (girl == nullptr || animations.empty()) return;
  if (animations.size() == 1) {
    girl->setAnimation(0, animations.front(), true);
    return;
  }
  // The first animation replaces what is playing, the middle ones are queued to run once, and the
  // last one loops. "2smilling" thus plays once and then passes into the idle tail.
  girl->setAnimation(0, animations.front(), false);
  for (size_t i = 1; i + 1 < animations.size(); ++i) girl->addAnimation(0, animations[i], false);
  girl->addAnimation(0, animations.back(), true);
}

void PanelUp::of_girl_idle_tail(std::vector<std::string>& animations) {
  // The totals are tested as well, because a limit that the level does not use must not count as
  // running out. Four moves or 10 seconds left already count as low, and then "jinzhang2" is what
  // loops instead of "idle1".
  const bool movesLow = g->moves_total >= 1 && g->moves_left <= 4;
  const bool timeLow = g->time_total >= 1 && g->time_left <= 10;
  if (movesLow || timeLow) {
    animations.push_back("jinzhang1");
    animations.push_back("jinzhang2");
  } else {
    animations.push_back("idle1");
  }
}
