// The finish dialog's world: a bare play layer standing in for the play
// scene (it records the results it hears and closes their senders), with
// its top panel holding the level's coin award, the girl skeleton loaded,
// no videos on offer unless a test says so, and a level won or lost.
#pragma once

#include <string>
#include <vector>

#include "dialog/DialogFinish.h"
#include "dialog_end/EndWorld.h"
#include "game/LayerGame.h"
#include "game/PanelUp.h"
#include "manager/AchieveItem.h"
#include "manager/AchieveTask.h"

namespace endtest {

class PlayScene : public LayerGame {
 public:
  static PlayScene* make() {
    auto* scene = new PlayScene();
    scene->init();
    scene->autorelease();
    return scene;
  }
  bool init() override { return engine::Layer::init(); }
  void doDialogAction(DialogBase* from, DialogAction action) override {
    got.push_back(action);
    senders.push_back(from);
    if (from != nullptr) from->of_close();
  }
  std::vector<DialogAction> got;
  std::vector<DialogBase*> senders;
};

class FinishWorld : public EndWorld {
 protected:
  void SetUp() override {
    EndWorld::SetUp();
    host::setLong("of_vedio_can_play", 0);
    girl_ = engine::SkeletonData::createFromFile("dialog_end/girl.skel", "dialog_end/girl.atlas");
    g->skeleton_girl = girl_;
    game = PlayScene::make();
    layer->addChild(game);
    game->panelUp = new PanelUp(game);
    g->player->coins = 100;
  }
  void TearDown() override {
    game->of_teardown();
    EndWorld::TearDown();
    if (girl_ != nullptr) girl_->release();
  }

  // The level's result as the board leaves it.
  void result(bool won, int64_t coinAward = 0, bool firstPass = true, int64_t level = 12) {
    g->game_level = level;
    g->first_pass = firstPass;
    g->level_target->goal.score = 100;
    g->level_target->progress.score = won ? 100 : 0;
    game->panelUp->coinAward = coinAward;
  }
  // The board's call, then the opening frames of the page.
  DialogFinish* open() {
    game->finish = new DialogFinish(game);
    return game->finish;
  }
  engine::Node* page() const { return game->finish != nullptr ? game->finish->page : nullptr; }
  std::string counter() const { return text(game, "label_coin_count_pub"); }
  std::string award() const { return text(page(), "label_coin_award"); }
  // The sample's star tiers end at 3, 6, 10, 15...: with the first two
  // claimed the current tier runs from 7 to 10.
  static void claimFirstTwoStarTiers() {
    g->achieve_task->of_load_all(g->game_level);
    for (size_t i = 0; i < g->achieve_task->list_star.size(); ++i) g->achieve_task->list_star[i]->claimed = i < 2;
    g->achieve_task->of_save();
  }
  // The first-pass win counter the star box counts.
  static void wins(int64_t count) { PF::write_string(AchieveTask::kFirstWinKey, PF::tostring(count)); }
  static int64_t savedCoins() {
    PlayerData saved;
    saved.of_load();
    return saved.coins;
  }

  PlayScene* game = nullptr;

 private:
  engine::SkeletonData* girl_ = nullptr;
};

}  // namespace endtest
