// The world of the account page, keypad and level-tool tests: the home page
// world with the manager started and a running scene to open things on.
#pragma once

#include <string>

#include "base/PF.h"
#include "layer_home/HomeWorld.h"

namespace toolstest {

namespace host = candytest::host;

class ToolsWorld : public hometest::HomeWorld {
 protected:
  void SetUp() override {
    HomeWorld::SetUp();
    g->of_init();
    scene = runEmptyScene();
  }

  // A level list of `count` levels of model "001" for the next load.
  void modelOf(int count) const {
    writeAsset("screen/guanqia_config/model_001", "[level_count]" + PF::tostring(count) + "[level_count][boss][boss]");
  }
  static std::string text(engine::Node* root, const std::string& name) {
    if (auto* label = dynamic_cast<engine::ui::Text*>(find(root, name))) return label->getString();
    if (auto* field = dynamic_cast<engine::ui::TextField*>(find(root, name))) return field->getString();
    if (auto* label = dynamic_cast<engine::ui::TextBMFont*>(find(root, name))) return label->getString();
    return "<none>";
  }

  engine::Scene* scene = nullptr;
};

}  // namespace toolstest
