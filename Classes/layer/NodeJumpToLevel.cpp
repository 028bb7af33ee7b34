// Jump-to-level keypad.
#include "layer/NodeJumpToLevel.h"

#include <new>
#include <initializer_list>

#include "base/PF.h"
#include "base/Saturated.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

// The node at a path of child names below root; null when a step is missing.
Node* child_at(Node* root, std::initializer_list<const char*> path) {
  Node* node = root;
  for (const char* name : path) {
    // The test comes before each step, so a null root is accepted too and gives null instead of a
    // crash.
    if (node == nullptr) return nullptr;
    node = node->getChildByName(name);
  }
  return node;
}

// A missing node and a node that is not a text both come back as null, because dynamic_cast passes
// null through. Callers have to test the result.
ui::Text* text_at(Node* content, const char* group, const char* name) {
  return dynamic_cast<ui::Text*>(child_at(content, {"Node_Text", group, name}));
}

// Not "bind": a std::string argument would let ADL pick std::bind instead.
void bind_key(Node* content, const std::string& name, std::function<void()> handler) {
  auto* key = dynamic_cast<ui::Widget*>(child_at(content, {"Node_Buttons", name.c_str()}));
  if (key == nullptr) return;
  // Touch is switched on here, so the key works whatever the layout file says about it.
  key->setTouchEnabled(true);
  key->addClickEventListener([handler = std::move(handler)](Ref*) { handler(); });
}

}  // namespace

// On failure the node is deleted by hand, because it is not in the autorelease pool yet. On
// success the caller has to add it to a parent or retain it, or the pool frees it.
NodeJumpToLevel* NodeJumpToLevel::create(int current, int min, int max, const std::function<void(int)>& callback) {
  auto* node = new (std::nothrow) NodeJumpToLevel();
  if (node == nullptr) return nullptr;
  if (!node->init(current, min, max, callback)) {
    delete node;
    return nullptr;
  }
  node->autorelease();
  return node;
}

NodeJumpToLevel::~NodeJumpToLevel() { callback = nullptr; }

bool NodeJumpToLevel::init(int current, int min, int max, const std::function<void(int)>& callback_) {
  if (!Node::init()) return false;
  // Only the upper limit is kept, since menuCallbackNum checks it at each digit; current and min
  // are just written into the layout.
  maxNumber = max;
  // Without the layout init still succeeds, but inputText and tipsText stay null. That is why the
  // key handlers test both before using them.
  if (Node* layout = SceneFile::createNode(kFile)) {
    addChild(layout);
    Node* content = layout->getChildByName("Node_Content");
    if (auto* text = text_at(content, "Node_Current", "Text_Current_Num")) text->setString(PF::tostring(current));
    if (auto* text = text_at(content, "Node_Min", "Text_Min_Num")) text->setString(PF::tostring(min));
    if (auto* text = text_at(content, "Node_Max", "Text_Max_Num")) text->setString(PF::tostring(max));
    inputText = text_at(content, "Node_Input", "Text_Input_Num");
    tipsText = text_at(content, "Node_Tips", "Text_Tips");
    if (inputText != nullptr) inputText->setString("");
    if (tipsText != nullptr) tipsText->setString("");
    for (int digit = 0; digit <= 9; ++digit)
      bind_key(content, "Panel_N_" + PF::tostring(digit), [this, digit] { menuCallbackNum(this, digit); });
    bind_key(content, "Panel_N_DEL", [this] { menuCallbackBackspace(this); });
    bind_key(content, "Panel_N_OK", [this] { menuCallbackOk(this); });
    bind_key(content, "Panel_Close", [this] { menuCallbackClose(this); });
  }
  callback = callback_;
  return true;
}

int64_t NodeJumpToLevel::of_read_number(const std::string& digits) {
  int64_t value = 0;
  // Builds the value from the left: "42" goes 0, 4, 42. The first character that is not a digit
  // ends the reading, so "12a" gives 12.
  for (char c : digits) {
    if (c < '0' || c > '9') break;
    value = Saturated::add(Saturated::mul(value, 10), c - '0');
  }
  return value;
}

void NodeJumpToLevel::menuCallbackNum(Ref*, int digit) {
  if (tipsText != nullptr) tipsText->setString("");
  if (inputText == nullptr) return;
  // The new text is built and checked before it is shown. With maxNumber 150 and "15" on display,
  // a 1 makes 151, so the tip appears and the field keeps "15".
  std::string candidate = inputText->getString() + PF::tostring(digit);
  const int64_t value = of_read_number(candidate);
  // Repeated zeros collapse: "0" followed by another 0 stays "0".
  if (value == 0) candidate = "0";
  if (value > maxNumber) {
    if (tipsText != nullptr)
      tipsText->setString("Error:Max number is " + PF::tostring(maxNumber) + ". " + candidate + " NO!");
    return;
  }
  inputText->setString(candidate);
}

void NodeJumpToLevel::menuCallbackBackspace(Ref*) {
  if (tipsText != nullptr) tipsText->setString("");
  if (inputText == nullptr) return;
  std::string text = inputText->getString();
  // pop_back on an empty string is undefined, so an empty field ends here.
  if (text.empty()) return;
  text.pop_back();
  inputText->setString(text);
}

void NodeJumpToLevel::menuCallbackOk(Ref*) {
  if (tipsText != nullptr) tipsText->setString("");
  // With no callback OK only clears the tip, and the keypad stays open.
  if (!callback) return;
  // An empty or missing input field hands 0 to the callback.
  const int64_t value = inputText != nullptr ? of_read_number(inputText->getString()) : 0;
  // The callback may drop the keypad's owner; keep the node until it returns.
  retain();
  callback(Saturated::to_int32(value));
  removeFromParent();
  // This may free the node, so no member may be touched after it.
  release();
}

// Leaves without running the callback, so the typed number is dropped.
void NodeJumpToLevel::menuCallbackClose(Ref*) { removeFromParent(); }
