// A numeric keypad for typing a level number: shows the current, lowest and
// highest numbers, refuses input above the highest and hands the typed
// number to its callback on OK.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Node.h"

namespace engine {
class Ref;
namespace ui {
class Text;
}  // namespace ui
}  // namespace engine

class NodeJumpToLevel : public engine::Node {
 public:
  // Null when init fails.
  static NodeJumpToLevel* create(int current, int min, int max, const std::function<void(int)>& callback);
  ~NodeJumpToLevel() override;

  bool init(int current, int min, int max, const std::function<void(int)>& callback);

  void menuCallbackNum(engine::Ref* sender, int digit);
  void menuCallbackBackspace(engine::Ref* sender);
  void menuCallbackOk(engine::Ref* sender);
  void menuCallbackClose(engine::Ref* sender);

  // The value of typed digits, stopping at the 64-bit limit; 0 for "".
  static int64_t of_read_number(const std::string& digits);

  static constexpr const char* kFile = "csb/tamber_jump_level/NodeJumpToLevel.csb";

  std::function<void(int)> callback;
  int maxNumber = 0;
  engine::ui::Text* inputText = nullptr;
  engine::ui::Text* tipsText = nullptr;

 protected:
  NodeJumpToLevel() = default;
  using engine::Node::init;
};
