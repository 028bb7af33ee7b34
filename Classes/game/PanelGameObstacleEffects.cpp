// What a cell lost in one clear pass, shown layer by layer: particle bursts
// textured with the lost layer's picture, the candy explosion, throws, the
// big stone's shake, the colour bomb's waiting explosion and one sound per
// obstacle family. Works on copies of the cells, so later board changes do
// not reach a delayed comparison.
#include <cstdlib>
#include <string>
#include <vector>

#include "base/PUI.h"
#include "board/LevelMap.h"
#include "board/LevelTarget.h"
#include "engine/Engine.h"
#include "game/BoardEffects.h"
#include "game/PanelGame.h"
#include "manager/CandyManager.h"

using namespace engine;

namespace {

// Compares a cell's state before and after a clear pass and plays what the difference calls for.
// of_play_effect_clearing waits out the effect's delay on copies, then
// of_play_effect_clearing_post checks each family in turn; the checks are separate, so one cell
// can show several losses. The bursts go through of_play_particle_other into one shared particle
// batch, while candy explosions, throws and movies are nodes in the panel's layers. Goals and
// progress are read from g when the effect plays, not when the pass was made.
const std::string kSfx = "ttllxx_sfx/";

void play_sound(const std::string& name) {
  if (g != nullptr) g->play_sound(kSfx + name);
}

// A goal counts as done for the last-layer bursts when the level has none
// or the player has collected enough.
bool goal_done(int64_t goal, int64_t collected) { return goal <= 0 || collected >= goal; }

const LevelTarget* goals() { return g != nullptr ? g->level_target : nullptr; }

// Layers of a family that the cell still has after the pass (0 once the
// content is gone).
int32_t layers_after(const Cell& after, int32_t symbol, int32_t layers) { return after.symbol == symbol ? layers : 0; }

}  // namespace

// Plays at once when the delay is practically zero, or when there is no node to run the wait on.
void BoardEffects::of_play_effect_clearing(CellPos pos, const Cell& before, const Cell& after,
                                           const CellEffect& effect) {
  if (effect.delay < 0.0001f || node == nullptr) {
    of_play_effect_clearing_post(pos, before, after, effect);
    return;
  }
  // The references may be gone by the time the delay ends, so the callback captures these copies
  // by value.
  const Cell keptBefore = before;
  const Cell keptAfter = after;
  const CellEffect keptEffect = effect;
  node->runAction(Sequence::create(DelayTime::create(effect.delay),
                                   CallFunc::create([this, pos, keptBefore, keptAfter, keptEffect] {
                                     of_play_effect_clearing_post(pos, keptBefore, keptAfter, keptEffect);
                                   })));
}

void BoardEffects::of_play_particle_other(int row, int col, const std::string& frame, int mode) {
  // Without a batch, or when the picture is not in the frame cache, the burst is silently left
  // out; callers can therefore build frame names without checking them.
  ParticleBatchNode* batch = panel->particleBatch;
  if (batch == nullptr || !SpriteFrameCache::getInstance()->hasSpriteFrame(frame)) return;
  ParticleSystem* particle = ParticleSystemQuad::create(mode == 2 ? "particle_clear/particle_zhangaiwu_02.plist"
                                                                  : "particle_clear/particle_zhangaiwu_01.plist");
  if (particle == nullptr) return;
  // Big passes thin every burst so the batch keeps up.
  const int64_t n = panel->cellsToClear;
  // Limits are multiples of the board's rows. With 9 rows, up to 9 cells keep the full burst, 10
  // to 18 divide it by 1.2, 19 to 27 by 1.5, 28 to 36 by 2.0, and more by 2.2.
  const int64_t rows = g != nullptr && g->level_map != nullptr ? g->level_map->rows : 0;
  double divisor = 1.0;
  if (n > 4 * rows) divisor = 2.2;
  else if (n > 3 * rows) divisor = 2.0;
  else if (n > 2 * rows) divisor = 1.5;
  else if (n > rows) divisor = 1.2;
  // The result is cut to a whole number: 20 particles divided by 2.2 leave 9.
  particle->setTotalParticles(static_cast<int>(static_cast<double>(particle->getTotalParticles()) / divisor));
  PUI::of_scale_particle(particle, 3.0f * panel->scaleX);
  // A batch draws all its particles from one texture, so the burst takes the batch's texture and
  // only the rectangle from the picture. The picture has to lie on that same texture to show
  // correctly.
  if (SpriteFrame* picture = SpriteFrameCache::getInstance()->getSpriteFrameByName(frame))
    particle->setTextureWithRect(batch->getTexture(), picture->getRect());
  // Named after the layer picture it stands for.
  particle->setName(frame);
  particle->setPosition(centre_in(batch, row, col));
  // The burst leaves the batch by itself once its last particle has died.
  particle->setAutoRemoveOnFinish(true);
  batch->addChild(particle);
}

void BoardEffects::of_play_movie_box_exp(int row, int col, int colour) {
  // A cell that is merging gets no explosion.
  if (is_merging(row, col)) return;
  // Every cleared candy bursts, so the names of the candy colours' bursts
  // are made once.
  struct Names {
    std::string base;
    std::string first;
  };
  static const std::vector<Names> kCandyNames = [] {
    std::vector<Names> names;
    for (int c = 0; c <= 7; ++c) {
      // The base ends before the frame digit: colour 3 gives movie_f3_0000, so the first picture
      // is movie_f3_00000.png and box_exp_frames adds the digits 1 to 7.
      const std::string base = "movie_f" + std::to_string(c) + "_0000";
      names.push_back({base, base + "0.png"});
    }
    return names;
  }();
  Names other;
  // Colours outside 0 to 7 get their names built for this call alone. The check also keeps the
  // index into kCandyNames in range.
  const bool known = colour >= 0 && static_cast<size_t>(colour) < kCandyNames.size();
  if (!known) {
    other.base = "movie_f" + std::to_string(colour) + "_0000";
    other.first = other.base + "0.png";
  }
  const std::string& base = known ? kCandyNames[static_cast<size_t>(colour)].base : other.base;
  const std::string& first = known ? kCandyNames[static_cast<size_t>(colour)].first : other.first;
  Node* layer = panel->obstacleLayer;
  Sprite* sprite = layer != nullptr ? Sprite::createWithSpriteFrameName(first) : nullptr;
  if (sprite == nullptr) return;
  sprite->setPosition(centre(row, col));
  sprite->setScale(1.8f * panel->scaleX, 1.8f * panel->scaleY);
  sprite->setOpacity(220);
  // A random turn keeps neighbouring explosions from looking alike.
  sprite->setRotation(static_cast<float>(std::rand() % 360));
  sprite->setVisible(false);
  layer->addChild(sprite, 0);
  // The sprite stays hidden for 0.15 s and then plays up to seven frames of 0.04 s each, so a full
  // explosion is gone after about 0.43 s.
  std::vector<FiniteTimeAction*> steps{DelayTime::create(0.15f), Show::create()};
  Animation* frames = box_exp_frames(colour, base);
  // With no frames found, the animation step is left out and the sprite is shown and removed
  // straight away.
  if (!frames->getFrames().empty()) steps.push_back(Animate::create(frames));
  steps.push_back(RemoveSelf::create());
  sprite->runAction(Sequence::create(std::move(steps)));
}

// A box bursts at every cleared cell of a pass: its frames are looked up once
// and shared. Kept only when every frame was found (a missing one is logged
// at each lookup) and while the frame cache holds as many frames as then.
Animation* BoardEffects::box_exp_frames(int colour, const std::string& base) {
  SpriteFrameCache* cache = SpriteFrameCache::getInstance();
  auto kept = boxExpFrames_.find(colour);
  if (kept != boxExpFrames_.end()) {
    // A different number of frames in the cache means pictures were loaded or dropped since, so
    // the kept animation is given up and built again.
    if (kept->second.frameCount == cache->getSpriteFrameCount()) return kept->second.animation;
    // Balances the retain made when the animation was stored; it must come before the erase, which
    // drops the stored pointer.
    kept->second.animation->release();
    boxExpFrames_.erase(kept);
  }
  Animation* frames = Animation::create();
  for (int k = 1; k <= 7; ++k)
    if (auto* frame = cache->getSpriteFrameByName(base + std::to_string(k) + ".png")) frames->addSpriteFrame(frame);
  frames->setDelayPerUnit(0.04f);
  // An incomplete animation is returned without being retained or stored, so the next call looks
  // for the missing frames again.
  if (frames->getFrames().size() == 7) {
    frames->retain();
    boxExpFrames_[colour] = KeptAnimation{frames, cache->getSpriteFrameCount()};
  }
  return frames;
}

// Shows the named picture at the cell's centre and hands it to the action from create_throw.
// Nothing happens when the layer or the picture is missing.
void BoardEffects::of_play_throw_sprite(const std::string& frame, int row, int col) {
  Node* layer = panel->effectLayer;
  Sprite* sprite = layer != nullptr ? Sprite::createWithSpriteFrameName(frame) : nullptr;
  if (sprite == nullptr) return;
  const Vec2 at = centre(row, col);
  sprite->setPosition(at);
  sprite->setScale(panel->scaleX, panel->scaleY);
  layer->addChild(sprite);
  sprite->runAction(create_throw(at));
}

// Each numbered block looks at one family and acts on what changed between before and after.
// Jelly, lock and oil stay quiet while the cell is merging; the other blocks do not test that
// here, though of_play_movie_box_exp does so for itself.
void BoardEffects::of_play_effect_clearing_post(CellPos pos, const Cell& before, const Cell& after,
                                                const CellEffect& effect) {
  const int row = pos.row;
  const int col = pos.column;
  const bool merging = is_merging(row, col);
  const LevelTarget* target = goals();
  // Binds the cell's position, so the blocks below name just the picture, and mode 2 where the
  // other particle file is wanted.
  auto burst = [&](const std::string& frame, int mode = 1) { of_play_particle_other(row, col, frame, mode); };

  // 1. Jelly.
  if (before.jelly >= 1 && !merging) {
    // Going from 2 to 1 shows the jelly2 burst. Reaching 0 shows jelly1 alone, even when both
    // layers go in one pass.
    if (after.jelly < before.jelly && after.jelly >= 1) burst("particle_jelly2.png");
    if (after.jelly < 1) burst("particle_jelly1.png");
    play_sound("sound_clear_jelly.mp3");
  }
  // 2. Lock.
  if (before.lock > 0 && !merging && after.lock < before.lock) {
    if (before.lock > 2) burst("particle_lock3.png");
    if (before.lock > 1) burst("particle_lock2.png");
    // The last layer bursts only when locks are no goal or the goal is already met: with a goal of
    // 5 there is no burst at 3 collected, but there is one at 5.
    if (after.lock < 1 && (target == nullptr || goal_done(target->goal.lock, target->progress.lock)))
      burst("particle_lock1.png");
    play_sound("sound_clear_lock.mp3");
  }
  // 3. Moving oil.
  if (after.moveoil < before.moveoil) {
    burst("particle_moveoil1.png", 2);
    play_sound("sound_clear_lock.mp3");
  }
  // 4. Oil.
  if (before.oil > 0 && !merging && after.oil < before.oil) {
    if (before.oil > 1) burst("particle_oil2.png", 2);
    // Same rule as for the last lock layer, read from the oil goal.
    if (after.oil < 1 && (target == nullptr || goal_done(target->goal.oil, target->progress.oil)))
      burst("particle_oil1.png", 2);
    play_sound("sound_clear_oil.mp3");
  }
  // 5. Moving stones.
  if (before.symbol == SYMBOL_MOVE_STONE) {
    // A stone that is gone or replaced counts as 0 layers left, whatever move_layers the new
    // content carries.
    const int32_t left = layers_after(after, SYMBOL_MOVE_STONE, after.move_layers);
    if (left < before.move_layers) {
      if (before.move_kind == MOVE_STONE || before.move_kind == MOVE_HARD_STONE) {
        const std::string base = before.move_kind == MOVE_STONE ? "particle_move_stone" : "particle_hard_move_stone";
        // One burst per lost layer, from the top down: 3 layers with 1 left shows pictures 3 and
        // 2.
        for (int32_t k = before.move_layers; k > left; --k) burst(base + std::to_string(k) + ".png");
        play_sound("sound_clear_move_stone.mp3");
      } else if (before.move_kind == MOVE_STATIC_STONE) {
        for (int32_t k = before.move_layers; k > left; --k) {
          burst("particle_move_static_stone" + std::to_string(k) + ".png");
          // The sound follows the layer, so losing several at once plays one for each: layers 5
          // and up, 4 and 3, and 2 and 1 have their own.
          play_sound(k >= 5 ? "sound_clear_lock.mp3" : k >= 3 ? "sound_clear_stone_oil.mp3" : "sound_clear_stone.mp3");
        }
        // Only stones beyond the goal are thrown off. With a goal of 10, a count of 10 throws
        // nothing and a count of 11 does.
        if (left == 0 && target != nullptr && target->progress.move_static_stone > target->goal.move_static_stone)
          of_play_throw_sprite("target_move_static_stone.png", row, col);
      }
    }
  }
  // 6. Chocolate.
  if (before.symbol == SYMBOL_CHOCOLATE) {
    const int32_t left = layers_after(after, SYMBOL_CHOCOLATE, after.chocolate);
    if (left < before.chocolate) {
      if (before.chocolate == 2) burst("particle_chocolate2.png", 2);
      // Unlike lock and oil, the last chocolate layer bursts only when chocolate is no goal at
      // all; meeting the goal does not bring the burst back.
      if (left < 1 && (target == nullptr || target->goal.chocolate == 0)) burst("particle_chocolate1.png", 2);
      play_sound("sound_clear_chocolate.mp3");
    }
  }
  // 7. Static obstacles.
  if (before.symbol == SYMBOL_STONE) {
    const int32_t left = layers_after(after, SYMBOL_STONE, after.stone_layers);
    if (left < before.stone_layers) {
      // The default for this family; the branches for STONE_OIL and STONE_FIREFLY may replace it
      // before the one sound is played at the end.
      std::string sound = "sound_clear_stone.mp3";
      const int32_t kind = before.stone;
      // Bursts each lost layer's own picture. For a plain stone of colour 2 going from 3 layers to
      // 1, it asks for particle_stone_color2_3.png and then particle_stone_color2_2.png.
      auto per_layer = [&](const std::string& base, const std::string& tail) {
        for (int32_t k = before.stone_layers; k > left; --k) burst(base + std::to_string(k) + tail);
      };
      if (kind == STONE_OIL) {
        // While stone_1 is a goal there is no burst, and the default stone sound is kept.
        if (target == nullptr || target->goal.stone_1 <= 0) {
          burst("particle_stone_oil.png");
          sound = "sound_clear_stone_oil.mp3";
        }
      } else if (kind == STONE_PLAIN) {
        // Colours 0 to 5 have their own pictures and a negative colour means the uncoloured stone.
        // Higher colours show no burst but still sound.
        if (before.stone_color >= 0 && before.stone_color <= 5)
          per_layer("particle_stone_color" + std::to_string(before.stone_color) + "_", ".png");
        else if (before.stone_color < 0)
          per_layer("particle_stone", ".png");
      } else if (kind == STONE_HARD) {
        per_layer("particle_hardstone", ".png");
      } else if ((kind >= STONE_CAKE_A_FIRST && kind <= STONE_CAKE_A_LAST) ||
                 (kind >= STONE_CAKE_B_FIRST && kind <= STONE_CAKE_B_LAST)) {
        // A cake gives one light burst per pass, however many layers it lost.
        burst("particleother_symbol_light.png");
      } else if (kind == STONE_FIREFLY) {
        // Bursts when fireflies are no goal or more than the goal are collected; exactly meeting
        // the goal is not enough, unlike for locks and oil.
        if (target == nullptr || target->goal.firefly == 0 || target->progress.firefly > target->goal.firefly)
          burst("particle_firefly.png");
        // The bottle is thrown only when the cell is really empty, not for each lost layer.
        if (after.symbol == SYMBOL_EMPTY) {
          const Vec2 at = centre(row, col);
          PUI::of_create_movie_by_csb_once(panel->effectLayer, "csb/tamber_ui_spine_symbol/symbol_baomihua_bottle_throw.csb",
                                           at.x, at.y, 9, panel->scaleX);
        }
        sound = "sound_clear_firefly.mp3";
      } else if (kind == STONE_MUSHROOM) {
        if (before.stone_layers == 2) burst("particle_mushroom2.png", 2);
        if (before.stone_layers == 1) burst("particle_mushroom1.png", 2);
      }
      play_sound(sound);
    }
  }
  // 8. Big stone: the stone shudders from its own corner, whatever shake ran before.
  if (before.is_bigstone() && before.bigstone_anchor == 1 && after.bigstone_hits < before.bigstone_hits) {
    // The row is checked before it is used to reach the column count, so a position outside the
    // table gives null and only the sound plays.
    Node* stone = static_cast<size_t>(row) < panel->bigStoneNodes.size() &&
                          static_cast<size_t>(col) < panel->bigStoneNodes[static_cast<size_t>(row)].size()
                      ? panel->bigStoneNodes[static_cast<size_t>(row)][static_cast<size_t>(col)]
                      : nullptr;
    if (stone != nullptr) {
      // Stopping a shake halfway would leave the stone off its place, so the position is set again
      // before the new shake starts. Without that, quick hits could make it drift.
      stone->stopActionByTag(10000);
      stone->setPosition(Vec2(static_cast<float>(col) * panel->cellWidth, static_cast<float>(row) * panel->cellHeight));
      Action* shake = of_create_shake(0.3f, 0.1f * panel->cellWidth, 1);
      // Carries the tag that the stopActionByTag call above looks for at the next hit.
      shake->setTag(10000);
      stone->runAction(shake);
    }
    play_sound("sound_clear_stone.mp3");
  }
  // 9. Candies.
  if (before.symbol >= 0 && before.symbol <= 7 && after.symbol == SYMBOL_EMPTY) {
    const int c = before.symbol;
    const std::string colour = std::to_string(c);
    bool push = false;
    // The tool decides the look. Plain explosions cover 0 to 5 and 7 to 9, while 10 to 12 use
    // particle bursts; other values show nothing here. Only 0 and 8 to 12 also push, and 1 to 5
    // and 7 do not.
    switch (before.tool) {
      case 0: case 8: case 9:
        of_play_movie_box_exp(row, col, c);
        push = true;
        break;
      case 1: case 2: case 3: case 4: case 5: case 7:
        of_play_movie_box_exp(row, col, c);
        break;
      case 10:
        burst("particle_f" + colour + ".png");
        play_sound("sound_clear_stone.mp3");
        push = true;
        break;
      case 11:
        // This one shows two pictures, the egg and the candy inside it, each with its own sound.
        burst("particle_egg" + colour + ".png");
        play_sound("sound_clear_stone.mp3");
        burst("particle_f" + colour + ".png");
        play_sound("sound_clear_stone.mp3");
        push = true;
        break;
      case 12:
        burst("particle_luck" + colour + ".png");
        play_sound("sound_clear_luck.mp3");
        push = true;
        break;
      default:
        break;
    }
    if (push) of_play_physical_push(row, col, 0);
  }
  // 10. Colour bomb: its explosion waits here until the bomb's activation plays it.
  if (before.symbol == SYMBOL_COLORLESS && before.tool == TOOL_SAME && after.symbol == SYMBOL_EMPTY) {
    bool byBoardBlast = false;
    // A colour bomb taken by HIT_SAME_SAME or HIT_CAKE_BLAST gets no waiting explosion of its own.
    for (HitType hit : effect.hits) byBoardBlast = byBoardBlast || hit == HIT_SAME_SAME || hit == HIT_CAKE_BLAST;
    if (!byBoardBlast) {
      const Vec2 at = centre(row, col);
      if (Node* movie = PUI::of_create_movie_by_csb_retain(panel->effectLayer, "csb/tamber_effect_2021/ani_same_exp.csb",
                                                          at.x, at.y, 99, 1.5f * panel->scaleX))
        movie->setName("csbnode_effect_same_exp_" + std::to_string(row) + "_" + std::to_string(col));
    }
  }
  // 11. Fruits.
  if ((before.symbol == SYMBOL_GOODS_12 || before.symbol == SYMBOL_GOODS_13) && after.symbol == SYMBOL_EMPTY)
    play_sound("sound_clear_fruit.mp3");
}
