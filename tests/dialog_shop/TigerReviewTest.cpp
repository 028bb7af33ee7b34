// The spin wheel keeps a paid spin: its close button waits for the wheel to stop.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ShopWorld.h"
#include "dialog/DialogAwardShow.h"
#include "dialog/DialogTiger.h"

namespace {

using namespace engine;
using shoptest::Recorder;

// Drives the spin wheel through real button taps on the virtual clock and tries to close it while
// a spin is still owed. Both closing tests open the wheel with no free spin ready, start a paid or
// video spin, attempt the close, then run time on until the award dialog appears. The last test
// swaps in a broken prize table and checks that a paid spin still turns.
class TigerClose : public shoptest::ShopWorld {
 protected:
  Recorder listener;
};

TEST_F(TigerClose, CloseWhileTheWheelTurnsIsIgnoredAndThePrizeStillComes) {
  // A spin time of now leaves no free spin, so the tap costs the price: 300 - 300 = 0.
  player->spin_time = now();
  player->coins = 300;
  DialogTiger* wheel = DialogTiger::make(layer, 999, &listener);
  ASSERT_NE(wheel, nullptr);
  wheel->retain();  // kept to look at even if it were removed
  frames(61);
  ASSERT_TRUE(tap(wheel, "button_spin"));
  ASSERT_EQ(player->coins, 0);
  seconds(0.5);
  tap(wheel, "button_close");
  EXPECT_EQ(g->open_dialogs, 1);
  seconds(DialogTiger::kSpinSeconds);
  EXPECT_EQ(wheel->getParent(), layer);
  EXPECT_EQ(children<DialogAwardShow>(wheel).size(), 1u);
  // Once it has stopped, the button closes it.
  for (DialogAwardShow* award : children<DialogAwardShow>(wheel)) award->removeFromParent();
  // The award was removed directly instead of being closed, so the count is set to the wheel alone
  // before the close takes it to 0.
  g->open_dialogs = 1;
  ASSERT_TRUE(tap(wheel, "button_close"));
  EXPECT_EQ(g->open_dialogs, 0);
  wheel->release();
}

TEST_F(TigerClose, CloseWhileTheSpinsVideoIsOutIsIgnoredAndTheSpinStillComes) {
  shoptest::host::setLong("of_vedio_can_play", 1);
  shoptest::host::setMissing("of_vedio_play");  // never answered: watched after 30 s
  player->spin_time = now();
  DialogTiger* wheel = DialogTiger::make(layer, 999, &listener);
  ASSERT_NE(wheel, nullptr);
  frames(61);
  ASSERT_TRUE(tap(wheel, "button_spin_video"));
  ASSERT_TRUE(wheel->waiting_video);
  tap(wheel, "button_close");
  // Calling this directly bypasses the button, so the refusal must come from the dialog itself.
  wheel->on_close();
  EXPECT_TRUE(wheel->is_open());
  seconds(30.2);
  EXPECT_TRUE(wheel->spinning);
  seconds(DialogTiger::kSpinSeconds);
  EXPECT_EQ(children<DialogAwardShow>(wheel).size(), 1u);
}

}  // namespace

namespace {

// Writes an asset into this test's own folder, searched before the pack.
void writeAsset(const std::string& root, const std::string& path, const std::string& text) {
  std::filesystem::create_directories(std::filesystem::path(root + path).parent_path());
  std::ofstream(root + path, std::ios::binary) << text;
  auto* files = engine::FileUtils::getInstance();
  files->addSearchPath(root, true);
  // Paths looked up earlier are cached; without the purge the pack's own table could still be
  // found.
  files->purgeCachedEntries();
}

TEST_F(TigerClose, ATableWithoutWeightKeepsTheBuiltInOneSoAPaidSpinTurns) {
  writeAsset(writable() + "pack/", DialogTiger::kConfig,
             "[spin_price]300[spin_price]\n[prizes]\ncoin_big,100,0\nhammer,1,0\n[prizes]\n");
  auto prizes = DialogTiger::of_load_prizes();
  // The written table has two rows whose weights add up to 0. Eight prizes, the first of weight
  // 30, show that the built-in table was used instead.
  ASSERT_EQ(prizes.size(), 8u);
  EXPECT_EQ(prizes[0].weight, 30);

  player->spin_time = now();
  player->coins = 300;
  DialogTiger* wheel = DialogTiger::make(layer, 999, &listener);
  ASSERT_NE(wheel, nullptr);
  frames(61);
  ASSERT_TRUE(tap(wheel, "button_spin"));
  EXPECT_EQ(player->coins, 0);
  EXPECT_TRUE(wheel->spinning);
}

}  // namespace
