// Short overlays over the board: failure and shuffle words, praise words,
// the bonus-time and win-complete banners, fireworks, and the screenshot
// tool. The play layer is their parent, so they vanish with the scene.
#include <cmath>
#include <cstdlib>
#include <string>

#include "base/PF.h"
#include "base/PUI.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ParticleSystemQuad.h"
#include "engine/RenderTexture.h"
#include "engine/SkeletonAnimation.h"
#include "game/LayerGame.h"
#include "manager/CandyManager.h"

using namespace engine;

namespace {

constexpr const char* kWordFolder = "csb/tamber_effect_2021/word/";
constexpr int64_t kPraiseGapSeconds = 10;

struct Praise {
  const char* movie;
  const char* voice;
};
constexpr Praise kPraises[] = {
    {"effect_word_amazing.csb", "ttllxx_sfx/word/word_amazing.mp3"},
    {"effect_word_sweet.csb", "ttllxx_sfx/word/word_sweet.mp3"},
    {"effect_word_incredible.csb", "ttllxx_sfx/word/word_incredible.mp3"},
    {"effect_word_exciting.csb", "ttllxx_sfx/word/word_exciting.mp3"},
};

// A one-shot movie with its language nodes set.
Node* play_movie(Node* parent, const std::string& file, float x, float y, int z, float scale) {
  // The movie may be null, and callers that look inside it have to test the result.
  Node* movie = PUI::of_create_movie_by_csb_once(parent, file, x, y, z, scale);
  if (movie != nullptr) g->of_set_ui_by_country(movie);
  return movie;
}

// Centres the word at 60 percent of the height, above the middle of the screen. The sound plays
// even if the movie could not be made.
void play_word(Node* parent, const char* movie, const char* sound) {
  const Size visible = g->visible_size;
  play_movie(parent, std::string(kWordFolder) + movie, visible.width * 0.5f, visible.height * 0.6f, 9, g->ui_scale);
  g->play_sound(sound);
}

}  // namespace

void LayerGame::of_play_word_no_more_move() {
  play_word(this, "effect_word_nomoremove.csb", "ttllxx_sfx/sound_msg_in.mp3");
}

void LayerGame::of_play_word_out_of_time() {
  play_word(this, "effect_word_outoftime.csb", "ttllxx_sfx/sound_msg_in.mp3");
}

void LayerGame::of_play_word_no_more_match() {
  play_word(this, "effect_word_nomorematch.csb", "ttllxx_sfx/sound_msg_in.mp3");
}

void LayerGame::of_play_word_none() {}

void LayerGame::of_play_word_shuffling() {
  play_word(this, "effect_word_shuffling.csb", "ttllxx_sfx/word/word_shuffling.mp3");
}

void LayerGame::of_play_word_praise() {
  if (g->model == "100") return;
  const auto now = static_cast<int64_t>(std::floor(engine::now()));
  // Praise at second 100 blocks further praise up to second 109; a call at 110 shows again. A
  // blocked call changes neither the time nor the counter, so no word is skipped.
  if (now - lastPraiseTime < kPraiseGapSeconds) return;
  lastPraiseTime = now;
  // Words come in table order and wrap around: the fifth praise has praiseCount 4 and shows the
  // first entry again. The 4 has to match the length of kPraises.
  const Praise& praise = kPraises[praiseCount % 4];
  play_word(this, praise.movie, praise.voice);
  ++praiseCount;
}

void LayerGame::of_play_bonus_time() {
  const Size visible = g->visible_size;
  Node* movie = play_movie(this, "csb/tamber_effect_2021/ani_win_bonustime.csb", visible.width * 0.5f,
                           visible.height * 0.5f, 999, g->ui_scale);
  g->play_sound("ttllxx_sfx/sound_bonus_time.mp3");
  Node* holder = movie != nullptr ? PUI::of_find_by_name(movie, "node_spine_logo_pos_effect") : nullptr;
  // The banner and its sound are already running here; only the logo is left out when the holder
  // is missing.
  if (holder == nullptr) return;
  if (auto* logo = SkeletonAnimation::createWithFile("spine/logo.skel", "spine/logo.atlas", 1.0f)) {
    logo->setPosition(Vec2(0.0f, 0.0f));
    logo->setAnimation(0, "act_succ", false);
    holder->addChild(logo);
  }
}

void LayerGame::of_play_win_complete() {
  const Size visible = g->visible_size;
  play_movie(this, "csb/tamber_effect_2021/ani_win_complete.csb", visible.width * 0.5f, visible.height * 0.5f, 9,
             g->ui_scale);
  g->play_sound("ttllxx_sfx/sound_win_complete.mp3");
  // A negative move count ends the method with the banner alone. Zero moves still shows the
  // button, which then pulses in a 0.6-second cycle until it is stopped or removed.
  if (g->moves_left < 0) return;
  if (Node* button = PUI::of_find_by_name_set_visible(this, "button_tap_continue", true)) {
    button->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(0.3f, 1.2f), ScaleTo::create(0.3f, 1.0f))));
  }
}

void LayerGame::of_play_fireworks(int count) {
  const Size visible = g->visible_size;
  for (int i = 0; i < count; ++i) {
    // Four columns, used in turn: on a width of 1000 they lie at 200, 400, 600 and 800, and the
    // fifth firework returns to 200.
    const float x = visible.width / 5.0f * static_cast<float>(i % 4 + 1);
    const float r = static_cast<float>(std::rand() % 10000) / 10000.0f;
    // r runs from 0 to 0.9999, which puts each burst between 86 and just under 98 percent of the
    // height.
    const float y = visible.height * (0.86f + 0.12f * r);
    of_play_yuanhua_do1(x, y, i);
  }
}

void LayerGame::of_play_yuanhua_do1(float x, float y, int i) {
  // The index staggers the bursts: number 0 goes off after 1 second, number 3 after 1.9. It is
  // passed on because it also picks the particle file.
  PUI::of_run_after(this, 1.0f + 0.3f * static_cast<float>(i), [this, x, y, i] { of_play_yuanhua_do2(x, y, i); });
}

void LayerGame::of_play_yuanhua_do2(float x, float y, int i) {
  const char* file = i % 2 == 0 ? "particle/particle_yanhua_new0.plist" : "particle/particle_yanhua_new1.plist";
  if (ParticleSystemQuad* particle = ParticleSystemQuad::create(file)) {
    particle->setPosition(Vec2(x, y));
    particle->setScale(0.3f * g->width_factor);
    // Each particle node removes itself once its burst ends, so repeated fireworks do not pile up
    // on the layer.
    particle->setAutoRemoveOnFinish(true);
    addChild(particle, 2001);
  }
  g->play_sound("ttllxx_sfx/sound_yanhua_exp.mp3");
}

void LayerGame::of_capture_level_begin() {
  PUI::of_find_by_name_set_visible(this, "panel_game", true);
  // The capture runs as three steps half a second apart, which gives the panel time to be drawn
  // before the picture is taken.
  of_run_later(0.5f, &LayerGame::of_capture_level_save);
}

void LayerGame::of_capture_level_save() {
  const Size visible = g->visible_size;
  // Model and level form the name, so model 001 at level 12 gives screen_shot/level_001_12.png,
  // and a second capture of that level uses the same name.
  const std::string file = "screen_shot/level_" + g->model + "_" + PF::tostring(g->game_level) + ".png";
  if (RenderTexture* texture = RenderTexture::create(static_cast<int>(visible.width), static_cast<int>(visible.height))) {
    texture->begin();
    if (Scene* scene = Director::getInstance()->getRunningScene()) texture->draw(scene);
    texture->end();
    if (texture->saveToFile(file)) log("LayerGame: capture %s", file.c_str());
  }
  // Scheduled whether or not the picture was saved, so a failed capture still leaves the scene.
  of_run_later(0.5f, &LayerGame::of_capture_level_end);
}

// Popping returns to the scene beneath, so the capture relies on the play scene having been
// pushed, whereas do_close replaces the scene.
void LayerGame::of_capture_level_end() { Director::getInstance()->popScene(); }
