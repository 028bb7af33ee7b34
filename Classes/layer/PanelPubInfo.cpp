#include "layer/PanelPubInfo.h"

PanelPubInfo* PanelPubInfo::make(engine::Node* parent, int32_t z, DialogListener* listener) {
  auto* bar = new (std::nothrow) PanelPubInfo();
  if (bar == nullptr) return nullptr;
  if (!bar->init()) {
    delete bar;
    return nullptr;
  }
  bar->autorelease();
  bar->bar_listener = listener;
  bar->bar_parent = parent;
  if (parent != nullptr) parent->addChild(bar, z);
  return bar;
}
bool PanelPubInfo::init() { return true; }
void PanelPubInfo::of_init_ui() {}
void PanelPubInfo::doDialogAction(DialogBase*, DialogAction) {}
void PanelPubInfo::of_timing() {}
void PanelPubInfo::of_refresh() {}
void PanelPubInfo::of_refresh_coin() {}
void PanelPubInfo::of_refresh_award_box() {}
void PanelPubInfo::of_add_coin_show(int64_t) {}
void PanelPubInfo::on_add_coin() {}
void PanelPubInfo::on_add_life() {}
void PanelPubInfo::on_spin() {}
void PanelPubInfo::on_discount() {}
void PanelPubInfo::on_competition() {}
void PanelPubInfo::on_treasure() {}
void PanelPubInfo::on_open_box() {}
void PanelPubInfo::on_photoes() {}
void PanelPubInfo::of_test(const std::string&) {}
void PanelPubInfo::of_hide_other() {}
void PanelPubInfo::of_hide_test_buttons() {}
