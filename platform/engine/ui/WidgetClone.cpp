// Deep copies of widgets: each kind makes a fresh instance of itself and
// copies its own fields; the base copies the node's fields and the children.
#include <typeinfo>

#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBMFont.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
namespace {

// What every node has, through the public interface (the content size is
// set again by the widget copy, which knows whether it was explicit).
void copyNodeFields(const Node* from, Node* to) {
  to->setName(from->getName());
  to->setTag(from->getTag());
  to->setLocalZOrder(from->getLocalZOrder());
  to->setAnchorPoint(from->getAnchorPoint());
  to->setIgnoreAnchorPointForPosition(from->isIgnoreAnchorPointForPosition());
  to->setContentSize(from->getContentSize());
  to->setPosition(from->getPosition());
  to->setScale(from->getScaleX(), from->getScaleY());
  to->setRotation(from->getRotation());
  to->setVisible(from->isVisible());
  to->setOpacity(from->getOpacity());
  to->setCascadeOpacityEnabled(from->isCascadeOpacityEnabled());
  to->setColor(from->getColor());
  to->setCascadeColorEnabled(from->isCascadeColorEnabled());
  to->setUserData(from->getUserData());
  to->setUserObject(from->getUserObject());
  to->setGLProgram(from->getGLProgram());
}

Sprite* cloneSprite(const Sprite* from) {
  Sprite* copy = nullptr;
  if (!from->getSpriteFrameName().empty()) copy = Sprite::createWithSpriteFrameName(from->getSpriteFrameName());
  if (!copy && from->getSpriteFrame()) copy = Sprite::createWithSpriteFrame(from->getSpriteFrame());
  if (!copy && from->getTexture())
    copy = Sprite::createWithTexture(from->getTexture(), from->getTextureRect(), from->isTextureRectRotated());
  if (!copy) copy = Sprite::create();
  if (!copy) return nullptr;
  copy->setFlippedX(from->isFlippedX());
  copy->setFlippedY(from->isFlippedY());
  copy->setBlendFunc(from->getBlendSrc(), from->getBlendDst());
  return copy;
}

Node* cloneNode(const Node* from);

void cloneChildrenInto(const std::vector<Node*>& children, Node* to) {
  for (Node* child : children) {
    Node* copy = cloneNode(child);
    if (copy) to->addChild(copy, child->getLocalZOrder());
  }
}

Node* cloneNode(const Node* from) {
  if (auto* widget = dynamic_cast<const Widget*>(from)) return widget->clone();
  Node* copy = nullptr;
  if (auto* sprite = dynamic_cast<const Sprite*>(from); sprite && typeid(*from) == typeid(Sprite)) {
    copy = cloneSprite(sprite);
  } else {
    if (typeid(*from) != typeid(Node))
      log("ui: clone copies %s (%s) as a plain node", from->getName().c_str(), typeid(*from).name());
    copy = Node::create();
  }
  if (!copy) return nullptr;
  copyNodeFields(from, copy);
  cloneChildrenInto(from->getChildren(), copy);
  return copy;
}

}  // namespace

// ---- the base ----------------------------------------------------------

Widget* Widget::clone() const {
  Widget* copy = createCloneInstance();
  if (!copy) return nullptr;
  copy->copySpecialProperties(this);
  copyNodeFields(this, copy);
  copy->explicitSize_ = explicitSize_;
  copy->setEnabled(enabled_);
  copy->setBright(bright_);
  copy->setSwallowTouches(swallowTouches_);
  copy->setTouchEnabled(touchEnabled_);
  copy->ignoreContentAdapt_ = ignoreContentAdapt_;
  copy->touchCallback_ = touchCallback_;
  copy->clickCallback_ = clickCallback_;
  copy->copyClonedChildren(this);
  return copy;
}

Widget* Widget::createCloneInstance() const { return Widget::create(); }

void Widget::copySpecialProperties(const Widget*) {}

void Widget::copyClonedChildren(const Widget* source) { cloneChildrenInto(source->getChildren(), this); }

void Widget::Picture::copyFrom(const Picture& other) {
  if (&other == this) return;
  if (other.texture_) other.texture_->retain();
  if (other.frame_) other.frame_->retain();
  clear();
  name_ = other.name_;
  type_ = other.type_;
  texture_ = other.texture_;
  frame_ = other.frame_;
}

// ---- the kinds -----------------------------------------------------------

Widget* Button::createCloneInstance() const { return Button::create(); }

void Button::copySpecialProperties(const Widget* source) {
  auto* from = dynamic_cast<const Button*>(source);
  if (!from) return;
  normal_.copyFrom(from->normal_);
  pressed_.copyFrom(from->pressed_);
  disabled_.copyFrom(from->disabled_);
  titleText_ = from->titleText_;
  titleFont_ = from->titleFont_;
  titleFontSize_ = from->titleFontSize_;
  titleColor_ = from->titleColor_;
  pressedAction_ = from->pressedAction_;
  zoomScale_ = from->zoomScale_;
  scale9_ = from->scale9_;
}

Widget* ImageView::createCloneInstance() const { return ImageView::create(); }

void ImageView::copySpecialProperties(const Widget* source) {
  auto* from = dynamic_cast<const ImageView*>(source);
  if (!from) return;
  picture_.copyFrom(from->picture_);
  textureRect_ = from->textureRect_;
  scale9_ = from->scale9_;
  capInsets_ = from->capInsets_;
}

Widget* Layout::createCloneInstance() const { return Layout::create(); }

void Layout::copySpecialProperties(const Widget* source) {
  auto* from = dynamic_cast<const Layout*>(source);
  if (!from) return;
  type_ = from->type_;
  clipping_ = from->clipping_;
  colorType_ = from->colorType_;
  backColor_ = from->backColor_;
  backOpacity_ = from->backOpacity_;
  background_.copyFrom(from->background_);
}

Widget* LoadingBar::createCloneInstance() const { return LoadingBar::create(); }

void LoadingBar::copySpecialProperties(const Widget* source) {
  auto* from = dynamic_cast<const LoadingBar*>(source);
  if (!from) return;
  picture_.copyFrom(from->picture_);
  percent_ = from->percent_;
  direction_ = from->direction_;
  scale9_ = from->scale9_;
}

Widget* Text::createCloneInstance() const { return Text::create(); }

void Text::copySpecialProperties(const Widget* source) {
  auto* from = dynamic_cast<const Text*>(source);
  if (!from) return;
  text_ = from->text_;
  fontName_ = from->fontName_;
  fontSize_ = from->fontSize_;
  textColor_ = from->textColor_;
  outline_ = from->outline_;
  outlineColor_ = from->outlineColor_;
  outlineSize_ = from->outlineSize_;
  shadow_ = from->shadow_;
  shadowColor_ = from->shadowColor_;
  area_ = from->area_;
  hAlign_ = from->hAlign_;
  vAlign_ = from->vAlign_;
}

Widget* TextBMFont::createCloneInstance() const { return TextBMFont::create(); }

void TextBMFont::copySpecialProperties(const Widget* source) {
  auto* from = dynamic_cast<const TextBMFont*>(source);
  if (!from) return;
  text_ = from->text_;
  fntFile_ = from->fntFile_;
  hAlign_ = from->hAlign_;
  lineSpacing_ = from->lineSpacing_;
}

Widget* TextField::createCloneInstance() const { return TextField::create(); }

void TextField::copySpecialProperties(const Widget* source) {
  auto* from = dynamic_cast<const TextField*>(source);
  if (!from) return;
  text_ = from->text_;
  placeholder_ = from->placeholder_;
  fontName_ = from->fontName_;
  fontSize_ = from->fontSize_;
  textColor_ = from->textColor_;
  placeholderColor_ = from->placeholderColor_;
  maxLengthEnabled_ = from->maxLengthEnabled_;
  maxLength_ = from->maxLength_;
  password_ = from->password_;
  passwordStyle_ = from->passwordStyle_;
  eventCallback_ = from->eventCallback_;
}

Widget* ScrollView::createCloneInstance() const { return ScrollView::create(); }

void ScrollView::copySpecialProperties(const Widget* source) {
  Layout::copySpecialProperties(source);
  auto* from = dynamic_cast<const ScrollView*>(source);
  if (!from) return;
  direction_ = from->direction_;
  bounce_ = from->bounce_;
  inertia_ = from->inertia_;
  scrollBar_ = from->scrollBar_;
  eventCallback_ = from->eventCallback_;
}

// The inner container's content; its size and place once the view has its
// own size.
void ScrollView::copyClonedChildren(const Widget* source) {
  auto* from = dynamic_cast<const ScrollView*>(source);
  if (!from) return;
  // Children added to the view itself besides the inner container.
  for (Node* child : from->Node::getChildren())
    if (child != from->inner_)
      if (Node* copy = cloneNode(child)) Layout::addChild(copy, child->getLocalZOrder());
  cloneChildrenInto(from->getChildren(), inner_);
  inner_->setContentSize(from->getInnerContainerSize());
  inner_->setPosition(clampInner(from->getInnerContainerPosition()));
}

Widget* ListView::createCloneInstance() const { return ListView::create(); }

void ListView::copySpecialProperties(const Widget* source) {
  ScrollView::copySpecialProperties(source);
  auto* from = dynamic_cast<const ListView*>(source);
  if (!from) return;
  margin_ = from->margin_;
  gravity_ = from->gravity_;
  padLeft_ = from->padLeft_;
  padTop_ = from->padTop_;
  padRight_ = from->padRight_;
  padBottom_ = from->padBottom_;
}

// Items in their order, then the inner container's other children.
void ListView::copyClonedChildren(const Widget* source) {
  auto* from = dynamic_cast<const ListView*>(source);
  if (!from) return;
  for (Widget* item : from->items_)
    if (Widget* copy = item->clone()) pushBackCustomItem(copy);
  for (Node* child : from->getChildren())
    if (!dynamic_cast<Widget*>(child) || from->getIndex(static_cast<Widget*>(child)) < 0)
      if (Node* copy = cloneNode(child)) inner_->addChild(copy, child->getLocalZOrder());
  doLayout();
  inner_->setPosition(clampInner(from->getInnerContainerPosition()));
}

}  // namespace engine::ui
