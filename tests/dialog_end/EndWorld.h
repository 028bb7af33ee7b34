// The world of the level-end dialog tests: the event dialogs' world (host,
// fresh manager, 720 x 1280 screen at UI scale 1, a layer standing in for
// the play scene, a recording listener) with the music on and the analytics
// lines and setting files at hand.
#pragma once

#include <string>

#include "dialog_events/DialogEventsWorld.h"

namespace endtest {

namespace host = candytest::host;
using dialogtest::Recorder;

class EndWorld : public dialogtest::DialogEventsTest {
 protected:
  void SetUp() override {
    dialogtest::DialogEventsTest::SetUp();
    g->height_factor = 1280.0f / 1920.0f;
    g->usable_height = 1280.0f;
    g->music_on = true;
  }

  static size_t music(const std::string& op, const std::string& file = std::string()) {
    return engine::Audio::getInstance()->countCalls(op, file);
  }
  // How many analytics lines sent to the host hold `text`.
  static size_t tracked(const std::string& text) {
    size_t n = 0;
    for (const candytest::HostCall& call : host::callsOf("of_satcic_quenby_track"))
      for (const std::string& arg : call.args)
        if (arg.find(text) != std::string::npos) ++n;
    return n;
  }
  static bool isChild(engine::Node* parent, engine::Node* node) {
    for (engine::Node* child : parent->getChildren())
      if (child == node) return true;
    return false;
  }
  static std::string setting(const std::string& key) { return PF::read_string(key); }
};

}  // namespace endtest
