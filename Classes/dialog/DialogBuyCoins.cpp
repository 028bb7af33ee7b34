// Coin shop and offer pages: purchases through the player data, and the poll
// of the purchase state until the host answers.
#include "dialog/DialogBuyCoins.h"

#include <cstdlib>

#include "base/PF.h"
#include "base/Saturated.h"
#include "board/LevelList.h"
#include "dialog/DialogAwardShow.h"
#include "dialog/DialogBind.h"
#include "game/LayerGame.h"
#include "manager/CandyManager.h"
#include "manager/PlayerData.h"
#include "manager/PurchaseState.h"

using namespace engine;

namespace {

// Opens either the coin shop or a single-product offer, sends a purchase to the player data and
// polls its state until it is bought or failed. on_buy starts the purchase and on_buy_end repeats
// itself on a timer of the dialog. If the dialog goes first, of_hand_off passes the product to
// of_watch_purchase, whose timer belongs to the scheduler and outlives the page. Both roads end in
// of_show_award, which shows the award without granting it again. The buying flag says which side
// is waiting, so it must be cleared before the watch takes over.
const char* const kShopFile = "csb/tamber_ui_2021/dialog_buy_coins.csb";
const char* const kProgressFile = "csb/tamber_ui_2021/effect_buy_progressing.csb";
const char* const kProgressName = "csb_effect_buy_progressing";
const char* const kStarterFlag = "_qqq_rrr_wwww_zzz_1105";
const char* const kAwardPrefix = "NEED_BOX_TOUCH:ONLY_SHOW:";
// The timer that waits on a purchase whose shop has gone.
const char* const kWatchKey = "purchase_without_shop";

// The position is the button number: button_buy_price0 buys the first entry, so the order must
// match the scene file.
const char* const kPriceProducts[] = {"buy0099", "buy0499", "buy0999", "buy1999", "buy4999", "buy9999"};
constexpr int kBundles = 7;

bool is_offer(const std::string& mode) {
  return mode == "discount_1" || mode == "discount_2" || mode == "discount_3";
}

bool starter_bought() { return PF::read_string(kStarterFlag) == "true"; }

// Gives -1 for an unknown name and also without player data, so callers that check the index need
// no separate null test.
int product_index(const std::string& name) {
  if (g->player == nullptr) return -1;
  const std::vector<BuyPoint>& points = g->player->buy_points;
  for (size_t i = 0; i < points.size(); ++i)
    if (points[i].name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace

DialogBuyCoins* DialogBuyCoins::make(Node* parent, int32_t z, DialogListener* listener) {
  return DialogBase::of_make<DialogBuyCoins>(parent, z, listener);
}

void DialogBuyCoins::of_show_sale_dialog(Node* parent, DialogListener* listener, float force) {
  if (parent == nullptr) return;
  // Unforced offers stop once five have been counted; forced ones pass this test but still raise
  // the count below.
  if (force < 1.0f && g->sale_offers > 4) return;
  // One shop at a time on a screen: an offer never opens over another shop.
  Node* screen = parent;
  while (screen->getParent() != nullptr) screen = screen->getParent();
  if (DialogBase::of_find_open<DialogBuyCoins>(screen) != nullptr) return;
  // Players whose last unlocked level is below 10 get no offer, even a forced one.
  if (g->level_list == nullptr || g->level_list->of_get_last_unlocked() < 10) return;
  float spent = g->player != nullptr ? g->player->total_spent : 0.0f;
  // Compared in single precision throughout: exactly 0.1 spent is still a
  // player who has barely paid.
  float first = 0.6f;
  // These are shares of the draw: 0.6 for discount_1, 0.2 for discount_2 and the remaining 0.2 for
  // discount_3. Above 0.1 spent it is half discount_2, half discount_3; above 9 it is discount_3
  // alone.
  float second = 0.2f;
  if (spent > 9.0f) {
    first = 0.0f;
    second = 0.0f;
  } else if (spent > 0.1f) {
    first = 0.0f;
    second = 0.5f;
  }
  // Lies between 0 and 0.9999, so a share of 0 can never be drawn.
  float draw = static_cast<float>(std::rand() % 10000) / 10000.0f;
  std::string mode = "discount_3";
  // The shares are stacked: a draw of 0.7 is not below 0.6 but is below 0.2 + 0.6, which gives
  // discount_2.
  if (draw < first)
    mode = "discount_1";
  else if (draw < second + first)
    mode = "discount_2";
  // Must be set before make, since of_init_ui picks the page from it.
  g->message = mode;
  make(parent, 999, listener);
  g->sale_offers += 1;
}

void DialogBuyCoins::of_init_ui() {
  std::string asked = g->message;
  // Cleared at once so that the next dialog to read the message does not find this request.
  g->message = "";
  if (asked == "noad") asked = "buy_coins";
  if (!is_offer(asked)) {
    asked = "buy_coins";
    g->of_track_function("n_buycoins_dialog");
  }
  mode = asked;
  const bool shop = mode == "buy_coins";
  const std::string file = shop ? kShopFile : "csb/tamber_ui_2021/dialog_buy_" + mode + ".csb";

  of_open_scene(file, shop ? 120 : 80, shop ? 130 : 100);

  if (shop && closeNode != nullptr) {
    // The shop spans the width and hangs from the top; its list reaches the
    // bottom of the screen.
    float scale = g->width_factor;
    closeNode->setScale(scale);
    // Puts the scaled top edge at the top of the screen: 800 high with content of 600 at scale 1.2
    // gives y = 800 - 720 = 80.
    closeNode->setPosition(Vec2(0, g->visible_size.height - closeNode->getContentSize().height * scale));
    if (Node* list = PUI::of_find_by_name(this, "scrollview_pub_shop")) {
      if (Node* holder = list->getParent()) {
        // The screen's bottom edge in the holder's own coordinates. This depends on the scale and
        // position set just above, so it has to follow them. With the list at y 500 and a bottom
        // of -100, the list becomes 600 high.
        float bottom = holder->convertToNodeSpace(Vec2(0, 0)).y;
        list->setContentSize(Size(list->getContentSize().width, list->getPositionY() - bottom));
      }
    }
  }


  PUI::of_bind_click(this, "button_close", [this] { on_close(); });
  if (shop) {
    for (int i = 0; i < 6; ++i) {
      std::string name = kPriceProducts[i];
      PUI::of_bind_click(this, "button_buy_price" + std::to_string(i), [this, name] { on_buy(name); });
    }
    for (int i = 0; i < kBundles; ++i) {
      // Captured by value below, because the click comes long after this loop variable is gone.
      std::string name = "buycoinpack" + std::to_string(i);
      PUI::of_bind_click(this, "button_buy_bundle" + std::to_string(i), [this, name] { on_buy(name); });
    }
    if (g->player != nullptr)
      PUI::of_find_by_name_textbmfont_set_text(this, "label_coin_count_pub", PF::tostring(g->player->coins));
    // Once the starter package is bought its node is hidden and the panel takes the spot without
    // it, here at once and in on_buy_end with a slide.
    bool bought = starter_bought();
    PUI::of_find_by_name_set_visible(this, "node_package0", !bought);
    if (bought) {
      Node* panel = PUI::of_find_by_name(this, "node_pub_panel");
      Node* spot = PUI::of_find_by_name(this, "node_pos_without_top");
      if (panel != nullptr && spot != nullptr) panel->setPosition(spot->getPosition());
    }
  } else {
    // The last character of the mode picks the product: "discount_2" sells "buydiscount2".
    std::string name = "buydiscount" + mode.substr(mode.size() - 1);
    PUI::of_bind_click(this, "button_buy_discount", [this, name] { on_buy(name); });
  }
}

// Goes through the names of both page kinds whatever the mode, so callers need not know which page
// is open.
void DialogBuyCoins::of_set_buy_buttons_enabled(bool enabled) {
  for (int i = 0; i < 6; ++i)
    PUI::of_find_by_name_set_enable(this, "button_buy_price" + std::to_string(i), enabled);
  for (int i = 0; i < kBundles; ++i)
    PUI::of_find_by_name_set_enable(this, "button_buy_bundle" + std::to_string(i), enabled);
  PUI::of_find_by_name_set_enable(this, "button_buy_discount", enabled);
}

void DialogBuyCoins::on_buy(const std::string& name) {
  // One purchase at a time: a second one would poll twice and show twice.
  if (buying || closed_) return;
  // Also covers missing player data: the index is then -1 and the player is not touched below.
  int index = product_index(name);
  if (index < 0) return;
  PlayerData* player = g->player;
  // Counted and saved before the purchase is asked for, so an attempt that of_buy turns down
  // counts too.
  player->buy_attempts = Saturated::add(player->buy_attempts, 1);
  player->of_save();

  Size visible = g->visible_size;
  if (Node* progress = PUI::of_create_movie_by_csb_repeatforever(this, kProgressFile, visible.width / 2,
                                                                  visible.height / 2, 1999, g->fit_scale_x))
    progress->setName(kProgressName);

  product = name;
  // A new purchase takes the one purchase slot: an older one still watched
  // without its shop can no longer be told apart.
  Director::getInstance()->getScheduler()->unschedule(kWatchKey, nullptr);
  // Any result but 1 means no purchase is pending: the progress picture goes, buying stays false
  // and the buttons stay usable.
  if (player->of_buy(index) != 1) {
    if (Node* progress = getChildByName(kProgressName)) progress->removeFromParentAndCleanup(true);
    return;
  }
  // Set only after the purchase was accepted, so that closing the shop hands off a real one.
  buying = true;
  of_set_buy_buttons_enabled(false);
  PUI::of_run_after(this, 0.1f, [this] { on_buy_end(); });
  g->play_sound("ttllxx_sfx/sound_button_buy.mp3");
}

void DialogBuyCoins::on_buy_end() {
  PlayerData* player = g->player;
  // After a hand-off buying is false, which ends this poll and leaves the answer to the watch
  // timer.
  if (player == nullptr || !buying) return;
  int32_t state = player->purchase_state;
  if (state != PurchaseState::bought && state != PurchaseState::failed) {
    PUI::of_run_after(this, 0.1f, [this] { on_buy_end(); });
    return;
  }
  buying = false;
  // A closing dialog keeps its buttons disabled.
  if (!closed_) PUI::of_set_buttons_enabled(this);
  if (Node* progress = getChildByName(kProgressName)) progress->removeFromParentAndCleanup(true);
  if (state == PurchaseState::failed) return;

  if (is_offer(mode)) {
    // An offer page closes right after the sale, so its award opens on the parent; the shop stays
    // and carries the award itself. When the answer is for another product, the page stays open.
    if (!of_show_award(dynamic_cast<Layer*>(parent), product)) return;
    on_close();
  } else if (!of_show_award(this, product)) {
    return;
  }
  if (auto* label = dialogbind::label(this, "label_coin_count_pub")) {
    // The label was filled when the page opened and does not follow the player data by itself.
    label->setString(PF::tostring(player->coins));
    if (Node* holder = label->getParent())
      PUI::of_create_movie_by_csb_once(holder, "csb/tamber_effect_2021/ani_hecheng.csb", label->getPositionX(),
                                       label->getPositionY(), 1, 0.7f);
  }
  if (mode == "buy_coins") {
    bool bought = starter_bought();
    PUI::of_find_by_name_set_visible(this, "node_package0", !bought);
    if (bought) {
      Node* panel = PUI::of_find_by_name(this, "node_pub_panel");
      Node* spot = PUI::of_find_by_name(this, "node_pos_without_top");
      if (panel != nullptr && spot != nullptr) panel->runAction(MoveTo::create(1.0f, spot->getPosition()));
    }
  }
}

bool DialogBuyCoins::of_show_award(Node* host, const std::string& name) {
  PlayerData* player = g->player;
  // The host may answer for another product (a late or restored purchase):
  // the player data granted it, but it is not what this shop sold.
  int index = product_index(name);
  // The comparison is by award string, so products with equal awards would count as the same
  // answer.
  if (player == nullptr || index < 0 || player->last_award != player->buy_points[static_cast<size_t>(index)].award)
    return false;
  g->play_sound("ttllxx_sfx/sound_award.mp3");
  const std::string award = player->last_award;
  // An award string of three characters or fewer opens no dialog, yet the purchase still counts as
  // answered.
  if (award.size() > 3 && host != nullptr) {
    // ONLY_SHOW keeps the award dialog from granting a second time what the player data has
    // already granted.
    g->message = kAwardPrefix + award;
    DialogAwardShow::make(host, 999, nullptr);
  }
  return true;
}

void DialogBuyCoins::of_hand_off() {
  if (!buying) return;
  // Cleared first, so a second call on the way out starts no second watch.
  buying = false;
  of_watch_purchase(product);
}

void DialogBuyCoins::of_close_by_opener() {
  // Must come before the close, while product and buying can still be read; the listener is not
  // told on this road.
  of_hand_off();
  of_close();
}

namespace {

// The screen an award of a shop that is gone can open on: the running
// scene's own layer, once no scene change is on its way.
Node* award_host(bool& wait) {
  Director* director = Director::getInstance();
  // While a scene change is pending the running scene is about to go, so the caller is told to try
  // again later.
  wait = director->getNextScene() != nullptr;
  Scene* scene = director->getRunningScene();
  if (scene == nullptr || wait) return nullptr;
  for (Node* child : scene->getChildren()) {
    if (auto* game = dynamic_cast<LayerGame*>(child)) {
      // A play scene on its way out takes nothing new.
      wait = game->closing != 0;
      return wait ? nullptr : game;
    }
    if (dynamic_cast<Layer*>(child) != nullptr) return child;
  }
  // A scene without a layer child carries the award itself.
  return scene;
}

}  // namespace

void DialogBuyCoins::of_watch_purchase(const std::string& name) {
  Scheduler* scheduler = Director::getInstance()->getScheduler();
  // The callback holds a copy of the name and no pointer to the dialog, which may be gone when it
  // runs. It is tied to the scheduler by kWatchKey alone, the key on_buy uses to cancel it.
  scheduler->schedule(
      [name](float) {
        PlayerData* player = g->player;
        // Missing player data counts as failed, so the timer ends instead of polling for ever.
        const int32_t state = player != nullptr ? player->purchase_state : PurchaseState::failed;
        if (state != PurchaseState::bought && state != PurchaseState::failed) return;
        bool wait = false;
        Node* host = state == PurchaseState::bought ? award_host(wait) : nullptr;
        // Returns with the timer still scheduled, so the award is tried again 0.1 s later.
        if (wait) return;
        // Stopped before the award is shown, so one purchase is shown once.
        Director::getInstance()->getScheduler()->unschedule(kWatchKey, nullptr);
        if (state != PurchaseState::bought) return;
        if (host == nullptr) {
          log("DialogBuyCoins: %s bought with no screen to show it; granted", name.c_str());
          return;
        }
        of_show_award(host, name);
      },
      nullptr, 0.1f, kWatchKey);
}

void DialogBuyCoins::on_close() {
  if (closed_) return;
  // Set before anything else, so a second press does nothing and a late answer does not enable the
  // buttons again.
  closed_ = true;
  // Comes before the listener is told, because the listener closes the dialog and its poll would
  // end with it.
  of_hand_off();
  if (listener != nullptr)
    listener->doDialogAction(this, DialogAction::coin_shop_closed);
  else
    of_close();
  g->play_sound("ttllxx_sfx/sound_button_clicked.mp3");
}
