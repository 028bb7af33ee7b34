// The effect player's movies, beams, fish flights, coins and the small
// board effects. Nothing here changes the board; only the flight lock and
// the fish count are touched, and each is raised only once the node whose
// action lowers it again exists.
#include "game/BoardEffects.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/PUI.h"
#include "board/LevelMap.h"
#include "engine/Engine.h"
#include "game/ArrowTo.h"
#include "game/PanelGame.h"
#include "game/SpriteSymbol.h"
#include "manager/CandyManager.h"

using namespace engine;

namespace {

const std::string kMovies = "csb/tamber_effect_2021/";
// Built from kMovies, so it has to stay below it: objects at this level are initialised in the
// order they are written, and a swap would read a string not yet constructed.
const std::string kToolCreate = kMovies + "ani_hecheng.csb";  // every new special

// A draw in [0, 1) in steps of 0.0001, as every effect draws it.
float draw_unit() { return static_cast<float>(std::rand() % 10000) / 10000.0f; }

// Silent while the global g is null, so the effects can be drawn without it.
void play_sound(const std::string& path) {
  if (g != nullptr) g->play_sound(path);
}

// A sprite frame that may be missing: null then, and nothing is added.
Sprite* frame_sprite(Node* parent, const std::string& frame, const Vec2& at, int z) {
  if (parent == nullptr) return nullptr;
  Sprite* sprite = Sprite::createWithSpriteFrameName(frame);
  if (sprite == nullptr) return nullptr;
  sprite->setPosition(at);
  parent->addChild(sprite, z);
  return sprite;
}

// A frame animation of the frames that exist; null when none does.
Animation* frame_animation(const std::vector<std::string>& frames, float perFrame) {
  // Missing names are skipped rather than failing the whole animation, which makes the loop
  // shorter: ten names at 0.03 s run 0.3 s, and with two of them missing 0.24 s.
  std::vector<SpriteFrame*> found;
  auto* cache = SpriteFrameCache::getInstance();
  for (const std::string& name : frames)
    if (cache->hasSpriteFrame(name)) found.push_back(cache->getSpriteFrameByName(name));
  if (found.empty()) return nullptr;
  return Animation::createWithSpriteFrames(found, perFrame);
}

// The push radius of a blast kind; 0 for kinds that push nothing.
int push_radius(int kind) {
  // The numbers are matched against the kind that of_play_tool_needing hands on from its record,
  // so renumbering ToolNeedType changes which blasts push. Radius 0 makes of_play_physical_push
  // return at once.
  switch (kind) {
    case 0: return 1;
    case 1: case 2: case 3: return 2;
    case 4: return 4;
    case 5: return 2;
    case 6: return 5;
    case 7: case 8: return 3;
    case 9: return 1;
    case 12: case 24: return 9;
    case 25: return 2;
    case 26: return 3;
    default: return 0;
  }
}

// A fish sprite of a record is a plain handle; it counts only while the
// top layer still holds it (a landed fish has removed itself).
Sprite* live_fish(Node* layer, void* handle) {
  if (layer == nullptr || handle == nullptr) return nullptr;
  // The handle is only compared as an address and never dereferenced, because the sprite behind it
  // may already be gone. The child found in the list is what gets cast and returned.
  for (Node* child : layer->getChildren())
    if (static_cast<void*>(child) == handle) return dynamic_cast<Sprite*>(child);
  return nullptr;
}

}  // namespace

// A count carried in from outside is cut to 0 or more, which is the same floor that do_unlock_fly
// keeps.
BoardEffects::BoardEffects(Node* effectNode, PanelGame* owner, int64_t fishInFlight)
    : node(effectNode), panel(owner), fish_in_flight(std::max<int64_t>(fishInFlight, 0)) {}

BoardEffects::~BoardEffects() {
  // Each entry of boxExpFrames_ gives up one reference here, so whatever fills the map must hold
  // one reference per kept animation.
  for (auto& [colour, kept] : boxExpFrames_) kept.animation->release();
}

bool BoardEffects::on_board(int row, int col) const { return panel->is_on_board(row, col); }

Vec2 BoardEffects::centre(int row, int col) const { return panel->of_cell_center(row, col); }

// Null for a cell off the board, for a cell the sprite table does not reach and for an empty cell,
// so callers need only one test. The table is checked as well as the board because its size is
// separate from the board's, and each row has its own length.
SpriteSymbol* BoardEffects::sprite_at(int row, int col) const {
  if (!on_board(row, col)) return nullptr;
  const auto r = static_cast<size_t>(row);
  const auto c = static_cast<size_t>(col);
  if (r >= panel->symbolSprites.size() || c >= panel->symbolSprites[r].size()) return nullptr;
  return panel->symbolSprites[r][c];
}

// A cell is merging when its combineTarget names a cell on the board; an aim off the board stands
// for no merge. For example, an aim of (-1, -1) gives false.
bool BoardEffects::is_merging(int row, int col) const {
  if (!on_board(row, col)) return false;
  const LevelMap* map = g->level_map;
  const auto r = static_cast<size_t>(row);
  const auto c = static_cast<size_t>(col);
  if (r >= map->combineTarget.size() || c >= map->combineTarget[r].size()) return false;
  const CellPos aim = map->combineTarget[r][c];
  return map->is_on_board(aim.row, aim.column);
}

// Gives a cell's centre in the space of another layer. The centre is taken as a point of
// effectLayer, turned into world space and then into the layer's own space, so the two layers may
// differ in position or scale. Without either layer no conversion is possible, and the panel's
// origin is added to the centre instead.
Vec2 BoardEffects::centre_in(Node* layer, int row, int col) const {
  const Vec2 board = centre(row, col);
  if (layer == nullptr || panel->effectLayer == nullptr) return board + panel->origin;
  return layer->convertToNodeSpace(panel->effectLayer->convertToWorldSpace(board));
}

// ---- movies of specials --------------------------------------------------

void BoardEffects::of_play_movie_line(int row, int col, int direction, int colour) {
  // Colours 1 to 5 have a movie of their own; any other value, such as 0 or 7, falls back to movie
  // 0, so the file name stays within ani_line_0 to ani_line_5.
  const int c = (colour >= 1 && colour <= 5) ? colour : 0;
  const Vec2 at = centre(row, col);
  Node* movie = PUI::of_create_movie_by_csb_once(panel->effectLayer, kMovies + "ani_line_" + std::to_string(c) + ".csb",
                                                 at.x, at.y, 9, panel->scaleX);
  if (movie != nullptr && direction == 2) movie->setRotation(90.0f);
  if (node == nullptr) return;
  // The particles start 0.01 s later through an action on the effect node, so without that node
  // the movie plays alone. The cell and direction are captured by value because the call returns
  // before the step runs.
  node->runAction(Sequence::create(DelayTime::create(0.01f), CallFunc::create([this, row, col, direction] {
                                     of_play_movie_line_post(row, col, direction);
                                   })));
}

void BoardEffects::of_play_movie_line_post(int row, int col, int direction) {
  const Vec2 at = centre(row, col);
  // One emitter goes each way from the cell: left and right, or down and up for direction 2. Each
  // travels 1580 units in 0.6 s, then stays 2 s more before it removes itself, which leaves time
  // for particles already emitted to finish.
  for (float side : {-1.0f, 1.0f}) {
    ParticleSystem* particle = ParticleSystemQuad::create("particle_clear/particle_hengshuxiao_pub.plist");
    if (particle == nullptr || panel->effectLayer == nullptr) return;
    particle->setPosition(at);
    particle->setScale(2.0f * panel->scaleX);
    panel->effectLayer->addChild(particle, 1);
    const Vec2 by = direction == 2 ? Vec2(0.0f, 1580.0f * side) : Vec2(1580.0f * side, 0.0f);
    particle->runAction(Sequence::create(MoveBy::create(0.6f, by), DelayTime::create(2.0f), RemoveSelf::create()));
  }
}

void BoardEffects::of_play_movie_bomb(int row, int col) {
  const Vec2 at = centre(row, col);
  Node* movie = PUI::of_create_movie_by_csb_once(panel->effectLayer, kMovies + "ani_bomb.csb", at.x, at.y, 9,
                                                 1.2f * panel->scaleX);
  if (movie == nullptr) return;
  // The smoke gets a random whole angle from 0 to 359, so bombs side by side do not look alike. A
  // movie without that node still plays unturned.
  if (Node* smoke = PUI::of_find_by_name(movie, "node_effect_smoke_light"))
    smoke->setRotation(static_cast<float>(std::rand() % 360));
}

void BoardEffects::of_play_movie_bomb_little(int row, int col) {
  const Vec2 at = centre(row, col);
  PUI::of_create_movie_by_csb_once(panel->obstacleLayer, kMovies + "ani_fish_bomb.csb", at.x, at.y, 9, panel->scaleX);
}

// The scale is a fixed 0.3 and does not follow the panel's scale, unlike the smaller blasts. The
// voice is asked for with a delay of 0.1 s, while of_play_tool_needing plays the bomb sound itself
// right after this call.
void BoardEffects::of_play_movie_bomb_big(int row, int col) {
  const Vec2 at = centre(row, col);
  PUI::of_create_movie_by_csb_once(panel->obstacleLayer, kMovies + "ani_bomb_big.csb", at.x, at.y, 9, 0.3f);
  panel->of_play_sound_post(0.1f, "ttllxx_sfx/word/word_cool.mp3");
}

// Takes a point rather than a cell, so it needs no board position. Besides the movie and sound it
// stamps the panel's lastShakeTime with the current time.
void BoardEffects::of_play_movie_bomb_full_screen(float x, float y) {
  PUI::of_create_movie_by_csb_once(panel->obstacleLayer, kMovies + "ani_bomb_big.csb", x, y, 9, 0.5f);
  play_sound("ttllxx_sfx/sound_tool_samesame.mp3");
  panel->lastShakeTime = engine::now();
}

// Needs a sprite in the cell, since the pop is played on the sprite itself and the movie is laid
// over it. of_play_movie_tool_create_do draws the same movie at any point without this test.
void BoardEffects::of_play_movie_tool_create(int row, int col) {
  if (!on_board(row, col)) return;
  SpriteSymbol* sprite = sprite_at(row, col);
  if (sprite == nullptr) return;
  sprite->of_play_pop();
  const Vec2 at = centre(row, col);
  PUI::of_create_movie_by_csb_once(panel->effectLayer, kToolCreate, at.x, at.y, 9, 1.5f * panel->scaleY);
}

void BoardEffects::of_play_movie_tool_create_do(float x, float y, int /*n*/) {
  PUI::of_create_movie_by_csb_once(panel->effectLayer, kToolCreate, x, y, 9, 1.5f * panel->scaleY);
}

void BoardEffects::of_play_movie_juneng_create(int row, int col) {
  if (!on_board(row, col)) return;
  SpriteSymbol* sprite = sprite_at(row, col);
  if (sprite == nullptr) return;
  // The movie becomes a child of the candy, so its position is in the candy's own space, where
  // half the content size is the middle. It moves and scales with the candy, which is why its own
  // scale is 1.
  const Size size = sprite->getContentSize();
  PUI::of_create_movie_by_csb_once(sprite, kMovies + "ani_juneng_end.csb", size.width * 0.5f, size.height * 0.5f, 9,
                                   1.0f);
}

void BoardEffects::of_play_movie_bomb_timer_exp(int row, int col) {
  Node* layer = panel->effectLayer;
  if (layer == nullptr) return;
  Vec2 at = centre(row, col);
  // On the board the flash sits on the bomb's icon, an offset given in the sprite's space and so
  // converted through world space. It follows the sprite's present place, not the cell centre,
  // which is used only for a position off the board.
  if (on_board(row, col)) {
    SpriteSymbol* sprite = sprite_at(row, col);
    if (sprite == nullptr) return;
    at = layer->convertToNodeSpace(sprite->convertToWorldSpace(panel->timerBombIconOffset));
  }
  Sprite* flash = frame_sprite(layer, "effect_bomb_timer_exp.png", at, 0);
  if (flash == nullptr) return;
  // The pulse never ends, so no later step in its own sequence could remove the flash. A second
  // action runs beside it: the flash grows to three times its size over 0.1 s, snaps back, and is
  // removed after 3 s.
  flash->runAction(RepeatForever::create(Sequence::create(ScaleTo::create(0.1f, 3.0f), ScaleTo::create(0.0f, 1.0f))));
  flash->runAction(Sequence::create(DelayTime::create(3.0f), RemoveSelf::create()));
}

// ---- queued special effects ----------------------------------------------

void BoardEffects::of_play_tool_needing(ToolNeeding& record) {
  // The tests below are mostly separate ifs rather than one chain, so a kind is drawn by every
  // block it matches. Each block starts its own movies and sound; the push at the end runs for all
  // kinds and itself ignores those with no radius.
  const ToolNeedType k = record.kind;
  const int row = record.origin.row;
  const int col = record.origin.column;
  if (k == NEED_LINE_ROW || k == NEED_LINE_COL) {
    play_sound("ttllxx_sfx/sound_tool_line.mp3");
    of_play_movie_line(row, col, k == NEED_LINE_ROW ? 1 : 2, record.color);
  }
  if (k == NEED_BOMB) {
    play_sound("ttllxx_sfx/sound_tool_bomb.mp3");
    of_play_movie_bomb(row, col);
  } else if (k == NEED_BOMB_LITTLE) {
    play_sound("ttllxx_sfx/sound_tool_fish.mp3");
    of_play_movie_bomb_little(row, col);
  } else if (k == NEED_BOMB_BIG) {
    of_play_movie_bomb_big(row, col);
    play_sound("ttllxx_sfx/sound_tool_bomb.mp3");
  }
  if (k == NEED_LINE_LINE) {
    of_play_movie_line(row, col, 1, record.color);
    of_play_movie_line(row, col, 2, record.color);
    play_sound("ttllxx_sfx/sound_tool_line.mp3");
  }
  if (k == NEED_SAME || k == NEED_SAME_LINE || k == NEED_SAME_BOMB || k == NEED_FISH_SAME) {
    // The colour bomb's own clearing left its explosion waiting on the top
    // layer; the activation plays it through and lets it go.
    const std::string name = "csbnode_effect_same_exp_" + std::to_string(row) + "_" + std::to_string(col);
    // The waiting explosion is found by a name made from the bomb's cell, so the code that creates
    // it must use the same pattern: row 3, column 5 gives csbnode_effect_same_exp_3_5. If it is
    // not there, the beams below are still sent.
    Node* waiting = panel->effectLayer != nullptr ? panel->effectLayer->getChildByName(name) : nullptr;
    Timeline* timeline = waiting != nullptr ? SceneFile::createTimeline(kMovies + "ani_same_exp.csb") : nullptr;
    if (timeline != nullptr) {
      // Whatever the node was running is stopped first, so that it cannot drive the same nodes as
      // the new timeline. The timeline plays once, and its last frame removes the node.
      waiting->stopAllActions();
      waiting->runAction(timeline);
      timeline->gotoFrameAndPlay(0, false);
      timeline->setLastFrameCallFunc([waiting] { waiting->removeFromParentAndCleanup(true); });
    }
    // The colour pass keeps its aims in the colour list (the fish aims are
    // another list).
    const std::vector<CellPos> aims = record.colorCells;
    const CellPos source = record.origin;
    for (const CellPos& aim : aims) {
      // Beams leave up to 0.2 s apart, and the time passed on is shortened by the same delay, so
      // the later beams' aims finish with the earlier ones. With a sameBeamTime of 2 s, a beam
      // delayed by 0.15 s gets 1.85 s.
      const float d = draw_unit() * 0.2f;
      const float time = panel->sameBeamTime - d;
      if (node == nullptr) continue;
      node->runAction(Sequence::create(DelayTime::create(d), CallFunc::create([this, source, aim, k, time] {
                                         of_play_same_arrow(source, aim, false, k, time);
                                       })));
    }
    play_sound("ttllxx_sfx/sound_tool_same.mp3");
  }
  if (k >= NEED_FISH && k <= NEED_FISH_PLAIN) {
    of_play_fish_to_targets(record);
    play_sound("ttllxx_sfx/sound_pop_star.mp3");
  }
  if (k == NEED_BOMB_LINE_ROW || k == NEED_BOMB_LINE_COL) {
    // A value of 2 holds the lines back 0.6 s. The record belongs to the caller and may change or
    // vanish by then, so the delayed step works on a copy. Without an effect node there is nothing
    // to time the wait, and the lines play at once.
    if (record.value == 2 && node != nullptr) {
      const ToolNeeding copy = record;
      node->runAction(Sequence::create(DelayTime::create(0.6f), CallFunc::create([this, copy] { of_play_line_bomb(copy); })));
    } else {
      of_play_line_bomb(record);
    }
  }
  of_play_physical_push(row, col, k);
}

// Three parallel lines through neighbouring cells: a row kind at row 4 plays rows 3, 4 and 5, and
// a column kind does the same with columns. Any other kind returns before the sound. The record is
// taken by value, which suits the delayed call.
void BoardEffects::of_play_line_bomb(ToolNeeding record) {
  const int row = record.origin.row;
  const int col = record.origin.column;
  if (record.kind == NEED_BOMB_LINE_ROW) {
    for (int r = row - 1; r <= row + 1; ++r) of_play_movie_line(r, col, 1, record.color);
  } else if (record.kind == NEED_BOMB_LINE_COL) {
    for (int c = col - 1; c <= col + 1; ++c) of_play_movie_line(row, c, 2, record.color);
  } else {
    return;
  }
  play_sound("ttllxx_sfx/sound_tool_bomb_line.mp3");
}

// ---- colour-bomb beam ----------------------------------------------------

void BoardEffects::of_play_same_arrow(CellPos source, CellPos target, bool flag, int kind, float time) {
  if (!on_board(target.row, target.column)) return;
  if (sprite_at(target.row, target.column) == nullptr) return;
  // Only symbols 0 to 5 are hit by a beam. of_play_same_arrow_end tests this again, because the
  // cell can change during the short delay before it runs.
  const int symbol = g->level_map->cells[target.row][target.column]->symbol;
  if (symbol < 0 || symbol > 5) return;
  Node* layer = panel->effectLayer;
  if (layer == nullptr) {
    // No layer to draw on: the aim still changes as its beam would have done.
    of_play_same_arrow_end(source, target, flag, kind, time);
    return;
  }
  const Vec2 s = centre(source.row, source.column);
  const Vec2 t = centre(target.row, target.column);
  const float length = s.distance(t);
  // The strip has one piece per started cell height and is then scaled to the exact distance. A
  // length of 300 with cells 70 high gives 5 pieces, 640 units wide before scaling, and a scale of
  // 300 / 640, about 0.47. With source and target the same, n is 0 and the division below is
  // skipped.
  const int n = panel->cellHeight > 0.0f ? static_cast<int>(std::ceil(length / panel->cellHeight)) : 0;

  // A strip of white cells, the farthest one a head, masks the flying
  // movie so the beam grows from the bomb to its aim.
  static const std::string kStrip = "effect_white_128.png";
  static const std::string kHead = "effect_white_128_head.png";
  Node* stencil = Node::create();
  for (int i = 0; i < n; ++i)
    frame_sprite(stencil, i == n - 1 ? kHead : kStrip, Vec2(64.0f + 128.0f * static_cast<float>(i), 0.0f), 0);
  ClippingNode* beam = ClippingNode::create(stencil);
  // Without a clipping node no beam flies and no lock is raised, but the end step still has to
  // run, since it is what redraws the aim and makes it wiggle.
  if (beam == nullptr) {
    of_play_same_arrow_end(source, target, flag, kind, time);
    return;
  }
  beam->setAlphaThreshold(0.0f);
  // Anchored at the middle of its left edge and placed on the bomb, the beam turns and stretches
  // about its source. The angle is negated because the engine turns clockwise.
  beam->setAnchorPoint(Vec2(0.0f, 0.5f));
  beam->setPosition(s);
  beam->setRotation(-std::atan2(t.y - s.y, t.x - s.x) * 57.29578f);
  beam->setScale(n > 0 ? length / (128.0f * static_cast<float>(n)) : panel->scaleX);
  beam->setVisible(false);
  layer->addChild(beam, 0);
  static const std::string kFly = kMovies + "ani_same_fly.csb";
  Node* fly = PUI::of_create_movie_by_csb_once(beam, kFly, 128.0f * static_cast<float>(n), 0.0f, 1, 1.0f);
  if (fly != nullptr) fly->setScale(1.0f, 0.7f);

  // The lock is held for 0.01 + 0.1 + 1.5 s, about 1.6 s, well past the end step at 0.11 s. The
  // unlock comes before RemoveSelf, because removing the beam ends the sequence that would call
  // it.
  ++panel->flightLock;
  PanelGame* owner = panel;
  beam->runAction(Sequence::create(DelayTime::create(0.01f), Show::create(), DelayTime::create(0.1f),
                                   CallFunc::create([this, source, target, flag, kind, time] {
                                     of_play_same_arrow_end(source, target, flag, kind, time);
                                   }),
                                   DelayTime::create(1.5f), CallFunc::create([owner] { owner->do_unlock_fly(); }),
                                   RemoveSelf::create()));
}

void BoardEffects::of_play_same_arrow_end(CellPos /*source*/, CellPos target, bool /*flag*/, int kind, float time) {
  if (!on_board(target.row, target.column)) return;
  const int symbol = g->level_map->cells[target.row][target.column]->symbol;
  if (symbol < 0 || symbol > 5) return;
  const Vec2 at = centre(target.row, target.column);
  static const std::string kExpEnd = kMovies + "ani_same_exp_end.csb";
  PUI::of_create_movie_by_csb_once(panel->effectLayer, kExpEnd, at.x, at.y, 9, 0.8f * panel->scaleX);
  // The aim has just become a line, bomb or fish: show it as such.
  if (kind == NEED_SAME_LINE || kind == NEED_SAME_BOMB || kind == NEED_FISH_SAME)
    panel->of_init_symbol_single(target.row, target.column);
  // The sprite is looked up only after of_init_symbol_single, so the wiggle goes to whatever
  // sprite stands in the cell once it has been redrawn. Times under 1.2 s wiggle for 1.1 s; longer
  // ones end 0.1 s early, so 1.85 s gives 1.75 s.
  if (SpriteSymbol* sprite = sprite_at(target.row, target.column))
    sprite->of_play_wiggle(time < 1.2f ? 1.1f : time - 0.1f);
}

// ---- fish ----------------------------------------------------------------

void BoardEffects::of_create_fish_active(ToolNeeding& record) {
  Node* layer = panel->effectLayer;
  // Fish from an earlier call with this record are removed first, so a repeated call does not
  // double them. Handles whose fish has already left the layer are passed over.
  for (void* handle : record.fishSprites)
    if (Sprite* old = live_fish(layer, handle)) old->removeFromParentAndCleanup(true);
  record.fishSprites.clear();
  if (layer == nullptr) return;
  const int c = record.fishColor;
  const Vec2 at = centre(record.origin.row, record.origin.column);
  for (size_t i = 0; i < record.aims.size(); ++i) {
    Sprite* fish = frame_sprite(layer, "fish" + std::to_string(c) + ".png", at, 999);
    if (fish == nullptr) continue;
    fish->setScale(panel->scaleX, panel->scaleY);
    if (Action* swim = of_create_fish_fly(c)) fish->runAction(swim);
    // Handles are added in the order of the aims, and of_play_fish_to_targets pairs the two lists
    // by index. A fish whose picture is missing leaves the lists unequal in length, and that
    // method then sends none.
    record.fishSprites.push_back(fish);
  }
}

Action* BoardEffects::of_create_fish_fly(int colour) {
  const std::string base = "fish" + std::to_string(colour);
  // Two frames at 0.1 s each make the swimming loop. If one is missing the other is shown alone;
  // with neither there is no action and the fish keeps its still picture.
  Animation* animation = frame_animation({base + ".png", base + "_1.png"}, 0.1f);
  if (animation == nullptr) return nullptr;
  return RepeatForever::create(Animate::create(animation));
}

void BoardEffects::of_play_fish_to_targets(ToolNeeding& record) {
  if (record.aims.empty() || record.aims.size() != record.fishSprites.size()) return;
  PanelGame* owner = panel;
  for (size_t i = 0; i < record.aims.size(); ++i) {
    Sprite* fish = live_fish(panel->effectLayer, record.fishSprites[i]);
    if (fish == nullptr) continue;
    const Vec2 t = centre(record.aims[i].row, record.aims[i].column);
    const Vec2 s = fish->getPosition();
    // The time grows with the distance but stays between 0.7 and 0.9 s. That makes 224 units or
    // less take 0.7 s, 256 units 0.8 s, and 288 or more 0.9 s.
    const float duration = std::min(std::max(s.distance(t) * 1.5f / 480.0f, 0.7f), 0.9f);
    BezierConfig curve;
    curve.endPosition = t;
    // Both control points lie 50 below the ends, at a fifth and four fifths of the way across, so
    // the fish dips as it leaves and rises into its aim. From (100, 300) to (400, 500) they are
    // (160, 250) and (340, 450).
    curve.controlPoint_1 = Vec2(s.x + 0.2f * (t.x - s.x), s.y - 50.0f);
    curve.controlPoint_2 = Vec2(t.x - 0.2f * (t.x - s.x), t.y - 50.0f);
    ArrowTo* flight = ArrowTo::create(duration, curve, 90.0f);
    if (flight == nullptr) continue;
    // Two counters go up for each fish and come down together 0.2 s after it lands: this object's
    // own count and the panel's lock. They are raised only when a flight was made, so a fish
    // without one leaves both unchanged.
    ++fish_in_flight;
    ++panel->flightLock;
    fish->runAction(Sequence::create(flight, DelayTime::create(0.2f), CallFunc::create([this, owner] {
                                       do_unlock_fly();
                                       owner->do_unlock_fly();
                                     }),
                                     RemoveSelf::create()));
  }
}

void BoardEffects::do_unlock_fly() {
  // Never falls below 0, so a surplus call leaves the count unharmed.
  if (fish_in_flight > 0) --fish_in_flight;
}

// ---- other board effects -------------------------------------------------

void BoardEffects::of_play_power_collect(float x, float y) {
  for (const char* file : {"particle/particle_power_collect1.plist", "particle/particle_power_collect2.plist"}) {
    ParticleSystem* particle = ParticleSystemQuad::create(file);
    if (particle == nullptr || panel->effectLayer == nullptr) continue;
    particle->setPosition(Vec2(x, y));
    particle->setAutoRemoveOnFinish(true);
    panel->effectLayer->addChild(particle);
  }
  if (node != nullptr) {
    // Eight bursts at the same point, 0.2 s apart, from 0 to 1.4 s. They are separate actions on
    // the effect node, so this call returns before they play.
    for (int i = 0; i < 8; ++i)
      node->runAction(Sequence::create(DelayTime::create(0.2f * static_cast<float>(i)),
                                       CallFunc::create([this, x, y] { of_play_movie_tool_create_do(x, y, 5); })));
  }
  play_sound("ttllxx_sfx/sound_power_collect.mp3");
}

void BoardEffects::of_play_power_collect(int row, int col) {
  const Vec2 at = centre(row, col);
  of_play_power_collect(at.x, at.y);
}

void BoardEffects::of_play_no_swap(CellPos a, CellPos b) {
  if (!on_board(a.row, a.column) || !on_board(b.row, b.column)) return;
  SpriteSymbol* first = sprite_at(a.row, a.column);
  SpriteSymbol* second = sprite_at(b.row, b.column);
  // Both candies must be at rest before either is touched; a bump started on a moving one would
  // compete with the move under way. They get the two centres in opposite order, so each heads for
  // the other's cell.
  if (first == nullptr || second == nullptr || first->moving || second->moving) return;
  const Vec2 ca = centre(a.row, a.column);
  const Vec2 cb = centre(b.row, b.column);
  first->do_move_via(kNoSwapStepSeconds, ca, cb);
  second->do_move_via(kNoSwapStepSeconds, cb, ca);
  play_sound("ttllxx_sfx/sound_no_swap.mp3");
}

void BoardEffects::of_play_coin_add_one(Node* parent, const Vec2& from, const Vec2& to, FiniteTimeAction* endCall,
                                        bool arc) {
  if (parent == nullptr) return;
  // The coin's spin starts at a random frame, so coins sent together do not turn in step. The
  // draws below are made for straight flights too, though only the arc uses them.
  const int start = std::rand() % 10;
  const float r1 = draw_unit();
  const float r2 = draw_unit();
  const float r3 = draw_unit();
  const float r4 = draw_unit();
  const float r5 = draw_unit();
  const float d = from.distance(to);
  BezierConfig path;
  path.endPosition = to;
  float duration = 0.5f;
  float delay = 0.0f;
  if (arc) {
    // The arc swings to one side by 60 to 140 units, left or right with equal chance, and both
    // control points share that shift. Its flight time has no upper limit: 480 units take 2.3 s,
    // after a wait of 0.3 s.
    const float u = (r1 < 0.5f ? 1.0f : -1.0f) * (r2 * 80.0f + 60.0f);
    path.controlPoint_1 = Vec2(from.x + u, from.y + r4 * 60.0f - 200.0f);
    path.controlPoint_2 = Vec2(to.x + r3 * 10.0f + u, from.y + (to.y - from.y) * 0.618f + r5 * 60.0f);
    duration = 1.5f * d / 480.0f + 0.8f;
    delay = 0.3f;
  } else {
    path.controlPoint_1 = Vec2(from.x - 50.0f, from.y - 0.1f * (to.y - from.y));
    path.controlPoint_2 = Vec2(to.x - 20.0f, from.y + 0.618f * (to.y - from.y));
  }
  // Builds a fresh action on each call, since the coin, the streak and the sparkles each need
  // their own copy; one action object cannot run on several nodes at once. Sharing path and
  // duration keeps the three together.
  auto move = [&]() -> FiniteTimeAction* {
    ActionInterval* bezier = BezierTo::create(duration, path);
    return arc ? static_cast<FiniteTimeAction*>(EaseSineIn::create(bezier)) : bezier;
  };

  Sprite* coin = frame_sprite(parent, "effect_coin_turn0.png", from, 999);
  if (coin == nullptr) {
    // No coin to fly: the caller's end step still runs when the coin would land.
    if (endCall != nullptr)
      parent->runAction(Sequence::create(DelayTime::create(delay + duration), endCall));
    return;
  }
  coin->setScale(0.5f);
  if (arc) {
    std::vector<std::string> frames;
    for (int k = 0; k < 10; ++k) frames.push_back("effect_coin_turn" + std::to_string((start + k) % 10) + ".png");
    if (Animation* spin = frame_animation(frames, 0.03f)) coin->runAction(RepeatForever::create(Animate::create(spin)));
  }
  std::vector<FiniteTimeAction*> steps{DelayTime::create(delay), Spawn::create(move(), ScaleTo::create(duration, 0.25f))};
  // The end step sits before the last 0.1 s and RemoveSelf, so it runs as the coin lands, while
  // the coin is still in the tree.
  if (endCall != nullptr) steps.push_back(endCall);
  steps.push_back(DelayTime::create(0.1f));
  steps.push_back(RemoveSelf::create());
  coin->runAction(Sequence::create(steps));

  // The streak and the sparkles follow copies of the path, shown a little later.
  auto follow = [&](Node* trail, float showAt) {
    trail->setPosition(from);
    trail->setVisible(false);
    parent->addChild(trail, 998);
    // Two actions run side by side: one shows the trail part of the way through, the other flies
    // it from the start. On an arc of 2.3 s the streak appears at 0.3 + 0.46 s, and the sparkles
    // at 0.3 + 1.38 s.
    trail->runAction(Sequence::create(DelayTime::create(delay + showAt * duration), Show::create()));
    trail->runAction(Sequence::create(DelayTime::create(delay), move(), DelayTime::create(0.1f), RemoveSelf::create()));
  };
  if (MotionStreak* streak = MotionStreak::create(0.13f, 10.0f, 60.0f, Color3B(255, 255, 0), "pic/pub/steak.png")) {
    streak->setBlendFunc(BlendFunc::ADDITIVE);
    follow(streak, 0.2f);
  }
  if (ParticleSystem* sparkle = ParticleSystemQuad::create("particle/particle_coin_collect_fly.plist"))
    follow(sparkle, 0.6f);
}

void BoardEffects::of_play_coin_jump(int kind, int row, int col, int count) {
  const Vec2 at = centre(row, col);
  const std::string frame = kind == 2 ? "coin2.png" : "coin1.png";
  // At most ten coins are drawn however large the count is, while a count of 0 or less draws none
  // and still plays the sound. Each lands up to 64 units to either side and 30 above the centre.
  for (int i = 0; i < std::min(count, 10); ++i) {
    const float r = draw_unit();
    Sprite* coin = frame_sprite(panel->effectLayer, frame, at, 0);
    if (coin == nullptr) continue;
    coin->runAction(Sequence::create(JumpTo::create(0.5f, Vec2(at.x + (r - 0.5f) * 128.0f, at.y + 30.0f), 80.0f, 1),
                                     RemoveSelf::create()));
  }
  play_sound("ttllxx_sfx/sound_coin.mp3");
}

Sprite* BoardEffects::of_create_wheel(CellPos pos) {
  Sprite* wheel = frame_sprite(panel->effectLayer, "wheel.png", centre(pos.row, pos.column), 0);
  if (wheel == nullptr) return nullptr;
  wheel->setScale(panel->scaleX, panel->scaleY);
  // The wheel turns once every 2 s without end, so it stays on the layer until the caller removes
  // it.
  wheel->runAction(RepeatForever::create(RotateBy::create(2.0f, 360.0f)));
  return wheel;
}

Node* BoardEffects::of_create_symbol_flash(int row, int col) {
  if (!on_board(row, col) || panel->effectLayer == nullptr) return nullptr;
  // Only a cell whose contents can move gets a flash; the others give null, as does a cell without
  // a sprite.
  if (!g->level_map->cells[row][col]->can_move()) return nullptr;
  SpriteSymbol* sprite = sprite_at(row, col);
  if (sprite == nullptr) return nullptr;
  Sprite* stencil = Sprite::createWithSpriteFrameName(sprite->getSpriteFrameName());
  Sprite* white = Sprite::create("pic/pub/white_256.png");
  if (stencil == nullptr || white == nullptr) return nullptr;
  const Size size = sprite->getContentSize();
  stencil->setPosition(Vec2(size.width * 0.5f, size.height * 0.5f));
  white->setPosition(Vec2(size.width * 0.5f, size.height * 0.5f));
  ClippingNode* flash = ClippingNode::create(stencil);
  if (flash == nullptr) return nullptr;
  // The white picture shows only where the candy's own frame is more opaque than the threshold, so
  // the flash takes the candy's outline. The node gets no action here: the caller animates and
  // removes it.
  flash->setAlphaThreshold(0.6f);
  flash->setContentSize(size);
  flash->setAnchorPoint(Vec2(0.5f, 0.5f));
  // The candy's position is used unconverted, so this relies on the candy's parent and effectLayer
  // sharing one coordinate space.
  flash->setPosition(sprite->getPosition());
  flash->setScale(sprite->getScaleX(), sprite->getScaleY());
  flash->addChild(white, 1);
  panel->effectLayer->addChild(flash, 0);
  return flash;
}

void BoardEffects::of_play_cell_light(int row, int col) {
  static const std::string kLight = "effect_map_cell_light.png";  // one for every cell a special hits
  Sprite* light = frame_sprite(panel->backgroundLayer, kLight, centre(row, col), 99);
  if (light == nullptr) return;
  light->setScale(panel->scaleX, panel->scaleY);
  light->runAction(Sequence::create(FadeOut::create(0.5f), RemoveSelf::create()));
}

void BoardEffects::of_play_physical_push(int row, int col, int kind) {
  const int radius = push_radius(kind);
  if (radius == 0) return;
  if (kind == 12 || kind == 24) panel->play_panel_shake(0);
  const LevelMap* map = g != nullptr ? g->level_map : nullptr;
  if (map == nullptr) return;
  // Every candy cleared pushes its neighbours: the square is cut to the
  // board once, and the sprites are read row by row in the same order.
  const std::vector<std::vector<SpriteSymbol*>>& sprites = panel->symbolSprites;
  // The last row is held to the radius, the board and the sprite table, whichever ends first. On a
  // board of 9 rows, a blast at row 8 with radius 2 covers rows 6 to 8.
  const int lastRow = std::min({row + radius, map->rows - 1, static_cast<int>(sprites.size()) - 1});
  for (int r = std::max(row - radius, 0); r <= lastRow; ++r) {
    const std::vector<SpriteSymbol*>& line = sprites[static_cast<size_t>(r)];
    const int lastCol = std::min({col + radius, map->columns - 1, static_cast<int>(line.size()) - 1});
    for (int c = std::max(col - radius, 0); c <= lastCol; ++c) {
      // Radius 1 leaves the cell and its four direct neighbours; radius 2 leaves 21 of 25 cells.
      // The blast's own cell is not skipped.
      if (std::abs(r - row) == radius && std::abs(c - col) == radius) continue;  // corners stay
      if (SpriteSymbol* sprite = line[static_cast<size_t>(c)]) sprite->of_play_phisical(r, c, row, col, radius);
    }
  }
}

ActionInterval* BoardEffects::of_create_shake(float duration, float strength, int count) {
  // A count of 0 would divide the steps by zero; it shakes one round.
  const int rounds = std::max(count, 1);
  const float step = duration / static_cast<float>(rounds) / 4.0f;
  std::vector<FiniteTimeAction*> steps;
  for (int i = 0; i < rounds; ++i) {
    // One random reach per round, from half to one and a half times the strength. The four moves
    // of a round add up to zero, so the node ends where it began. A duration of 0.4 s with 2
    // rounds gives 8 steps of 0.05 s.
    const float c = (draw_unit() + 0.5f) * strength;
    steps.push_back(MoveBy::create(step, Vec2(c, -c)));
    steps.push_back(MoveBy::create(step, Vec2(-c, c)));
    steps.push_back(MoveBy::create(step, Vec2(-c, -c)));
    steps.push_back(MoveBy::create(step, Vec2(c, c)));
  }
  return Sequence::create(steps);
}

ActionInterval* BoardEffects::create_throw(const Vec2& p) {
  const int columns = (g != nullptr && g->level_map != nullptr && g->level_map->columns > 0) ? g->level_map->columns : 9;
  // The unit is one column of a 480-wide board, about 53.3 with 9 columns, which is also the
  // fallback when no map is loaded.
  const float u = 480.0f / static_cast<float>(columns);
  const float x = (std::rand() % 2 == 1) ? p.x - 4.0f * u : p.x + 4.0f * u;
  // The node lands four columns to one side and between five and six units lower, turning twice in
  // the 0.8 s, and then removes itself. Callers must not keep using it after that.
  const float y = p.y + u * (draw_unit() - 6.0f);
  return Sequence::create(Spawn::create(JumpTo::create(0.8f, Vec2(x, y), 3.0f * u, 1), RotateBy::create(0.8f, 720.0f)),
                          RemoveSelf::create());
}

void BoardEffects::of_play_score(CellPos /*pos*/, int64_t /*score*/, int /*kind*/) {}
void BoardEffects::of_shader_blur(Node* /*node*/, float /*a*/, float /*b*/) {}
void BoardEffects::do_nothing_1() {}
void BoardEffects::do_nothing_2() {}
void BoardEffects::do_nothing_3(SpriteSymbol* /*sprite*/) {}
void BoardEffects::do_nothing_4(int /*row*/, int /*col*/) {}
