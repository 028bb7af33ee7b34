// The level map: layout of the level buttons over repeating pages, the
// marker and its walk to a newly unlocked level, the lazily made buttons and
// background pages that follow the view, and the way into a level.
#include "layer/LayerStageMap.h"

#include <algorithm>
#include <cmath>

#include "base/DialogBase.h"
#include "base/PF.h"
#include "base/PFJava.h"
#include "base/PUI.h"
#include "board/LevelList.h"
#include "dialog/DialogBuyCoins.h"
#include "dialog/DialogSelectMagic.h"
#include "engine/Engine.h"
#include "game/LayerGame.h"
#include "layer/PanelPubInfo.h"
#include "manager/AchieveItem.h"
#include "manager/AchieveTask.h"
#include "manager/CandyManager.h"
#include "manager/TrackManager.h"

using namespace engine;

namespace {

const char* const kPanelFile = "csb/tamber_ui_map1/panel_map.csb";
const char* const kBackgroundFile = "csb/tamber_ui_map1/layer_map_background.csb";
const char* const kPositionFile = "csb/tamber_ui_map1/node_map_position.csb";
const char* const kSettingFile = "csb/tamber_ui_map1/panel_setting.csb";
const char* const kMenuMusic = "ttllxx_sfx/music_menu.mp3";
const char* const kClick = "ttllxx_sfx/sound_button_clicked.mp3";
// The order must match enum Tile: of_init_map_panel fills tile_nodes by position in this array,
// and of_refresh_visible reads them by the enum's names.
const char* const kTileNames[6] = {"node_effect_repeat0",     "node_back_circle0",       "node_effect_repeat1",
                                   "node_back_circle1",       "node_effect_repeat_top0", "node_effect_repeat_top1"};
// Slots of tile_nodes by role.
enum Tile { kRepeat0, kCircle0, kRepeat1, kCircle1, kTop0, kTop1 };

// The marker stands a little above and left of its button's anchor.
const Vec2 kMarkerOffset(-2.0f, 70.0f);

// The commas around the number make the match exact: in ",15,30," the number 15 is found and 5 is
// not. The list therefore needs a comma at its start and end too. The argument counts from 1,
// unlike the button indexes.
bool is_boss(int64_t number) {
  if (g->level_list == nullptr) return false;
  return g->level_list->bossList.find("," + PF::tostring(number) + ",") != std::string::npos;
}

// An open dialog anywhere on the map (the information bar is not one).
bool holds_dialog(Node* node) { return DialogBase::of_count_open(node) > 0; }

// Names a gift by button index, so that of_init_buttons_single can find the old gift when it makes
// the button again.
std::string gift_name(int32_t index) { return "sp_gift_" + PF::tostring(index); }

}  // namespace

// If the layer cannot be made, the scene comes back empty. Null is returned only when the scene
// itself fails.
Scene* LayerStageMap::createScene() {
  Scene* scene = Scene::create();
  if (scene == nullptr) return nullptr;
  if (LayerStageMap* layer = LayerStageMap::create()) scene->addChild(layer);
  return scene;
}

bool LayerStageMap::init() {
  if (!Layer::init()) return false;
  busy = false;
  setting_open = false;
  previous_index = 0;
  // The manager counts levels from 1, while the map's indexes start at 0.
  current_index = static_cast<int32_t>(g->game_level - 1);

  g->map_visits += 1;
  g->of_apply_apple_setting();

  EventListenerKeyboard* keys = EventListenerKeyboard::create();
  keys->onKeyReleased = [this](int code, Event* event) { onKey(code, event); };
  Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);

  g->message = "";
  g->of_play_loading_layer(this, 2);
  // Nothing of the map exists when init returns: of_init runs 0.02 s later, after the loading
  // layer has been added. Code that runs in between must cope with null members.
  PUI::of_run_after(this, 0.02f, [this] { of_init(); });

  g->of_track_function("n_event_longmap");
  setName("layer_long_map_current");
  if (g->track_manager != nullptr) g->track_manager->page = "longmap";
  return true;
}

void LayerStageMap::onEnter() {
  Layer::onEnter();
  // On the first entry the buttons are not made yet and this does nothing. On a later entry it
  // brings them in line with settings changed on another page.
  of_refresh_sound_buttons();
}

// The order matters. The slots must be sized before a button is made, the panel supplies the menus
// and the scroll view, and the marker step reads the places that of_init_positions stores in the
// level entries.
void LayerStageMap::of_init() {
  of_init_button_slots();
  of_init_map_panel();
  of_init_positions();
  of_init_current_marker();
  PanelPubInfo::make(this, 99, nullptr);
  PUI::of_run_after(this, 0.1f, [this] { of_after_enter(); });
}

void LayerStageMap::of_init_button_slots() {
  const size_t count = g->level_list != nullptr ? g->level_list->entries.size() : 0;
  // One slot per level, where null means that the button has not been made yet. Buttons are
  // created only when the view reaches them.
  buttons.assign(count, nullptr);
  button_y.assign(count, 0.0f);
}

void LayerStageMap::of_init_map_panel() {
  panel = SceneFile::createNode(kPanelFile);
  if (panel == nullptr) {
    // The scroll view and the menus are not set up on this path. The later steps test them for
    // null, so the map stays bare.
    log("LayerStageMap: no map panel %s", kPanelFile);
    return;
  }
  panel->setPosition(0.0f, 0.0f);
  panel->setAnchorPoint(Vec2(0.0f, 0.0f));
  panel->setScale(g->width_factor);
  addChild(panel, 1);
  for (size_t i = 0; i < tile_nodes.size(); ++i) tile_nodes[i] = PUI::of_find_by_name(panel, kTileNames[i]);
  g->of_set_ui_by_country(panel);
  PUI::of_play_node_csb_action(panel, "layer_backgroud", kBackgroundFile, true);

  scroll_view = dynamic_cast<ui::ScrollView*>(PUI::of_find_by_name(panel, "scrollview_map"));
  if (scroll_view != nullptr) {
    // The panel is scaled to the screen width, so the view height is converted into panel units:
    // 1920 visible at a factor of 0.5 gives 3840. The check keeps a factor of 0 from dividing.
    const float factor = g->width_factor > 0.0f ? g->width_factor : 1.0f;
    scroll_view->setContentSize(Size(1080.0f, g->visible_size.height / factor));
    scroll_view->addEventListener([this](Ref* sender, ui::ScrollView::EventType event) { onScroll(sender, event); });
  }

  buttons_node = PUI::of_find_by_name(panel, "node_level_buttons");
  if (buttons_node != nullptr) {
    // Two menus under one parent: the marker's has the higher order and so is drawn above the
    // level buttons.
    button_menu = Menu::create();
    button_menu->setPosition(0.0f, 0.0f);
    buttons_node->addChild(button_menu, 2);
    marker_menu = Menu::create();
    marker_menu->setPosition(0.0f, 0.0f);
    buttons_node->addChild(marker_menu, 9);
  }

  music_on_button = dynamic_cast<ui::Button*>(PUI::of_find_by_name(this, "button_music1"));
  music_off_button = dynamic_cast<ui::Button*>(PUI::of_find_by_name(this, "button_music2"));
  sound_on_button = dynamic_cast<ui::Button*>(PUI::of_find_by_name(this, "button_sound1"));
  sound_off_button = dynamic_cast<ui::Button*>(PUI::of_find_by_name(this, "button_sound2"));
  // Both buttons of a pair call the same toggle. This works because of_refresh_sound_buttons shows
  // one of the two at a time.
  PUI::of_bind_click(this, "button_music1", [this] { on_music(); });
  PUI::of_bind_click(this, "button_music2", [this] { on_music(); });
  PUI::of_bind_click(this, "button_sound1", [this] { on_sound(); });
  PUI::of_bind_click(this, "button_sound2", [this] { on_sound(); });
  of_refresh_sound_buttons();
  PUI::of_bind_click(panel, "button_setting", [this] { on_setting(); });
  PUI::of_find_by_name_set_visible(panel, "button_goto_given_level", false);
  PUI::of_find_by_name_set_enable(panel, "button_goto_given_level", false);
}

void LayerStageMap::of_init_positions() {
  LevelList* list = g->level_list;
  if (g->achieve_task != nullptr) {
    // The list returns an index and adding one turns it into a level number. Without a list the
    // call gets 1.
    const int64_t last = list != nullptr ? list->of_get_last_unlocked() : 0;
    g->achieve_task->of_load_all(last + 1);
  }
  if (marker != nullptr) {
    marker->removeFromParentAndCleanup(true);
    marker = nullptr;
  }
  if (list == nullptr) return;

  // The layout file serves only as a source of coordinates and is not added to the map. The order
  // of the children decides which level gets which place.
  std::vector<Vec2> places;
  if (Node* layout = SceneFile::createNode(kPositionFile)) {
    if (Node* holder = PUI::of_find_by_name(layout, "node_level_buttons_position"))
      for (Node* child : holder->getChildren()) places.push_back(child->getPosition());
  }
  // The loop below takes places by remainder and would read past the end with fewer than
  // kPageSlots. On this path the entries and button_y keep their earlier values.
  if (places.size() < static_cast<size_t>(kPageSlots)) {
    log("LayerStageMap: %zu button places in %s, %d wanted", places.size(), kPositionFile, kPageSlots);
    return;
  }

  // The starting value is a lower limit: even an empty list puts the sign at 1100 and makes the
  // scroll area 1400 high.
  float top = 1000.0f;
  const size_t count = std::min(list->entries.size(), button_y.size());
  for (size_t i = 0; i < count; ++i) {
    const Vec2& place = places[i % kPageSlots];
    // The places repeat on each page, one page height further up. If a page had 20 places, index
    // 45 would take place 5, raised by two page heights. The division is done on integers before
    // the conversion.
    const float y = place.y + static_cast<float>(i / kPageSlots) * kPageHeight;
    // The places are stored in the manager's entries, where the marker and the buttons read them.
    // button_y keeps a second copy for the check of the visible range.
    list->entries[i].mapX = place.x;
    list->entries[i].mapY = y;
    button_y[i] = y;
    top = std::max(top, y);
  }
  if (panel == nullptr) return;
  if (Node* soon = PUI::of_find_by_name(panel, "sp_coming_soon")) soon->setPositionY(top + 100.0f);
  if (scroll_view != nullptr) {
    const Size inner = scroll_view->getInnerContainerSize();
    // Room above the highest button: the sign stands 100 above it and the area ends 400 above it.
    scroll_view->setInnerContainerSize(Size(inner.width, top + 400.0f));
  }
}

void LayerStageMap::of_init_current_marker() {
  LevelList* list = g->level_list;
  if (list == nullptr) return;
  // The marker stands on the level after the last passed one, but never beyond the last unlocked
  // one. Passed 7 and unlocked 8 give 8, while passed 7 and unlocked 7 give 7. These are indexes,
  // as m is used directly on buttons.
  const int m = std::min(list->of_get_last_passed() + 1, list->of_get_last_unlocked());
  if (m < 0 || static_cast<size_t>(m) >= buttons.size() || marker_menu == nullptr) return;

  if (buttons[static_cast<size_t>(m)] == nullptr) of_init_buttons_single(m);
  // The button before the marker is made again even if it exists, so that it shows the current
  // star state of its level.
  if (m > 0) of_init_buttons_single(m - 1);

  const LevelEntry& entry = list->entries[static_cast<size_t>(m)];
  const Vec2 place(entry.mapX, entry.mapY);
  Sprite* normal = Sprite::createWithSpriteFrameName("stage_map_current.png");
  Sprite* selected = Sprite::createWithSpriteFrameName("stage_map_current.png");
  if (normal != nullptr) {
    // The marker stands over the button and is itself a menu item, so a tap on it opens the same
    // level.
    marker = MenuItemSprite::create(normal, selected, [this, m](Ref*) { on_button(m); });
  }
  if (marker != nullptr) {
    marker->setPosition(place + kMarkerOffset);
    marker->setAnchorPoint(Vec2(0.5f, 0.0f));
    marker_menu->addChild(marker, 10);
    marker->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(0.5f, 1.0f), ScaleTo::create(1.0f, 0.9f))));
  }

  if (scroll_view != nullptr) {
    const Size view = scroll_view->getContentSize();
    const Size inner = scroll_view->getInnerContainerSize();
    const float x = std::max(std::min(view.width / 2.0f - place.x, 0.0f), view.width - inner.width);
    // Centres the marker's level and clamps the result to the scroll range. With a view of 1920
    // and an inner height of 10000, a place at 5000 gives -4040. A place at 300 would give 660 and
    // is held at 0, so no empty area shows below the map.
    const float y = std::min(std::max(view.height / 2.0f - place.y, view.height - inner.height), 0.0f);
    scroll_view->setInnerContainerPosition(Vec2(x, y));
  }
  of_refresh_visible();

  if (m > 0 && list->newUnlock) {
    // The flag is cleared before the walk starts, so the walk plays once per unlock. While busy is
    // set, on_button ignores taps, and the new level's button stays disabled until the marker
    // arrives.
    list->newUnlock = false;
    busy = true;
    if (MenuItem* button = buttons[static_cast<size_t>(m)]) button->setEnabled(false);
    const LevelEntry& from = list->entries[static_cast<size_t>(m - 1)];
    // The marker was created at its goal and is put back on the previous level, from where
    // of_move_marker walks it up again.
    if (marker != nullptr) marker->setPosition(Vec2(from.mapX, from.mapY) + kMarkerOffset);
    current_index = m;
    previous_index = m - 1;
    of_move_marker();
  }
}

void LayerStageMap::of_move_marker() {
  const int32_t i = current_index;
  if (i < 0 || static_cast<size_t>(i) >= buttons.size() || g->level_list == nullptr ||
      static_cast<size_t>(i) >= g->level_list->entries.size()) {
    // Each way out of this method has to clear busy sooner or later, or on_button would refuse
    // taps for as long as the map lives.
    busy = false;
    return;
  }
  if (buttons[static_cast<size_t>(i)] == nullptr) of_init_buttons_single(i);
  if (marker == nullptr) {
    // Nothing to walk: the level opens at once.
    if (MenuItem* button = buttons[static_cast<size_t>(i)]) button->setEnabled(true);
    on_marker_moved();
    return;
  }
  const LevelEntry& entry = g->level_list->entries[static_cast<size_t>(i)];
  // The marker waits 1.5 s and walks for 1 s, then the button opens, and 0.6 s later busy is
  // cleared: 3.1 s in all. The pulsing runs on beside it, as it changes the scale and not the
  // position.
  marker->runAction(Sequence::create(DelayTime::create(1.5f),
                                     MoveTo::create(1.0f, Vec2(entry.mapX, entry.mapY) + kMarkerOffset),
                                     CallFunc::create([this, i] {
                                       // The button is looked up when the marker arrives, not when
                                       // the walk begins, so a button made anew in the meantime is
                                       // still the one that opens.
                                       if (MenuItem* button = buttons[static_cast<size_t>(i)]) button->setEnabled(true);
                                     }),
                                     DelayTime::create(0.6f), CallFunc::create([this] { on_marker_moved(); })));
}

void LayerStageMap::on_marker_moved() { busy = false; }

void LayerStageMap::of_refresh_visible() {
  if (scroll_view == nullptr) return;
  const float height = scroll_view->getContentSize().height;
  const float y = scroll_view->getInnerContainerPosition().y;
  // The inner container moves to negative y as the view goes up. At y = -3000 with a view height
  // of 1920, the visible range is 3000 to 4920 in map coordinates.
  const float bottom = -y;
  const float top = height - y;

  for (size_t i = 0; i < button_y.size(); ++i) {
    if (buttons[i] != nullptr) continue;
    // The margin of 50 also makes buttons whose anchor lies just outside the view. Buttons are not
    // removed again when they scroll out, so later passes skip them at the null check.
    if (button_y[i] > bottom - 50.0f && button_y[i] < top + 50.0f) of_init_buttons_single(static_cast<int32_t>(i));
  }

  Node* repeat0 = tile_nodes[kRepeat0];
  Node* repeat1 = tile_nodes[kRepeat1];
  if (repeat0 == nullptr || repeat1 == nullptr || tile_nodes[kTop0] == nullptr || tile_nodes[kTop1] == nullptr ||
      tile_nodes[kCircle0] == nullptr)
    return;
  const float t0 = repeat0->getPositionY();
  const float t1 = repeat1->getPositionY();
  // If one page alone covers the view, nothing has to move. A view that spans both pages goes on
  // to the calculation below.
  if ((t0 <= bottom && top <= t0 + kPageHeight) || (t1 <= bottom && top <= t1 + kPageHeight)) return;
  if (top <= 0.0f) return;
  // Finds the page that holds the lower edge. With a page height of 2000 and a bottom of 4500 the
  // base is 4000, so the two pages stand at 4000 and 6000. Truncation keeps the base at 0 when the
  // map is pulled slightly below its start.
  const float base = std::trunc(bottom / kPageHeight) * kPageHeight;
  // Skips the move when the first page already stands at the base, which is the usual case for a
  // view that spans both pages.
  if (std::fabs(base - t0) <= 100.0f) return;
  repeat0->setPositionY(base);
  // The parts of a page move together. Shifting only the repeating picture would leave its top and
  // circle nodes on the old page.
  tile_nodes[kTop0]->setPositionY(base);
  tile_nodes[kCircle0]->setPositionY(base);
  repeat1->setPositionY(base + kPageHeight);
  tile_nodes[kTop1]->setPositionY(base + kPageHeight);
  if (tile_nodes[kCircle1] != nullptr) tile_nodes[kCircle1]->setPositionY(base + kPageHeight);
}

void LayerStageMap::of_init_buttons_single(int32_t index) {
  LevelList* list = g->level_list;
  // An index out of range, a missing list or a missing menu is ignored without a message, so
  // callers need not check first.
  if (index < 0 || list == nullptr || static_cast<size_t>(index) >= buttons.size() ||
      static_cast<size_t>(index) >= list->entries.size() || button_menu == nullptr)
    return;
  const size_t slot = static_cast<size_t>(index);
  // An existing button is replaced, not updated. The slot is cleared at once because the method
  // may still return without making a new one.
  if (buttons[slot] != nullptr) {
    buttons[slot]->removeFromParentAndCleanup(true);
    buttons[slot] = nullptr;
  }
  if (buttons_node != nullptr) {
    if (Node* gift = buttons_node->getChildByName(gift_name(index))) gift->removeFromParentAndCleanup(true);
  }

  const LevelEntry& entry = list->entries[slot];
  // The frame name is put together from the level's state. An unlocked boss level with 2 stars
  // uses "m_button_star1_0_boss.png" and, while pressed, "m_button_star1_1_boss.png". Any star
  // count above 0 gives the same picture. A locked ordinary level uses "m_button_lock.png".
  const std::string boss = is_boss(entry.number) ? "_boss" : "";
  const std::string lock = "m_button_lock" + boss + ".png";
  std::string normalFrame = lock;
  std::string selectedFrame = lock;
  if (entry.unlocked) {
    const std::string k = entry.stars > 0 ? "1" : "0";
    normalFrame = "m_button_star" + k + "_0" + boss + ".png";
    selectedFrame = "m_button_star" + k + "_1" + boss + ".png";
  }
  Sprite* normal = Sprite::createWithSpriteFrameName(normalFrame);
  Sprite* selected = Sprite::createWithSpriteFrameName(selectedFrame);
  Sprite* disabled = Sprite::createWithSpriteFrameName(lock);
  // The slot stays null, so the next refresh that finds this place in view tries again.
  if (normal == nullptr) return;
  const std::string number = PF::tostring(static_cast<int64_t>(index) + 1);
  // The number is added to the normal and pressed pictures but not to the disabled one, so a
  // disabled button shows the lock alone.
  of_add_number_label(normal, 101.0f, 138.0f, 1.0f, 1, number);
  if (selected != nullptr) of_add_number_label(selected, 101.0f, 138.0f, 1.0f, 1, number);

  MenuItemSprite* item = MenuItemSprite::create(normal, selected, disabled, [this, index](Ref*) { on_button(index); });
  if (item == nullptr) return;
  item->setPosition(entry.mapX, entry.mapY);
  button_menu->addChild(item);
  // The menu owns the item and the slot is a plain pointer, so code that removes a button must
  // also clear its slot.
  buttons[slot] = item;
  item->setEnabled(entry.unlocked);
  // The button pops in: it grows from a tenth to 1.2, dips to 0.9 and settles at full size after
  // 0.4 s.
  item->setScale(0.1f);
  item->runAction(Sequence::create(ScaleTo::create(0.2f, 1.2f), ScaleTo::create(0.1f, 0.9f),
                                   ScaleTo::create(0.1f, 1.0f)));

  if (g->achieve_task == nullptr || buttons_node == nullptr) return;
  for (const AchieveItem* tier : g->achieve_task->list_succ_box) {
    // A gift is shown for a tier whose target is this level's number and which has not been
    // claimed. The loop stops at the first match, so a level gets at most one gift.
    if (tier == nullptr || tier->target != entry.number || tier->claimed) continue;
    Sprite* gift = PUI::of_create_sprite_by_position_frame(buttons_node, entry.mapX, entry.mapY, "m_button_gift.png", 2);
    if (gift != nullptr) {
      gift->setName(gift_name(index));
      gift->runAction(RepeatForever::create(
          Sequence::create(ScaleTo::create(0.2f, 1.1f), ScaleTo::create(0.2f, 1.0f))));
    }
    break;
  }
}

Node* LayerStageMap::of_add_number_label(Node* node, float x, float y, float scale, int32_t z,
                                         const std::string& text) {
  if (node == nullptr) return nullptr;
  Label* label = Label::createWithBMFont("number/fnt_blue.fnt", text, TextHAlignment::LEFT, 0);
  if (label == nullptr) return nullptr;
  label->setScale(scale);
  label->setPosition(x, y);
  // The label becomes a child of the given node, so it moves and scales with the button picture.
  node->addChild(label, z);
  return label;
}

void LayerStageMap::of_refresh_sound_buttons() {
  // This button stands for the whole panel: as long as it is null there is nothing to refresh.
  if (music_on_button == nullptr) return;
  music_on_button->setVisible(g->music_on);
  if (music_off_button != nullptr) music_off_button->setVisible(!g->music_on);
  if (sound_on_button != nullptr) sound_on_button->setVisible(g->sound_on);
  if (sound_off_button != nullptr) sound_off_button->setVisible(!g->sound_on);
}

void LayerStageMap::on_music() {
  g->music_on = !g->music_on;
  if (g->music_on) {
    Audio::getInstance()->playBackgroundMusic(kMenuMusic, true);
    // The setting is stored as the word "true" or "false", in the same form as the sound setting.
    PF::write_string("ib_music", "true");
  } else {
    Audio::getInstance()->stopBackgroundMusic();
    PF::write_string("ib_music", "false");
  }
  g->play_sound(kClick);
  of_refresh_sound_buttons();
}

void LayerStageMap::on_sound() {
  g->sound_on = !g->sound_on;
  of_refresh_sound_buttons();
  PF::write_string("ib_sound", g->sound_on ? "true" : "false");
  // Requested after the switch, so play_sound already sees the new setting.
  g->play_sound(kClick);
}

void LayerStageMap::on_setting() {
  if (panel != nullptr) {
    if (Node* target = PUI::of_find_by_name(panel, "node_panel_setting")) {
      if (Timeline* timeline = SceneFile::createTimeline(kSettingFile)) {
        target->runAction(timeline);
        // Opening plays frames 0 to 15 once, and closing starts at frame 30. setting_open decides
        // which part is due, so it has to change with each press.
        if (!setting_open) timeline->gotoFrameAndPlay(0, 15, false);
        else timeline->gotoFrameAndPlay(30, false);
      }
    }
  }
  setting_open = !setting_open;
  g->play_sound(kClick);
}

void LayerStageMap::of_after_enter() {
  // Together with the 0.1 s wait in of_init, the offer comes about 1.1 s after the map is built.
  // of_show_sale then checks for dialogs at that later moment.
  PUI::of_run_after(this, 1.0f, [this] { of_show_sale(); });
  if (g->music_on) Audio::getInstance()->playBackgroundMusic(kMenuMusic, true);
}

void LayerStageMap::of_show_sale() {
  // An offer over an open dialog would take the player's next press from it.
  if (holds_dialog(this)) return;
  DialogBuyCoins::of_show_sale_dialog(this, nullptr, 0.6f);
}

void LayerStageMap::on_button(int32_t index) {
  if (busy) return;
  // Dialogs here take no touch of their own: a tap behind an open one would
  // start another level under it. The map's own children are asked rather
  // than the global count, which a dialog dropped with an earlier scene
  // leaves raised.
  if (holds_dialog(this)) return;
  // A level that does not start leaves no board or goals for the dialog to read.
  if (g->of_start(index) != 1) {
    log("LayerStageMap: level index %d did not start", index);
    return;
  }
  DialogSelectMagic::make(this, 999, this);
  g->play_sound(kClick);
}

// Handles two actions and ignores all others. The sender may be null, in which case there is
// nothing to close.
void LayerStageMap::doDialogAction(DialogBase* from, DialogAction action) {
  if (action == DialogAction::start_level) {
    // The dialog is closed before the scene is replaced, because one dropped together with its
    // scene would leave the global dialog count raised.
    if (from != nullptr) from->of_close();
    g->message = "LayerStageMap_open_LayerGame";
    // No index is passed on: on_button has already started the level in the manager before the
    // dialog opened.
    Director::getInstance()->replaceScene(LayerGame::createScene());
  } else if (action == DialogAction::cancel_start) {
    if (from != nullptr) from->of_close();
  }
}

void LayerStageMap::onKey(int keyCode, Event*) {
  if (keyCode != EventKeyboard::KEY_BACK && keyCode != EventKeyboard::KEY_BACKSPACE) return;
  // The map's own dialogs decide, not the global count: a count left raised
  // elsewhere must not keep the player from ever leaving.
  if (holds_dialog(this)) return;
  PFJava::of_call_static_void("of_exit");
}

void LayerStageMap::onScroll(Ref*, ui::ScrollView::EventType event) {
  // These events report that the view has moved. Without the refresh, newly reached levels would
  // have no buttons and the background would run out.
  if (event == ui::ScrollView::EventType::SCROLLING || event == ui::ScrollView::EventType::CONTAINER_MOVED ||
      event == ui::ScrollView::EventType::AUTOSCROLL_ENDED)
    of_refresh_visible();
}

// Opens a level from code. Unlike on_button it tests neither busy nor open dialogs and plays no
// click, so the caller has to know that the map is free.
void LayerStageMap::of_start(int32_t index) {
  if (g->of_start(index) != 1) {
    log("LayerStageMap: level index %d did not start", index);
    return;
  }
  DialogSelectMagic::make(this, 999, this);
}

void LayerStageMap::of_close() {
  // Goes back to the scene below instead of naming one, so it suits a map that was pushed on top
  // of another scene.
  Director::getInstance()->popScene();
  g->play_sound(kClick);
}

// The same step as start_level in doDialogAction, but no dialog is closed and no level is started,
// so both must be settled before the call.
void LayerStageMap::of_open_game() {
  g->message = "LayerStageMap_open_LayerGame";
  Director::getInstance()->replaceScene(LayerGame::createScene());
}

LayerStageMap* LayerStageMap::of_empty() { return this; }
