// Spin wheel: the draw, the three ways to pay for it, and the prize.
#include "dialog/DialogTiger.h"

#include <cstdlib>

#include "base/PF.h"
#include "base/Saturated.h"
#include "dialog/DialogAwardShow.h"
#include "dialog/DialogBind.h"
#include "dialog/DialogBuyCoins.h"
#include "manager/CandyManager.h"
#include "manager/PlayerData.h"
#include "manager/TrackManager.h"
#include "manager/VideoState.h"

using namespace engine;

namespace {

const char* const kFile = "csb/tamber_ui_2021/dialog_tiger.csb";
const char* const kVideoPlace = "n_video_spin";
constexpr int64_t kDefaultPrice = 300;

// The weights add up to 100, so each reads as a percentage: "coin_big,100" comes up in 30 of 100
// draws. The order matters too, because an entry's index is its place on the wheel.
const DialogTiger::Prize kDefaultPrizes[] = {
    {"coin_big,100", 30}, {"hammer,1", 12},        {"coin_big,300", 15},     {"beforelineline,1", 12},
    {"bomb,1", 8},        {"life_unlimited,1", 5}, {"coin_big,1000", 3},     {"beforesame,1", 15},
};

std::string read_config() { return FileUtils::getInstance()->getStringFromFile(DialogTiger::kConfig); }

}  // namespace

DialogTiger* DialogTiger::make(Node* parent, int32_t z, DialogListener* listener) {
  return DialogBase::of_make<DialogTiger>(parent, z, listener);
}

int64_t DialogTiger::of_load_price() {
  // Examples: "450" gives 450, while a missing key, "-5" or "12a" gives 300.
  std::string text = PF::key_format(read_config(), "spin_price");
  // Anything but a plain decimal number keeps the built-in price rather than
  // giving spins away for 0.
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return kDefaultPrice;
  return PF::to_int64(text);
}

std::vector<DialogTiger::Prize> DialogTiger::of_load_prizes() {
  // One field a line: item name, count, weight.
  std::vector<Prize> list;
  for (const std::string& line : PF::spilt(PF::key_format(read_config(), "prizes"), "\n")) {
    std::vector<std::string> fields = PF::spilt(line, ",");
    // A malformed or blank line is skipped, and the fields after it move up one place on the
    // wheel.
    if (fields.size() != 3 || fields[0].empty() || fields[1].empty()) continue;
    int64_t weight = PF::to_int64(fields[2]);
    // A negative weight would raise the roll in of_pick() and shift the odds of the fields behind
    // it. At 0 the field keeps its place on the wheel but is never drawn.
    if (weight < 0) weight = 0;
    list.push_back({fields[0] + "," + fields[1], Saturated::to_int32(weight)});
  }
  // A table nothing can be drawn from would take the price and turn nothing.
  int64_t total = 0;
  for (const Prize& prize : list) total = Saturated::add(total, prize.weight);
  // The whole table is replaced, so the list returned is never empty and callers may divide by its
  // size.
  if (total <= 0) list.assign(std::begin(kDefaultPrizes), std::end(kDefaultPrizes));
  return list;
}

// Walks the fields, taking each weight off the roll until the rest fits. With weights 30, 12 and
// 15, a roll of 35 fails the first field, leaves 5, and 5 < 12 picks index 1.
int32_t DialogTiger::of_pick(const std::vector<Prize>& list, int64_t roll) {
  for (size_t i = 0; i < list.size(); ++i) {
    if (roll < list[i].weight) return static_cast<int32_t>(i);
    roll -= list[i].weight;
  }
  return -1;
}

void DialogTiger::of_init_ui() {
  spin_price = of_load_price();
  // Must come before last_field is checked: an index saved under a longer prize list falls back to
  // 0.
  prizes = of_load_prizes();
  last_field = Saturated::to_int32(PF::to_int64(PF::read_string(kLastFieldKey)));
  if (last_field < 0 || static_cast<size_t>(last_field) >= prizes.size()) last_field = 0;

  of_open_scene(kFile, 60, 100);

  PUI::of_bind_click(this, "button_close", [this] { on_close(); });
  PUI::of_bind_click(this, "button_spin", [this] { on_spin(); });
  PUI::of_bind_click(this, "button_spin_video", [this] { on_spin_video(); });
  // The fields are laid out clockwise from the top, so turning the wheel back
  // brings a field under the pointer.
  if (Node* wheel = PUI::of_find_by_name(this, "node_wheel"))
    wheel->setRotation(-360.0f * static_cast<float>(last_field) / static_cast<float>(prizes.size()));
  dialogbind::turn_sunlight(this);
  of_refresh();
}

// Needed after each change of spinning or waiting_video, since the two buttons follow those flags
// only here. Without player data the price is shown and the time label keeps its text.
void DialogTiger::of_refresh() {
  PlayerData* player = g->player;
  bool free = player != nullptr && player->is_spin_free();
  PUI::of_find_by_name_set_visible(this, "sp_free", free);
  PUI::of_find_by_name_set_visible(this, "label_price", !free);
  PUI::of_find_by_name_textbmfont_set_text(this, "label_price", PF::tostring(spin_price));
  if (player != nullptr)
    PUI::of_find_by_name_textbmfont_set_text(this, "label_spin_time", player->of_get_spin_time_string());
  PUI::of_find_by_name_set_enable(this, "button_spin", !spinning && !waiting_video);
  PUI::of_find_by_name_set_enable(this, "button_spin_video", !spinning && !waiting_video);
}

void DialogTiger::on_close() {
  // A turning wheel, or a video out for a spin, has been paid for: leaving
  // now would drop its prize.
  if (closed_ || spinning || waiting_video) return;
  // Set before the report, so a second tap cannot report again.
  closed_ = true;
  g->play_sound("ttllxx_sfx/sound_button_clicked.mp3");
  of_close();
  if (listener != nullptr) listener->doDialogAction(nullptr, DialogAction::spin_done);
}

void DialogTiger::on_spin() {
  PlayerData* player = g->player;
  if (player == nullptr || spinning || waiting_video || closed_) return;
  // Checked before the coins, so a free spin costs nothing even when the player could pay.
  if (player->is_spin_free()) {
    player->of_set_spin_time(true, false, false);
  } else if (player->coins < spin_price) {
    g->message = "buy_coins";
    DialogBuyCoins::make(this, 999, nullptr);
    // The shop gets no listener, so buying coins does not start a spin; the player has to tap
    // again.
    return;
  } else {
    // Coins are at least spin_price here, so the balance cannot go below zero. It is saved before
    // the wheel starts to turn.
    player->coins = Saturated::sub(player->coins, spin_price);
    player->of_save();
    if (g->track_manager != nullptr) g->track_manager->of_track_money1_use("spin", 1, spin_price);
  }
  g->play_sound("ttllxx_sfx/sound_button_clicked.mp3");
  of_spin_start();
}

void DialogTiger::on_spin_video() {
  PlayerData* player = g->player;
  if (player == nullptr || spinning || waiting_video || closed_) return;
  if (!g->of_video_can_play(kVideoPlace)) return;
  g->of_video_play(kVideoPlace);
  // Keeps both buttons and on_close() blocked until on_video_end() has an outcome.
  waiting_video = true;
  of_refresh();
  PUI::of_run_after(this, 0.1f, [this] { on_video_end(); });
}

void DialogTiger::on_video_end() {
  PlayerData* player = g->player;
  if (player == nullptr) return;
  // The result only decides whether to poll again; whether a spin follows is read from the
  // player's own video_state below.
  if (VideoState::settle(player->video_state, player->video_time, engine::now()) == VideoState::requested) {
    PUI::of_run_after(this, 0.1f, [this] { on_video_end(); });
    return;
  }
  // Cleared first, because the refresh for an unwatched video would otherwise leave both buttons
  // disabled.
  waiting_video = false;
  if (player->video_state == VideoState::watched && !closed_)
    of_spin_start();
  else
    of_refresh();
}

void DialogTiger::of_spin_start() {
  int64_t total = 0;
  for (const Prize& prize : prizes) total = Saturated::add(total, prize.weight);
  // The check on total avoids a modulo by zero, and the modulo keeps the roll within the range
  // of_pick() expects: 0 to 99 for the built-in table.
  int32_t index = total > 0 ? of_pick(prizes, std::rand() % total) : -1;
  if (index < 0) {
    of_refresh();
    return;
  }
  spinning = true;
  of_refresh();
  if (Node* wheel = PUI::of_find_by_name(this, "node_wheel")) {
    // A few whole turns, then the field under the pointer.
    float target = -360.0f * 5 - 360.0f * static_cast<float>(index) / static_cast<float>(prizes.size());
    // Starting from 0 makes the turn independent of the field shown before. With eight fields,
    // index 2 has the target -1800 - 90 = -1890 degrees.
    wheel->setRotation(0);
    wheel->runAction(EaseSineOut::create(RotateTo::create(kSpinSeconds, target)));
  }
  // Outside the wheel check on purpose of payment: the prize still comes when the page has no
  // wheel node. The delay equals the turning time, so the award opens as the wheel stops.
  PUI::of_run_after(this, kSpinSeconds, [this, index] { of_spin_end(index); });
}

void DialogTiger::of_spin_end(int32_t index) {
  spinning = false;
  last_field = index;
  PF::write_string(kLastFieldKey, PF::tostring(index));
  of_refresh();
  // Showing is granting: the award dialog gives the prize as it opens.
  g->message = prizes[static_cast<size_t>(index)].award;
  DialogAwardShow::make(this, 999, nullptr);
  // Sent after each finished spin while the wheel stays open, and once more by on_close(), so the
  // listener must accept it repeatedly.
  if (listener != nullptr) listener->doDialogAction(nullptr, DialogAction::spin_done);
}
