// Granting an award-box tier through the central manager: the award string,
// the role package, the saved claim, and tiers that are not current.
#include <gtest/gtest.h>

#include "AchieveWorld.h"
#include "manager/AchieveItem.h"
#include "manager/AchieveTask.h"
#include "manager/CandyManager.h"
#include "manager/MagicItem.h"
#include "manager/PlayerData.h"

namespace {

// The tiers fixture: "star" targets 5 (coin_big,100), 12 (hammer,2;bomb,1)
// and 30 (giftbag1); "succ_box" 3 (coin_little,20) and 8 (hammer,1).
class AchieveAward : public candytest::AchieveWorld {
 protected:
  void SetUp() override {
    AchieveWorld::SetUp();
    usePack("tiers");
    // Made after the pack is in place; the manager deletes them.
    delete manager.player;
    manager.player = new PlayerData();
    delete manager.achieve_task;
    manager.achieve_task = new AchieveTask();
    manager.achieve_task->of_load_all(1);
  }
  int64_t booster(const std::string& name) const {
    for (MagicItem* item : manager.player->magic_items) {
      if (item->name == name) return item->count;
    }
    return -1;
  }
  AchieveItem* star(size_t i) const { return manager.achieve_task->list_star[i]; }

  CandyManager manager;
};

TEST_F(AchieveAward, AwardStringIsGrantedAndTheClaimSaved) {
  int64_t coins = manager.player->coins;
  int64_t hammers = booster("hammer"), bombs = booster("bomb");
  manager.of_get_achieve_award(star(0));
  EXPECT_EQ(manager.player->coins, coins + 100);
  manager.of_get_achieve_award(star(1));
  EXPECT_EQ(booster("hammer"), hammers + 2);
  EXPECT_EQ(booster("bomb"), bombs + 1);
  EXPECT_TRUE(star(0)->claimed);
  EXPECT_TRUE(star(1)->claimed);
  EXPECT_EQ(readFile("achieve_star.saved"), "true,true,false,");
  EXPECT_EQ(readFile("achieve_succ_box.saved"), "false,false,");
  EXPECT_EQ(manager.achieve_task->of_get_current("star"), star(2));

  // The player record holds the grant.
  PlayerData again;
  again.of_load();
  EXPECT_EQ(again.coins, coins + 100);
}

TEST_F(AchieveAward, GiftBagGivesTheRolePackage) {
  int64_t coins = manager.player->coins;
  int64_t same = booster("same"), hammers = booster("hammer"), bombs = booster("bomb");
  std::string roles = manager.player->owned_roles;
  manager.of_get_achieve_award(star(2));
  EXPECT_EQ(manager.player->owned_roles, roles + ",role4,");
  EXPECT_EQ(manager.player->role, "role4");
  EXPECT_EQ(manager.player->coins, coins + 300);
  EXPECT_EQ(booster("same"), same + 3);
  EXPECT_EQ(booster("hammer"), hammers + 3);
  EXPECT_EQ(booster("bomb"), bombs);
  EXPECT_TRUE(star(2)->claimed);
  EXPECT_EQ(readFile("achieve_star.saved"), "false,false,true,");
}

TEST_F(AchieveAward, NoTierDoesNothing) {
  int64_t coins = manager.player->coins;
  manager.of_get_achieve_award(nullptr);
  EXPECT_EQ(manager.player->coins, coins);
  EXPECT_EQ(readFile("achieve_star.saved"), "");
}

TEST_F(AchieveAward, TierFromBeforeAReloadIsIgnored) {
  AchieveItem* kept = star(0);
  manager.achieve_task->of_load_all(1);
  int64_t coins = manager.player->coins;
  engine::logcapture::clear();
  manager.of_get_achieve_award(kept);
  EXPECT_EQ(manager.player->coins, coins);
  EXPECT_EQ(countLog("no longer in the lists"), 1);
  EXPECT_FALSE(star(0)->claimed);
  EXPECT_EQ(readFile("achieve_star.saved"), "");

  // A tier of the caller's own is not a current one either.
  AchieveItem loose(0, "5,coin_big,100");
  manager.of_get_achieve_award(&loose);
  EXPECT_EQ(manager.player->coins, coins);
  EXPECT_FALSE(loose.claimed);

  // The current tier of the same place still grants.
  manager.of_get_achieve_award(star(0));
  EXPECT_EQ(manager.player->coins, coins + 100);
}

TEST_F(AchieveAward, TierHeldAcrossManyReloadsIsStillIgnored) {
  // A screen may keep its tier while other screens reload the lists many
  // times; its tier must never turn into, or be mistaken for, a current one.
  std::vector<AchieveItem*> held;
  for (int reload = 0; reload < 6; ++reload) {
    held.push_back(star(0));
    held.push_back(manager.achieve_task->list_succ_box[1]);
    manager.achieve_task->of_load_all(1);
    for (AchieveItem* old : held) {
      EXPECT_FALSE(manager.achieve_task->is_current_item(old)) << reload;
      EXPECT_NE(old, star(0)) << reload;
    }
  }
  int64_t coins = manager.player->coins;
  int64_t hammers = booster("hammer");
  engine::logcapture::clear();
  for (AchieveItem* old : held) manager.of_get_achieve_award(old);
  EXPECT_EQ(countLog("no longer in the lists"), static_cast<int>(held.size()));
  EXPECT_EQ(manager.player->coins, coins);
  EXPECT_EQ(booster("hammer"), hammers);
  EXPECT_EQ(readFile("achieve_star.saved"), "");
  // A held tier still reads as what its screen showed.
  EXPECT_EQ(held.front()->awardText, "coin_big,100");
}

}  // namespace
