// The scene-graph node: hierarchy, transform, display state, actions and
// timers. Every node keeps the state a test can read; a render texture
// draws it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {

class Action;
class GLProgram;

class Node : public Ref {
 public:
  static constexpr int INVALID_TAG = -1;

  ENGINE_CREATE_FUNC(Node)
  virtual bool init();
  ~Node() override;

  // ---- hierarchy -------------------------------------------------------
  virtual void addChild(Node* child);
  virtual void addChild(Node* child, int localZOrder);
  virtual void addChild(Node* child, int localZOrder, int tag);
  virtual void addChild(Node* child, int localZOrder, const std::string& name);

  void removeFromParent();
  void removeFromParentAndCleanup(bool cleanup);
  virtual void removeChild(Node* child, bool cleanup = true);
  void removeChildByTag(int tag, bool cleanup = true);
  void removeChildByName(const std::string& name, bool cleanup = true);
  void removeAllChildren();
  virtual void removeAllChildrenWithCleanup(bool cleanup);

  // Direct children only.
  Node* getChildByName(const std::string& name) const;
  Node* getChildByTag(int tag) const;
  template <typename T>
  T getChildByName(const std::string& name) const { return dynamic_cast<T>(getChildByName(name)); }
  template <typename T>
  T getChildByTag(int tag) const { return dynamic_cast<T>(getChildByTag(tag)); }
  // In insertion order.
  const std::vector<Node*>& getChildren() const {
    if (holes_ != 0) closeHoles();
    return children_;
  }
  size_t getChildrenCount() const { return children_.size() - holes_; }
  Node* getParent() const { return parent_; }
  // Children in drawing order: by local z, then by insertion.
  std::vector<Node*> getChildrenInDrawOrder() const;
  // Changes whenever any node gains or loses a child or a child's z order
  // changes, so what is worked out from the drawing order can be kept.
  static uint64_t treeVersion();

  // ---- identity --------------------------------------------------------
  const std::string& getName() const { return name_; }
  void setName(const std::string& name) { name_ = name; }
  int getTag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  int getLocalZOrder() const { return localZOrder_; }
  virtual void setLocalZOrder(int z);
  void setZOrder(int z) { setLocalZOrder(z); }
  unsigned getOrderOfArrival() const { return orderOfArrival_; }

  // ---- geometry --------------------------------------------------------
  virtual void setPosition(const Vec2& position);
  void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
  void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
  void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
  void setNormalizedPosition(const Vec2& p);
  const Vec2& getPosition() const { return position_; }
  float getPositionX() const { return position_.x; }
  float getPositionY() const { return position_.y; }

  // Normalised (0..1) over the content size.
  virtual void setAnchorPoint(const Vec2& anchor);
  const Vec2& getAnchorPoint() const { return anchorPoint_; }
  Vec2 getAnchorPointInPoints() const;
  // A node that ignores its anchor for positioning places its lower-left
  // corner at its position (scenes and layers do).
  void setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchor_ = ignore; }
  bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }

  virtual void setContentSize(const Size& size);
  const Size& getContentSize() const { return contentSize_; }

  virtual void setScale(float scale);
  virtual void setScale(float scaleX, float scaleY);
  virtual void setScaleX(float sx);
  virtual void setScaleY(float sy);
  // The x scale; equal to y for uniform scaling.
  float getScale() const { return scaleX_; }
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }

  // Degrees, clockwise.
  virtual void setRotation(float degrees);
  float getRotation() const { return rotation_; }

  // ---- display state ---------------------------------------------------
  virtual void setVisible(bool visible) { visible_ = visible; }
  bool isVisible() const { return visible_; }
  // True when this node and all its ancestors are visible.
  bool isVisibleInTree() const;

  virtual void setOpacity(uint8_t opacity) { opacity_ = opacity; }
  uint8_t getOpacity() const { return opacity_; }
  // The opacity as shown: multiplied by the parents' when they cascade.
  uint8_t getDisplayedOpacity() const;
  void setCascadeOpacityEnabled(bool on) { cascadeOpacity_ = on; }
  bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }

  virtual void setColor(const Color3B& color) { color_ = color; }
  const Color3B& getColor() const { return color_; }
  void setCascadeColorEnabled(bool on) { cascadeColor_ = on; }
  bool isCascadeColorEnabled() const { return cascadeColor_; }

  void setUserData(void* data) { userData_ = data; }
  void* getUserData() const { return userData_; }
  // Retained while held.
  void setUserObject(Ref* object);
  Ref* getUserObject() const { return userObject_; }

  // Retained while held.
  void setGLProgram(GLProgram* program);
  GLProgram* getGLProgram() const { return glProgram_; }

  // ---- transforms ------------------------------------------------------
  // A point in this node's space (origin at its lower-left corner) in its
  // parent's space.
  Vec2 convertToParentSpace(const Vec2& nodePoint) const;
  Vec2 convertFromParentSpace(const Vec2& parentPoint) const;
  Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
  Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
  Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
  Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
  // The content rectangle in the parent's space (axis-aligned hull).
  Rect getBoundingBox() const;
  // The content rectangle in world space (axis-aligned hull).
  Rect getWorldBoundingBox() const;

  // ---- actions ---------------------------------------------------------
  // Actions and timers of a node outside the running scene wait until it
  // enters; an action started during a frame first steps in the next one.
  Action* runAction(Action* action);
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  void stopAllActionsByTag(int tag);
  Action* getActionByTag(int tag) const;
  void stopAllActions();
  size_t getNumberOfRunningActions() const;

  // ---- timers ----------------------------------------------------------
  // `update(dt)` every frame.
  void scheduleUpdate();
  void scheduleUpdateWithPriority(int priority);
  void unscheduleUpdate();
  virtual void update(float dt);
  // Every `interval` seconds (0: every frame), keyed by `key`; scheduling an
  // existing key again replaces its interval.
  void schedule(const std::function<void(float)>& callback, float interval, const std::string& key);
  void schedule(const std::function<void(float)>& callback, float interval, unsigned repeat,
                float delay, const std::string& key);
  void schedule(const std::function<void(float)>& callback, const std::string& key);
  void scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key);
  void unschedule(const std::string& key);
  bool isScheduled(const std::string& key) const;
  void unscheduleAllCallbacks();

  // ---- life cycle ------------------------------------------------------
  virtual void onEnter();
  virtual void onEnterTransitionDidFinish();
  virtual void onExitTransitionDidStart();
  virtual void onExit();
  bool isRunning() const { return running_; }
  // Stops every action, timer and listener of this node and its subtree.
  virtual void cleanup();

  // Hierarchy path for log lines ("scene/board/cell").
  std::string describe() const;

 protected:
  Node();

  void insertChild(Node* child, int z);
  void detachChild(Node* child, size_t index, bool cleanup);

  std::string name_;
  int tag_ = INVALID_TAG;
  int localZOrder_ = 0;
  unsigned orderOfArrival_ = 0;

  Vec2 position_;
  Vec2 anchorPoint_;
  Size contentSize_;
  float scaleX_ = 1.0f;
  float scaleY_ = 1.0f;
  float rotation_ = 0.0f;
  bool ignoreAnchor_ = false;

  bool visible_ = true;
  uint8_t opacity_ = 255;
  bool cascadeOpacity_ = false;
  Color3B color_ = Color3B::WHITE;
  bool cascadeColor_ = false;

  void* userData_ = nullptr;
  Ref* userObject_ = nullptr;
  GLProgram* glProgram_ = nullptr;

  Node* parent_ = nullptr;
  bool running_ = false;

 private:
  // A removed child leaves a null hole, closed in one pass (order kept) when
  // the children are next read or when holes are half the list: removing
  // every child of a large parent one by one stays linear.
  void closeHoles() const;
  mutable std::vector<Node*> children_;
  mutable size_t holes_ = 0;
  // The child's slot in its parent's list; exact while the parent's holes stay open.
  mutable size_t slot_ = 0;
  friend class ActionManager;
  // The node's running actions oldest first, linked through the actions by
  // the director's action manager (the one every node runs actions on).
  Action* firstAction_ = nullptr;
  Action* lastAction_ = nullptr;
  friend class EventDispatcher;
  // Listeners registered on this node, so a cleanup of a node without any
  // looks at no listener list.
  unsigned listenerCount_ = 0;
};

}  // namespace engine
