// The central manager's grant of one award-box tier.
#include <cstdint>

#include "base/Saturated.h"
#include "engine/Log.h"
#include "manager/AchieveItem.h"
#include "manager/AchieveTask.h"
#include "manager/CandyManager.h"
#include "manager/MagicItem.h"
#include "manager/PlayerData.h"

namespace {

void add_booster(PlayerData* player, const char* name, int64_t count) {
  for (MagicItem* item : player->magic_items) {
    if (item->name == name) {
      item->count = Saturated::add(item->count, count);
      return;
    }
  }
}

}  // namespace

void CandyManager::of_get_achieve_award(AchieveItem* item) {
  if (!item) return;
  if (!achieve_task || !player) return;
  // A screen may still hold a tier of lists that were reloaded since; only a
  // tier of the current lists is granted and marked.
  if (!achieve_task->is_current_item(item)) {
    engine::log("achieve: award of a tier that is no longer in the lists, ignored");
    return;
  }
  if (item->awardItem == "giftbag1") {
    player->owned_roles += ",role4,";
    player->coins = Saturated::add(player->coins, 300);
    add_booster(player, "same", 3);
    add_booster(player, "hammer", 3);
    player->role = "role4";
  } else {
    player->of_award_by_string(item->awardText);
  }
  player->of_update_life();
  player->of_save();
  item->claimed = true;
  achieve_task->of_save();
}
