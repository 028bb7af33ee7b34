// Level-end controller: the video gift box, the fail page, the win page with
// the level's coins, the double, the coin fly-in and the ways out.
#include "dialog/DialogFinish.h"

#include <algorithm>

#include "base/PF.h"
#include "base/PUI.h"
#include "base/Saturated.h"
#include "board/LevelTarget.h"
#include "dialog/DialogAwardShow.h"
#include "dialog/DialogBind.h"
#include "dialog/DialogBuyCoins.h"
#include "dialog/DialogPhotoPiece.h"
#include "dialog/DialogRankResult.h"
#include "dialog/DialogRate.h"
#include "dialog/PanelSnowman.h"
#include "engine/Engine.h"
#include "game/BoardEffects.h"
#include "game/LayerGame.h"
#include "game/PanelDown.h"
#include "game/PanelGame.h"
#include "game/PanelUp.h"
#include "manager/CandyManager.h"
#include "manager/DailyTask.h"
#include "manager/PlayerData.h"
#include "manager/RankTask.h"
#include "manager/TrackManager.h"
#include "manager/TreasureTask.h"
#include "manager/VideoState.h"

using namespace engine;

namespace {

// Runs what follows the end of a level: an optional video box, then the fail or win page, then the
// way out. On a win the coins go to the player at once; coinsToPay counts those still to be shown
// flying in, and the balance label leaves them out until they land. A double pays the same amount
// again and counts it up on the page before moving on. The flags pageLeft, nextPressed and
// doubleRunning keep the roads from running twice, and most steps are chained by timers on the
// game node.
const char* const kVideoBoxFile = "csb/tamber_ui_2021/dialog_finish_show_video_box.csb";
const char* const kFailFile = "csb/tamber_ui_2021/dialog_fail.csb";
const char* const kSuccFile = "csb/tamber_ui_2021/dialog_succ.csb";
const char* const kEffects = "csb/tamber_effect_2021/";
const char* const kSounds = "ttllxx_sfx/";
const char* const kVideoBoxPlace = "n_video_finish_ad_play";
const char* const kDoublePlace = "n_video_finish_double";

std::string effect(const char* name) { return std::string(kEffects) + name; }
std::string sound(const char* name) { return std::string(kSounds) + name; }

// A once-played result music, as background music, when music is on.
void play_music_once(const char* name) {
  if (g->music_on) Audio::getInstance()->playBackgroundMusic(sound(name), false);
}

// The girl of both pages, from the manager's shared skeleton data.
SkeletonAnimation* add_girl(Node* holder) {
  auto* data = static_cast<SkeletonData*>(g->skeleton_girl);
  // Without the holder or the shared data the page simply goes without the girl, so callers test
  // for null.
  if (holder == nullptr || data == nullptr) return nullptr;
  SkeletonAnimation* girl = SkeletonAnimation::createWithData(data);
  if (girl == nullptr) return nullptr;
  girl->setPosition(Vec2(0, 0));
  holder->addChild(girl, 0);
  return girl;
}

void disable_double(Node* page) {
  PUI::of_find_by_name_set_enable(page, "button_double", false);
  PUI::of_hide_allchildren(page, "button_double");
}

// The position of `node` in the space of `target`.
Vec2 position_in(Node* node, Node* target) {
  // A node's position is given in its parent's space, so the parent does the conversion; a node
  // without a parent is taken as already in world space.
  Node* parent = node->getParent();
  const Vec2 world = parent != nullptr ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
  return target->convertToNodeSpace(world);
}

}  // namespace

DialogFinish::DialogFinish(LayerGame* owner) : game(owner) {
  // Read once here; the choice of page, the daily counts and the competition points all follow
  // this member.
  passed = g->level_target != nullptr && g->level_target->is_passed();
  g->finish_count += 1;
  g->of_inter_play("page_succ");
  // Both branches can build pages before the constructor has returned, which is why some later
  // steps are put off with a zero delay.
  if (g->of_video_can_play(kVideoBoxPlace)) of_show_video_box();
  else of_init_ui();
}

DialogFinish::~DialogFinish() {
  // The last coins of the level's flights, landed after everything else.
  of_pay_late_coins();
  delete snowmanPanel;
}

void DialogFinish::of_pay_late_coins() {
  // Before of_init_ui_succ has paid the award there is nothing to be late against, and paying here
  // would count the whole award twice.
  if (!coinsPaid || game == nullptr || game->panelUp == nullptr || g->player == nullptr) return;
  // coinAward may still grow after it was first read. With 40 read and 46 now, 6 are paid and
  // coinsRead becomes 46, so another call finds 0 and pays nothing.
  const int64_t late = Saturated::sub(game->panelUp->coinAward, coinsRead);
  if (late < 1) return;
  coinsRead = game->panelUp->coinAward;
  g->player->coins = Saturated::add(g->player->coins, late);
  g->player->of_save();
  // Still before the fly-in: they fly with the rest.
  if (!nextPressed && !doubleRunning) {
    // After next is pressed the packets are already cut, and during a double the count is already
    // fixed. Late coins then go to the player without joining coinsToPay.
    coinsToPay = Saturated::add(coinsToPay, late);
    PUI::of_find_by_name_textbmfont_set_text(page, "label_coin_award", PF::tostring(coinsToPay));
  }
  of_refresh_coin_label();
}

void DialogFinish::of_hide_current_page() {
  pageLeft = true;
  PUI::of_node_set_visible(page, false);
}

// Also true once the game layer itself is closing, when no new dialog should open on it.
bool DialogFinish::is_page_left() const { return pageLeft || nextPressed || game == nullptr || game->closing != 0; }

namespace {

// The page's own ways to a dialog stay shut once the player is on the way out.
void shut_page_shop(Node* page) { PUI::of_find_by_name_set_enable(page, "button_add_coin_pub", false); }

}  // namespace

// ---- video gift box ---------------------------------------------------------

void DialogFinish::of_show_video_box() {
  Node* box = dialogbind::open_page(game, kVideoBoxFile, 999, 50);
  // The box is an extra: if its page cannot be opened, the result is shown straight away.
  if (box == nullptr) {
    of_init_ui();
    return;
  }
  box->setName(kVideoBoxName);
  PUI::of_bind_click(box, "button_video_ad_show", [this] { on_video_box_play(); });
  PUI::of_bind_click(box, "button_video_box_gaming", [this] { on_video_box_play(); });
  PUI::of_bind_click(box, "button_close", [this] { on_video_box_close(); });
  if (Node* holder = PUI::of_find_by_name(box, "node_spine_parent")) {
    if (auto* spine = SkeletonAnimation::createWithBinaryFile("spine/ad/lihe.skel", "spine/ad/lihe.atlas", 1.0f)) {
      spine->setPosition(Vec2(0, 0));
      spine->setAnimation(0, "act_normal", true);
      // of_wait_video_box_result looks the animation up by this name to play its opening.
      spine->setName("spine_lihe_panel_down");
      holder->addChild(spine);
    }
  }
  g->of_track_function("n_video_finish_ad_dialog");
}

void DialogFinish::on_video_box_close() {
  if (Node* box = PUI::of_find_by_name(game, kVideoBoxName)) box->removeFromParentAndCleanup(true);
  of_init_ui();
}

void DialogFinish::on_video_box_play() {
  Node* box = PUI::of_find_by_name(game, kVideoBoxName);
  if (box == nullptr) return;
  // With the buttons off, neither the close button nor a second play can start the result page
  // while the video is pending.
  PUI::of_set_buttons_disabled(box);
  g->of_video_play(kVideoBoxPlace);
  of_wait_video_box_result();
}

void DialogFinish::of_wait_video_box_result() {
  const int32_t state = dialogbind::video_state();
  if (state == VideoState::requested) {
    // The timer hangs on the game node, so the polling does not depend on the box still being
    // there.
    PUI::of_run_after(game, 0.1f, [this] { of_wait_video_box_result(); });
    return;
  }
  Node* box = PUI::of_find_by_name(game, kVideoBoxName);
  if (box == nullptr) {
    of_init_ui();
    return;
  }
  if (state == VideoState::watched) {
    if (auto* spine = dynamic_cast<SkeletonAnimation*>(PUI::of_find_by_name(box, "spine_lihe_panel_down")))
      spine->setAnimation(0, "act_open", false);
    if (Node* at = PUI::of_find_by_name(box, "node_panel_down_gift_pos_effect"))
      PUI::of_create_movie_by_csb_once(at, effect("ani_lihe.csb"), 0, 0, 1, 1.0f);
    g->play_sound(sound("sound_gift_boxshow.mp3"));
    box->runAction(Sequence::create(DelayTime::create(0.2f), RemoveSelf::create(true), nullptr));
    if (g->player != nullptr) {
      g->player->coins = Saturated::add(g->player->coins, kVideoBoxCoins);
      // Paid and saved before the effects and the award dialog, which are for show.
      g->player->of_save();
    }
    g->message = "ONLY_SHOW:coin_big," + PF::tostring(kVideoBoxCoins);
    DialogAwardShow* award = DialogAwardShow::make(game, 999, nullptr);
    // The box goes after 0.2 s, the award closes at 1.1 s and the result page follows at 2.0 s, so
    // the three do not overlap.
    PUI::of_run_after(game, 2.0f, [this] { of_init_ui(); });
    if (award != nullptr) PUI::of_run_after(award, 1.1f, [award] { award->on_close(); });
    return;
  }
  // Not watched: another try while a video can still play.
  if (g->of_video_can_play(kVideoBoxPlace)) {
    // The player can now either try the video again or close the box.
    PUI::of_set_buttons_enabled(box);
    return;
  }
  box->removeFromParentAndCleanup(true);
  of_init_ui();
}

// ---- page choice and the fail page -------------------------------------------

void DialogFinish::of_init_ui() {
  if (game != nullptr) {
    // The board and panels are hidden, not removed, because panelUp->coinAward is still read for
    // the payment and for late coins.
    if (game->board != nullptr) PUI::of_node_set_visible(game->board->panelNode, false);
    if (game->panelUp != nullptr) PUI::of_node_set_visible(game->panelUp->root, false);
    if (game->panelDown != nullptr) PUI::of_node_set_visible(game->panelDown->root, false);
  }
  if (passed) {
    of_show_succ_box();
    if (g->track_manager != nullptr) g->track_manager->of_track_level_succ();
  } else {
    of_init_ui_fail();
    play_music_once("music_fail.mp3");
    if (g->track_manager != nullptr) g->track_manager->of_track_level_fail();
  }
  if (DailyTask* day = g->daily_task) {
    // A lost level counts as finished only; a win with three stars raises all three counters. One
    // save at the end covers them.
    day->levelsFinished = Saturated::add(day->levelsFinished, int64_t{1});
    if (passed) {
      day->levelsWon = Saturated::add(day->levelsWon, int64_t{1});
      if (g->level_target != nullptr && g->level_target->stars == 3)
        day->threeStarWins = Saturated::add(day->threeStarWins, int64_t{1});
    }
    day->of_save();
  }
}

void DialogFinish::of_init_ui_fail() {
  page = dialogbind::open_page(game, kFailFile, 900, 120);
  if (page == nullptr) {
    // No page to retry from: the level is left as a close would leave it.
    log("DialogFinish: cannot open %s; back to the level map", kFailFile);
    // The zero delay matters: this can run inside the constructor, and on_menu would report to the
    // game before the object is complete.
    PUI::of_run_after(game, 0.0f, [this] { on_menu(); });
    return;
  }
  PUI::of_bind_click(page, "button_retry", [this] { on_retry(); });
  if (SkeletonAnimation* girl = add_girl(PUI::of_find_by_name(page, "node_role_position")))
    girl->setAnimation(0, "7fail", true);
  if (Node* effects = PUI::of_find_by_name(page, "node_win_effect")) {
    PUI::of_create_movie_by_csb_retain(effects, effect("ani_failed.csb"), 0, 0, 1, 1.0f);
    // Both timers hang on the effects node: the glow starts after 0.5 s and the sale check follows
    // 1 s later.
    PUI::of_run_after(effects, 0.5f, [this, effects] {
      of_play_effect_star(effects, 2);
      PUI::of_run_after(effects, 1.0f, [this] { of_show_sale_if_poor(); });
    });
  }
  // No life is taken while lives are unlimited, so the lost-life sign would be wrong.
  if (g->player != nullptr && g->player->is_life_unlimited())
    PUI::of_find_by_name_set_visible(page, "sp_life_reduce", false);
}

void DialogFinish::on_retry() {
  // pageLeft is shared with on_menu, so a retry and a way to the map cannot both be reported.
  if (pageLeft) return;
  pageLeft = true;
  g->of_inter_play("page_fail");
  if (Node* life = PUI::of_find_by_name(page, "sp_life_reduce")) life->runAction(FadeOut::create(0.3f));
  if (Node* girl = PUI::of_find_by_name(page, "node_girl")) girl->runAction(MoveBy::create(0.3f, Vec2(-600, 0)));
  if (Node* effects = PUI::of_find_by_name(page, "node_win_effect"))
    effects->runAction(Sequence::create(DelayTime::create(0.3f), Hide::create(), nullptr));
  for (const char* name : {"sp_text_continue", "sprite_dialog_back"})
    if (Node* node = PUI::of_find_by_name(page, name)) node->runAction(FadeOut::create(0.3f));
  // The animations above take 0.3 s; the retry waits 0.5 s so they finish before the level
  // restarts.
  PUI::of_run_after(game, 0.5f, [this] { on_retry_do(); });
  g->play_sound(sound("sound_button_clicked.mp3"));
}

void DialogFinish::on_retry_do() {
  if (game != nullptr) game->doDialogAction(nullptr, DialogAction::retry_level);
}

// ---- win page ------------------------------------------------------------------

void DialogFinish::of_init_ui_succ() {
  if (!treasureChecked) {
    // Raised before the check, so a second call skips this block and the level is not counted
    // twice for the treasure run. The return below comes before any payment; coins are paid by the
    // call that gets past this block.
    treasureChecked = true;
    if (g->treasure_task != nullptr && g->treasure_task->is_active() && g->first_pass &&
        g->treasure_task->of_pass_level(static_cast<int32_t>(g->game_level))) {
      of_show_treasure_get();
      return;
    }
  }
  coinsToPay = game != nullptr && game->panelUp != nullptr ? game->panelUp->coinAward : 0;
  // The player has the coins before anything is animated, so leaving early costs nothing. From
  // here on coinsToPay stands for the coins still to fly in.
  if (coinsToPay >= 1 && g->player != nullptr) {
    g->player->coins = Saturated::add(g->player->coins, coinsToPay);
    g->player->of_save();
  }
  // Set even for an award of 0, which opens the way for coins that arrive later.
  coinsPaid = true;
  coinsRead = coinsToPay;
  play_music_once("music_succ.mp3");
  PUI::of_run_after(game, 0.1f, [this] { game->of_play_fireworks(4); });

  page = dialogbind::open_page(game, kSuccFile, 900, 170);
  if (page == nullptr) {
    // No page to press next on: the win is paid and counted, then the road
    // goes on as if next had been pressed.
    log("DialogFinish: cannot open %s; going on to the next level", kSuccFile);
    // With nextPressed set and nothing left to fly, late coins go straight to the player and the
    // page's shop counts as shut.
    nextPressed = true;
    coinsToPay = 0;
    of_play_building_stage();
    of_init_award_box();
    PUI::of_run_after(game, 0.0f, [this] { of_show_building_award(); });
    return;
  }
  if (Node* up = PUI::of_find_by_name(page, "node_up")) {
    Node* parent = up->getParent();
    // The screen height is turned into the parent's space because setPositionY takes a local
    // value; the bar then sits at the top of the usable area.
    const Vec2 top = parent->convertToNodeSpace(Vec2(0, g->usable_height));
    up->setPositionY(top.y);
  }
  PUI::of_bind_click(page, "button_add_coin_pub", [this] { on_add_coin(); });
  of_refresh_coin_label();
  PUI::of_bind_click(page, "button_next", [this] { on_next(); });
  PUI::of_bind_click(page, "button_close", [this] { on_menu(); });
  PUI::of_bind_click(page, "button_double", [this] { on_double(); });
  // With no video to play or no coins to double, the button would lead nowhere.
  if (!g->of_video_can_play(kDoublePlace) || coinsToPay < 1) disable_double(page);

  if (passed && g->game_level == 30 && !DialogRate::is_rated())
    PUI::of_run_after(page, 0.5f, [this] { of_rate(); });

  if (Node* effects = PUI::of_find_by_name(page, "node_win_effect")) {
    PUI::of_create_movie_by_csb_retain(effects, effect("ani_win.csb"), 0, 0, 2, 1.0f);
    PUI::of_run_after(effects, 0.5f, [this, effects] { of_play_effect_star(effects, 1); });
  }
  if (SkeletonAnimation* girl = add_girl(PUI::of_find_by_name(page, "sp_girl_succ_ui"))) {
    girl->setAnimation(0, "6win", false);
    // Queued on the same track, so the clapping loop starts when the single win animation ends.
    girl->addAnimation(0, "4clapping", true);
  }
  PUI::of_find_by_name_textbmfont_set_text(page, "label_coin_award", PF::tostring(coinsToPay));

  of_play_building_stage();
  of_init_award_box();
}

void DialogFinish::of_refresh_coin_label() {
  if (game == nullptr || g->player == nullptr) return;
  // With 1040 coins owned and 40 still to fly, the label shows 1000 and climbs to 1040 as the
  // packets land.
  PUI::of_find_by_name_textbmfont_set_text(game, "label_coin_count_pub",
                                           PF::tostring(Saturated::sub(g->player->coins, coinsToPay)));
}

void DialogFinish::of_play_effect_star(Node* node, int32_t kind) {
  if (node == nullptr) return;
  if (kind == 2) {
    PUI::of_create_movie_by_csb_repeatforever(node, effect("ani_failed_glow_xh.csb"), 0, 0, 0, 1.0f);
  } else if (kind == 1) {
    PUI::of_create_movie_by_csb_repeatforever(node, effect("ani_win_glow_xh.csb"), 0, 0, 0, 1.0f);
    of_play_effect_star_particle(node);
  }
}

void DialogFinish::of_play_effect_star_particle(Node* node) {
  PUI::of_create_movie_by_csb_once(node, effect("ani_win_particle.csb"), 0, 0, 0, 1.0f);
  // Repeats the burst every 3 s, with the timer on the node that carries the effect.
  PUI::of_run_after(node, 3.0f, [this, node] { of_play_effect_star_particle(node); });
}

// ---- double ----------------------------------------------------------------------

void DialogFinish::on_double() {
  if (nextPressed || doubleUsed) return;
  // Has to come before doubleRunning is set: coins that are late until now still join coinsToPay
  // and are doubled with the rest.
  of_pay_late_coins();
  doubleUsed = true;
  // While this is set, on_next returns before it starts the fly-in, so the coins cannot leave with
  // the double half counted.
  doubleRunning = true;
  disable_double(page);
  PUI::of_find_by_name_set_enable(page, "button_next", false);
  PUI::of_find_by_name_set_enable(page, "button_open_box", false);
  PUI::of_find_by_name_set_visible(page, "sp_text_continue", false);
  g->of_video_play(kDoublePlace);
  g->play_sound(sound("sound_buy_magic.mp3"));
  of_wait_double_video_result();
}

void DialogFinish::of_wait_double_video_result() {
  const int32_t state = dialogbind::video_state();
  if (state == VideoState::requested) {
    PUI::of_run_after(game, 0.1f, [this] { of_wait_double_video_result(); });
    return;
  }
  if (state != VideoState::watched) {
    // Cleared first because on_next would return at once while it is set. The player then goes on
    // with the plain award.
    doubleRunning = false;
    on_next();
    return;
  }
  if (g->player != nullptr) {
    // The award itself was paid in of_init_ui_succ, so adding the same amount once more makes the
    // double: 40 becomes 80.
    g->player->coins = Saturated::add(g->player->coins, coinsToPay);
    g->player->of_save();
  }
  PUI::of_find_by_name_textbmfont_set_text(page, "label_coin_award", PF::tostring(coinsToPay));
  // A copy is taken because coinsToPay grows with each step and could not serve as the number of
  // steps.
  const int64_t count = coinsToPay;
  PUI::of_run_after(game, 0.6f, [this, count] { of_play_double_coin_step(count); });
  g->play_sound(sound("sound_buy_magic.mp3"));
}

// Display only, since the coins are already paid. Called with 3, it runs for 3, 2 and 1, so
// coinsToPay rises by exactly three; the steps are 0.05 s apart.
void DialogFinish::of_play_double_coin_step(int64_t count) {
  coinsToPay = Saturated::add(coinsToPay, int64_t{1});
  if (auto* label = PUI::of_find_by_name_textbmfont_set_text(page, "label_coin_award", PF::tostring(coinsToPay))) {
    Node* holder = label->getParent();
    if (holder != nullptr && holder->getParent() != nullptr)
      PUI::of_create_movie_by_csb_once(holder->getParent(), effect("ani_collect.csb"), holder->getPositionX(),
                                       holder->getPositionY(), 100, 0.5f);
  }
  g->play_sound(sound("sound_coin_add.mp3"));
  if (count > 1) {
    PUI::of_run_after(game, 0.05f, [this, count] { of_play_double_coin_step(count - 1); });
    return;
  }
  // Lowered before the delayed on_next, which would otherwise be turned away.
  doubleRunning = false;
  PUI::of_run_after(game, 0.5f, [this] { on_next(); });
}

// ---- next road ------------------------------------------------------------------

void DialogFinish::on_next() {
  // The piece notice is done with once the player moves on.
  if (game != nullptr)
    if (auto* notice = DialogBase::of_find_open<DialogPhotoPiece>(game)) notice->on_close();
  disable_double(page);
  PUI::of_find_by_name_set_enable(page, "button_open_box", false);
  if (doubleRunning || nextPressed) return;
  // Has to run before nextPressed is set; afterwards late coins no longer join the fly-in.
  of_pay_late_coins();
  nextPressed = true;
  shut_page_shop(page);
  g->play_sound(sound("sound_button_clicked.mp3"));
  PUI::of_find_by_name_set_visible(page, "sp_text_continue", false);
  // on_next_do normally follows the last landing; with nothing to fly it has to be called
  // directly.
  if (coinsToPay > 0) of_play_add_coin();
  else on_next_do();
}

void DialogFinish::of_play_add_coin() {
  const int64_t total = coinsToPay;
  if (total < 1) return;
  // Cuts the total into tenths of at least one coin, with a smaller last packet for the remainder.
  // For 47 the packet is 4: eleven packets of 4 and one of 3, starting 0.1 to 1.2 s from now.
  // Their sum is exactly the total, which of_play_add_coin_end relies on to reach 0.
  const int64_t packet = std::max<int64_t>(1, total / 10);
  int64_t left = total;
  for (int64_t i = 1; left > 0; ++i) {
    const int64_t coins = std::min(packet, left);
    left -= coins;
    PUI::of_run_after(game, 0.1f * static_cast<float>(i), [this, coins] { of_play_add_coin_begin(coins); });
  }
}

void DialogFinish::of_play_add_coin_begin(int64_t coins) {
  Node* target = PUI::of_find_by_name(page, "node_coin_effect");
  Node* coin = PUI::of_find_by_name(page, "sp_coin");
  if (target != nullptr && coin != nullptr) {
    // The callback carries the packet's size, so the landing takes off just what this flight left
    // with.
    BoardEffects::of_play_coin_add_one(target, position_in(coin, target), Vec2(0, 0),
                                       CallFunc::create([this, coins] { of_play_add_coin_end(coins); }), false);
  } else {
    // Nothing to fly with: the packet lands at once.
    of_play_add_coin_end(coins);
  }
  if (auto* label = dynamic_cast<ui::TextBMFont*>(PUI::of_find_by_name(page, "label_coin_award"))) {
    // The award label counts down at take-off from its own text, while coinsToPay falls on
    // landing. The coin picture is hidden when the last packet leaves.
    const int64_t rest = PF::to_int64(label->getString()) - coins;
    if (rest > 0) label->setString(PF::tostring(rest));
    else PUI::of_node_set_visible(coin, false);
  }
}

void DialogFinish::of_play_add_coin_end(int64_t coins) {
  coinsLanded += 1;
  // Lowered before the refresh, so the balance label rises by this packet.
  coinsToPay -= coins;
  of_refresh_coin_label();
  if (Node* target = PUI::of_find_by_name(page, "node_coin_effect"))
    PUI::of_create_movie_by_csb_once(target, effect("ani_collect.csb"), 0, 0, 1, 0.5f);
  // Late coins are kept out once next is pressed, so the last packet brings this to 0 and the page
  // moves on once.
  if (coinsToPay < 1) PUI::of_run_after(game, 0.68f, [this] { on_next_do(); });
  if (coinsLanded == 1) g->play_sound(sound("sound_coin_add_much.mp3"));
}

void DialogFinish::on_next_do() {
  for (const char* name : {"sp_coin_frame", "node_award_box"})
    if (Node* node = PUI::of_find_by_name(page, name)) node->runAction(MoveBy::create(0.3f, Vec2(0, 500)));
  if (Node* girl = PUI::of_find_by_name(page, "node_girl")) girl->runAction(MoveBy::create(0.3f, Vec2(-800, 0)));
  for (const char* name : {"node_win_effect", "panel_pub", "sprite_dialog_back"})
    if (Node* node = PUI::of_find_by_name(page, name)) node->runAction(FadeOut::create(0.3f));
  if (Node* effects = PUI::of_find_by_name(page, "node_win_effect"))
    effects->runAction(Sequence::create(DelayTime::create(0.3f), Hide::create(), nullptr));
  // The pieces leave in 0.3 s; the building award waits 0.5 s so that it opens on a cleared page.
  PUI::of_run_after(game, 0.5f, [this] { of_show_building_award(); });
}

void DialogFinish::of_go_next() {
  RankTask* rank = g->rank_task;
  // Points waiting in a running competition are shown first, with the game as the listener of that
  // dialog; otherwise the game is told at once that the finish is done.
  if (rank != nullptr && rank->state == 1 && rank->pendingPoints >= 1) {
    g->message = "from_panel_finish";
    DialogRankResult::make(game, 999, game);
    PUI::of_run_after(game, 0.2f, [this] { game->of_play_fireworks(4); });
    return;
  }
  if (game != nullptr) game->doDialogAction(nullptr, DialogAction::finish_done);
}

void DialogFinish::on_menu() {
  if (pageLeft) return;
  pageLeft = true;
  shut_page_shop(page);
  // Leaving can end this controller's work, so coins that came in late are paid before the game is
  // told.
  of_pay_late_coins();
  // The competition points of a won level count on this road too: leaving
  // the level would drop them.
  RankTask* rank = g->rank_task;
  if (passed && rank != nullptr && rank->state == 1 && rank->pendingPoints >= 1) {
    // The level is clamped to the 32-bit range before the cast, so an oversized value becomes the
    // limit instead of wrapping.
    rank->of_add_score(rank->pendingPoints, static_cast<int32_t>(std::clamp<int64_t>(g->game_level, INT32_MIN, INT32_MAX)));
    // Cleared so that the same points cannot be added again or bring up the rank result.
    rank->pendingPoints = 0;
  }
  g->play_sound(sound("sound_button_clicked.mp3"));
  if (game != nullptr) game->doDialogAction(nullptr, DialogAction::leave_to_map);
  g->of_track_function("n_event_finish_close_button");
}

void DialogFinish::on_add_coin() {
  if (is_page_left()) return;
  g->of_adjust_event_time("n_open_shop");
  g->message = "buy_coins";
  // This object is the listener, so doDialogAction closes the shop and refreshes the balance when
  // it reports back.
  DialogBuyCoins::make(game, 999, this);
}

void DialogFinish::doDialogAction(DialogBase* from, DialogAction action) {
  if (from != nullptr) from->of_close();
  // Payment comes before the label refresh, so the balance shown after any child dialog already
  // holds the late coins.
  of_pay_late_coins();
  of_refresh_coin_label();
  of_refresh_award_box();
  if (action != DialogAction::award_shown) return;
  const std::string tag = awardTag;
  // Cleared before the next step starts; a repeated award_shown then finds no tag and starts
  // nothing.
  awardTag = "";
  if (tag == "succ_box") on_succ_box_gift_closed();
  else if (tag == "building_award") of_go_next();
}
