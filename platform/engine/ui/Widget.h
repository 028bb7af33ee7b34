// The base of the user-interface widgets: enabled and bright states, and
// touch handling through the engine's dispatcher (a press and a release
// inside the widget make a click; a disabled widget lets touches pass).
#pragma once

#include <functional>
#include <string>

#include "engine/Node.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class SpriteFrame;
class Texture2D;
class Touch;
}  // namespace engine

namespace engine::ui {

class Widget : public Node {
 public:
  enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
  enum class TextureResType { LOCAL = 0, PLIST = 1 };
  enum class BrightStyle { NONE, NORMAL, HIGHLIGHT };
  using ccWidgetTouchCallback = std::function<void(Ref*, TouchEventType)>;
  using ccWidgetClickCallback = std::function<void(Ref*)>;

  ENGINE_CREATE_FUNC(Widget)
  bool init() override;
  ~Widget() override;

  // A disabled widget ignores touches and shows its disabled look.
  virtual void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }
  void setBright(bool bright);
  bool isBright() const { return bright_; }
  void setHighlighted(bool highlighted);
  bool isHighlighted() const { return highlighted_; }

  // Registers (or drops) the widget's touch listener.
  virtual void setTouchEnabled(bool enabled);
  bool isTouchEnabled() const { return touchEnabled_; }
  void setSwallowTouches(bool swallow);
  bool isSwallowTouches() const { return swallowTouches_; }

  void addTouchEventListener(const ccWidgetTouchCallback& callback) { touchCallback_ = callback; }
  void addClickEventListener(const ccWidgetClickCallback& callback) { clickCallback_ = callback; }

  // Whether a world point lies inside the widget's content rectangle.
  virtual bool hitTest(const Vec2& worldPoint) const;
  // False when a clipping container above hides the point.
  bool isClippingParentContainsPoint(const Vec2& worldPoint) const;

  const Vec2& getTouchBeganPosition() const { return touchBegan_; }
  const Vec2& getTouchMovePosition() const { return touchMoved_; }
  const Vec2& getTouchEndPosition() const { return touchEnded_; }

  // Recorded only: pictures never resize widgets after an explicit size.
  void ignoreContentAdaptWithSize(bool ignore) { ignoreContentAdapt_ = ignore; }
  bool isIgnoreContentAdaptWithSize() const { return ignoreContentAdapt_; }

  void setContentSize(const Size& size) override;
  void onEnter() override;

  // A deep copy for list templates: the same kind with its fields, pictures
  // and touch and click callbacks, and copies of its children (widgets by
  // their own clone, sprites with their pictures, other nodes as plain
  // nodes with their fields). Autoreleased and not yet added anywhere.
  Widget* clone() const;

  // A picture a widget shows: a file or a sprite frame, held while shown.
  class Picture {
   public:
    Picture() = default;
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    // False (and nothing held) when the picture cannot be found (logged).
    bool load(const std::string& name, TextureResType type);
    void clear();
    const std::string& name() const { return name_; }
    TextureResType type() const { return type_; }
    bool loaded() const { return texture_ != nullptr || frame_ != nullptr; }
    Size size() const;
    // What is held: a whole texture, or a sprite frame (null when neither).
    Texture2D* texture() const { return texture_; }
    SpriteFrame* frame() const { return frame_; }
    // Holds what `other` holds (found or not) under its name.
    void copyFrom(const Picture& other);

   private:
    std::string name_;
    TextureResType type_ = TextureResType::LOCAL;
    Texture2D* texture_ = nullptr;
    SpriteFrame* frame_ = nullptr;
  };

 protected:
  Widget() = default;

  virtual bool onTouchBegan(Touch* touch, Event* event);
  virtual void onTouchMoved(Touch* touch, Event* event);
  virtual void onTouchEnded(Touch* touch, Event* event);
  virtual void onTouchCancelled(Touch* touch, Event* event);
  // Enabled, bright or highlight changed.
  virtual void onPressStateChanged() {}
  // A size from a picture, unless the widget was sized explicitly.
  void adaptSizeTo(const Size& pictureSize);

  // The three steps of clone(): a fresh widget of this kind (each kind
  // overrides it), the fields of this kind copied from a source of the same
  // kind, and copies of the source's children added.
  virtual Widget* createCloneInstance() const;
  virtual void copySpecialProperties(const Widget* source);
  virtual void copyClonedChildren(const Widget* source);

  bool enabled_ = true;
  bool bright_ = true;
  bool highlighted_ = false;
  bool touchEnabled_ = false;
  bool swallowTouches_ = true;
  bool ignoreContentAdapt_ = true;
  bool explicitSize_ = false;
  bool adapting_ = false;
  Vec2 touchBegan_;
  Vec2 touchMoved_;
  Vec2 touchEnded_;
  ccWidgetTouchCallback touchCallback_;
  ccWidgetClickCallback clickCallback_;
  EventListenerTouchOneByOne* touchListener_ = nullptr;
};

}  // namespace engine::ui
