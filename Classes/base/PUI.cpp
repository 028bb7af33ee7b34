// User-interface helpers: node search, movies, sprites, button walks,
// particles, shaders and the top message banner.
#include "base/PUI.h"

#include <algorithm>
#include <vector>

#include "engine/Engine.h"

using namespace engine;

namespace {

bool endsWith(const std::string& text, const std::string& tail) {
  // The length test must come first, because the unsigned subtraction would wrap around when the
  // tail is longer than the text.
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Loads a scene file's tree and its timeline and starts the timeline on the
// tree from frame 0. Null (nothing added) when either cannot be loaded.
Node* startMovie(Node* parent, const std::string& file, const Vec2& position, int32_t z, float scale, bool loop,
                 bool removeAtEnd) {
  if (parent == nullptr) return nullptr;
  Node* node = SceneFile::createNode(file);
  if (node == nullptr) return nullptr;
  Timeline* timeline = SceneFile::createTimeline(file);
  // Both parts are loaded before the node is attached, so a failure leaves the parent untouched.
  if (timeline == nullptr) return nullptr;
  node->setPosition(position);
  node->setScale(scale);
  parent->addChild(node, z);
  node->runAction(timeline);
  timeline->gotoFrameAndPlay(0, loop);
  // Installed only for one-shot movies; the node then leaves its parent by itself on the last
  // frame.
  if (removeAtEnd) timeline->setLastFrameCallFunc([node] { node->removeFromParentAndCleanup(true); });
  return node;
}

// Where a node of the given content size, scaled, sits centred in the visible area.
Vec2 centredPosition(Node* node, float scale) {
  Size visible = Director::getInstance()->getVisibleSize();
  Size content = node->getContentSize();
  // This is where the lower left corner of the scaled content goes, so it centres a node that is
  // anchored there. For example, a visible width of 720 and a content width of 500 at scale 0.8
  // give (720 - 400) / 2 = 160.
  return Vec2((visible.width - content.width * scale) / 2, (visible.height - content.height * scale) / 2);
}

// Scale that stretches `from` to `to`; an axis without a size keeps 1.
float fitScale(float to, float from) { return (to > 0 && from > 0) ? to / from : 1.0f; }

// Scale that makes `from` fill the rectangle side `to`, whatever that side
// is; only a picture without a size on that axis keeps 1.
float fillScale(float to, float from) { return from > 0 ? to / from : 1.0f; }

Sprite* placeSprite(Node* parent, Sprite* sprite, const Vec2& position, int32_t z) {
  // A null parent is not tested here. The two loaders below return a null sprite for one, so this
  // single test covers a missing parent as well as a missing picture.
  if (sprite == nullptr) return nullptr;
  sprite->setPosition(position);
  parent->addChild(sprite, z);
  return sprite;
}

Sprite* spriteFromFile(Node* parent, const std::string& file) {
  return parent != nullptr ? Sprite::create(file) : nullptr;
}

Sprite* spriteFromFrame(Node* parent, const std::string& frame) {
  return parent != nullptr ? Sprite::createWithSpriteFrameName(frame) : nullptr;
}

Sprite* scaleToSize(Sprite* sprite, float width, float height) {
  if (sprite == nullptr) return nullptr;
  Size content = sprite->getContentSize();
  // The axes are scaled independently, so the picture is stretched rather than kept in proportion.
  // A width or height of 0 or less leaves that axis at its natural size.
  sprite->setScale(fitScale(width, content.width), fitScale(height, content.height));
  return sprite;
}

}  // namespace

// Depth first, parents before children and children in order. Some callers
// search the whole game layer, so the walk keeps its own stack of child
// lists instead of recursing once a node.
Node* PUI::of_find_by_name(Node* root, const std::string& name) {
  if (root == nullptr) return nullptr;
  if (root->getName() == name) return root;
  struct Level {
    const std::vector<Node*>* children;
    size_t next;
  };
  // Kept between calls so that its memory is reused. An early return leaves old entries in it,
  // hence the clear before each walk.
  thread_local std::vector<Level> levels;
  levels.clear();
  levels.push_back({&root->getChildren(), 0});
  while (!levels.empty()) {
    Level& level = levels.back();
    if (level.next == level.children->size()) {
      levels.pop_back();
      continue;
    }
    // The index moves on before the child's own list is pushed. The push may reallocate the stack
    // and invalidate the `level` reference, so nothing may use that reference afterwards.
    Node* child = (*level.children)[level.next++];
    if (child == nullptr) continue;
    if (child->getName() == name) return child;
    const std::vector<Node*>& below = child->getChildren();
    // Lists without entries are not pushed, which saves a round trip for each leaf. The stack
    // holds pointers into the nodes' own child lists, so the tree must not change during the walk.
    if (!below.empty()) levels.push_back({&below, 0});
  }
  return nullptr;
}

Node* PUI::of_find_by_name_set_visible(Node* root, const std::string& name, bool visible) {
  Node* node = of_find_by_name(root, name);
  if (node != nullptr) node->setVisible(visible);
  return node;
}

ui::Button* PUI::of_find_by_name_set_enable(Node* root, const std::string& name, bool enabled) {
  // The first node with the name decides. If it is not a button the result is null, even when a
  // button of the same name comes later in the tree.
  auto* button = dynamic_cast<ui::Button*>(of_find_by_name(root, name));
  if (button != nullptr) button->setEnabled(enabled);
  return button;
}

ui::TextBMFont* PUI::of_find_by_name_textbmfont_set_text(Node* root, const std::string& name,
                                                          const std::string& text) {
  auto* label = dynamic_cast<ui::TextBMFont*>(of_find_by_name(root, name));
  if (label != nullptr) label->setString(text);
  return label;
}

ui::Widget* PUI::of_bind_click(Node* root, const std::string& name, std::function<void()> handler) {
  auto* widget = dynamic_cast<ui::Widget*>(of_find_by_name(root, name));
  if (widget == nullptr) return nullptr;
  // Calling an empty std::function throws, so an empty handler is turned into a null listener here
  // instead of being wrapped.
  if (handler) {
    widget->addClickEventListener([handler = std::move(handler)](Ref*) { handler(); });
  } else {
    widget->addClickEventListener(nullptr);
  }
  return widget;
}

Action* PUI::of_run_after(Node* node, float delay, std::function<void()> call) {
  if (node == nullptr) return nullptr;
  // The returned action is the whole sequence, so stopping it before the delay has passed also
  // cancels the call.
  return node->runAction(Sequence::create(DelayTime::create(delay), CallFunc::create(std::move(call))));
}

void PUI::of_hide_allchildren(Node* root, const std::string& name) {
  Node* node = of_find_by_name(root, name);
  if (node == nullptr) return;
  // Only direct children are hidden. The named node and any deeper nodes keep their own flags, so
  // showing a child again brings its subtree back as it was.
  for (Node* child : node->getChildren())
    if (child != nullptr) child->setVisible(false);
}

void PUI::of_node_set_visible(Node* node, bool visible) {
  if (node != nullptr) node->setVisible(visible);
}

// Shows the children whose names end in the language's suffix and hides the others. If none
// matches, the last "_en" child is shown. With children "title_zh" and "title_en", "zh" shows the
// first, and "fr" falls back to the second.
void PUI::of_language_hide_and_show(Node* root, const std::string& name, const std::string& language) {
  Node* node = of_find_by_name(root, name);
  if (node == nullptr) return;
  const std::string tail = "_" + language;
  bool matched = false;
  Node* lastEnglish = nullptr;
  for (Node* child : node->getChildren()) {
    if (child == nullptr) continue;
    bool mine = endsWith(child->getName(), tail);
    // Children without a language suffix are hidden too, so the named node should hold nothing but
    // language variants.
    child->setVisible(mine);
    matched = matched || mine;
    if (endsWith(child->getName(), "_en")) lastEnglish = child;
  }
  if (!matched && lastEnglish != nullptr) lastEnglish->setVisible(true);
}

Node* PUI::of_create_movie_by_csb_retain(Node* parent, const std::string& file, float x, float y, int32_t z,
                                         float scale) {
  // Plays once and stays in the tree on its last frame, so the caller has to remove it.
  return startMovie(parent, file, Vec2(x, y), z, scale, false, false);
}

Node* PUI::of_create_movie_by_csb_once(Node* parent, const std::string& file, float x, float y, int32_t z,
                                       float scale) {
  // The node removes itself on its last frame, so the returned pointer must not be used after that
  // unless something else holds the node.
  return startMovie(parent, file, Vec2(x, y), z, scale, false, true);
}

Node* PUI::of_create_movie_by_csb_repeatforever(Node* parent, const std::string& file, float x, float y, int32_t z,
                                                float scale) {
  // Loops without an end callback, so the movie plays until the node is removed or its actions are
  // stopped.
  return startMovie(parent, file, Vec2(x, y), z, scale, true, false);
}

Node* PUI::of_create_center_movie_by_csb_once(Node* parent, const std::string& file, float scale, int32_t z) {
  Node* node = startMovie(parent, file, Vec2(), z, scale, false, true);
  // The content size is known only once the scene file is loaded, so the movie starts at the
  // origin and is moved here. As it is a child, the position counts in the parent's coordinates.
  if (node != nullptr) node->setPosition(centredPosition(node, scale));
  return node;
}

// Plays a timeline on a node that is already in the tree, instead of loading a new one. An unknown
// name or a timeline that cannot be loaded leaves everything as it is.
void PUI::of_play_node_csb_action(Node* root, const std::string& name, const std::string& file, bool loop) {
  Node* node = of_find_by_name(root, name);
  if (node == nullptr) return;
  Timeline* timeline = SceneFile::createTimeline(file);
  if (timeline == nullptr) return;
  node->runAction(timeline);
  timeline->gotoFrameAndPlay(0, loop);
}

Node* PUI::of_create_dialog(Node* parent, const std::string& file, int32_t z, float scale, int32_t endFrame) {
  return of_create_dialog(parent, file, z, scale, endFrame, nullptr);
}

Node* PUI::of_create_dialog(Node* parent, const std::string& file, int32_t z, float scale, int32_t endFrame,
                            std::function<void()> lastFrame) {
  if (parent == nullptr) return nullptr;
  Node* node = SceneFile::createNode(file);
  if (node == nullptr) return nullptr;
  Timeline* timeline = SceneFile::createTimeline(file);
  if (timeline == nullptr) return nullptr;
  node->setScale(scale);
  node->setPosition(centredPosition(node, scale));
  parent->addChild(node, z);
  node->runAction(timeline);
  // A negative endFrame plays the whole timeline. Otherwise play stops at endFrame, so later
  // frames in the same file, if there are any, are not run during opening.
  if (endFrame < 0) {
    timeline->gotoFrameAndPlay(0, false);
  } else {
    timeline->gotoFrameAndPlay(0, endFrame, false);
    // The callback is attached on this branch only; with a negative endFrame it is not used.
    if (lastFrame) timeline->setLastFrameCallFunc(std::move(lastFrame));
  }
  return node;
}

Sprite* PUI::of_create_sprite_by_rect(Node* parent, const Rect& rect, const std::string& file, int32_t z) {
  Sprite* sprite = spriteFromFile(parent, file);
  if (sprite == nullptr) return nullptr;
  Texture2D* texture = sprite->getTexture();
  // Measured in texture pixels, whereas the frame variant below uses the sprite's content size,
  // because a frame's texture is the whole sheet rather than the one picture. A rectangle 200 wide
  // over a texture of 100 pixels gives a horizontal scale of 2.
  float pixelsWide = texture != nullptr ? static_cast<float>(texture->getPixelsWide()) : 0.0f;
  float pixelsHigh = texture != nullptr ? static_cast<float>(texture->getPixelsHigh()) : 0.0f;
  sprite->setScale(fillScale(rect.size.width, pixelsWide), fillScale(rect.size.height, pixelsHigh));
  return placeSprite(parent, sprite, Vec2(rect.getMidX(), rect.getMidY()), z);
}

Sprite* PUI::of_create_sprite_by_rect_frame(Node* parent, const Rect& rect, const std::string& frame, int32_t z) {
  Sprite* sprite = spriteFromFrame(parent, frame);
  if (sprite == nullptr) return nullptr;
  Size content = sprite->getContentSize();
  // Unlike the sized variants below, a rectangle side of 0 gives scale 0 and so an invisible
  // sprite, not the natural size.
  sprite->setScale(fillScale(rect.size.width, content.width), fillScale(rect.size.height, content.height));
  return placeSprite(parent, sprite, Vec2(rect.getMidX(), rect.getMidY()), z);
}

Sprite* PUI::of_create_sprite_by_position(Node* parent, float x, float y, float width, float height,
                                          const std::string& file, int32_t z) {
  // Null travels through the chain: a missing parent or file gives a null sprite, which both the
  // scaling and the placing pass on unchanged.
  return placeSprite(parent, scaleToSize(spriteFromFile(parent, file), width, height), Vec2(x, y), z);
}

Sprite* PUI::of_create_sprite_by_position_frame(Node* parent, float x, float y, float width, float height,
                                                const std::string& frame, int32_t z) {
  return placeSprite(parent, scaleToSize(spriteFromFrame(parent, frame), width, height), Vec2(x, y), z);
}

Sprite* PUI::of_create_sprite_by_position(Node* parent, float x, float y, const std::string& file, int32_t z) {
  return placeSprite(parent, spriteFromFile(parent, file), Vec2(x, y), z);
}

Sprite* PUI::of_create_sprite_by_position_frame(Node* parent, float x, float y, const std::string& frame,
                                                int32_t z) {
  return placeSprite(parent, spriteFromFrame(parent, frame), Vec2(x, y), z);
}

// Sizes the item first and leaves position and attachment to the overload below. The size refers
// to the content before scaling, so calling it twice with the same size gives the same scale.
MenuItemImage* PUI::of_set_menuitemimage(Menu* menu, float x, float y, float width, float height, int32_t z,
                                         MenuItemImage* item) {
  if (item == nullptr) return nullptr;
  Size content = item->getContentSize();
  item->setScale(fitScale(width, content.width), fitScale(height, content.height));
  return of_set_menuitemimage(menu, x, y, z, item);
}

MenuItemImage* PUI::of_set_menuitemimage(Menu* menu, float x, float y, int32_t z, MenuItemImage* item) {
  if (item == nullptr) return nullptr;
  item->setPosition(x, y);
  // Without a menu the item is still positioned and returned, but it has no parent yet; the caller
  // then has to add it.
  if (menu != nullptr) menu->addChild(item, z);
  return item;
}

MenuItemSprite* PUI::of_set_menuitemimage(Menu* menu, float x, float y, int32_t z, MenuItemSprite* item) {
  if (item == nullptr) return nullptr;
  item->setPosition(x, y);
  if (menu != nullptr) menu->addChild(item, z);
  return item;
}

Sprite* PUI::of_sprite_set_texture(Sprite* sprite, const std::string& file) {
  // The existence test comes before the cache is asked to load, so a missing file leaves the old
  // picture in place. The sprite is returned either way, which means the result does not tell
  // whether the texture changed.
  if (sprite == nullptr || file.empty() || !FileUtils::getInstance()->isFileExist(file)) return sprite;
  if (Texture2D* texture = TextureCache::getInstance()->addImage(file)) sprite->setTexture(texture);
  return sprite;
}

void PUI::of_set_buttons_state(Node* node, bool enabled) {
  if (node == nullptr) return;
  // The walk stops at a button or a menu: its own flag is set and its children are left alone.
  // Other nodes are only passed through, and null children end at the test above.
  if (auto* button = dynamic_cast<ui::Button*>(node)) {
    button->setEnabled(enabled);
    return;
  }
  if (auto* menu = dynamic_cast<Menu*>(node)) {
    menu->setEnabled(enabled);
    return;
  }
  for (Node* child : node->getChildren()) of_set_buttons_state(child, enabled);
}

void PUI::of_set_buttons_disabled(Node* node) { of_set_buttons_state(node, false); }

void PUI::of_set_buttons_enabled(Node* node) { of_set_buttons_state(node, true); }

// Resizes an effect by scaling its lengths, speeds and gravity by the same factor, so that its
// shape is kept; lifetimes and counts are not touched. Each value is read back and multiplied, so
// a second call adds to the first: 2 and then 0.5 restores the original size.
void PUI::of_scale_particle(ParticleSystem* system, float k) {
  if (system == nullptr) return;
  system->setStartSize(system->getStartSize() * k);
  system->setStartSizeVar(system->getStartSizeVar() * k);
  // The end size is scaled even when it holds the "same as start" marker.
  system->setEndSize(system->getEndSize() * k);
  system->setEndSizeVar(system->getEndSizeVar() * k);
  system->setSpeed(system->getSpeed() * k);
  system->setSpeedVar(system->getSpeedVar() * k);
  system->setGravity(system->getGravity() * k);
  // The node's own position is scaled as well, so call this after positioning only if the offset
  // from the parent should grow with the effect.
  system->setPositionX(system->getPositionX() * k);
  system->setPositionY(system->getPositionY() * k);
  system->setPosVar(system->getPosVar() * k);
}

// No node leaves the tree here: particle systems are hidden and limited to at most 3 particles,
// which keeps pointers held elsewhere valid. The walk also goes below a particle system, since it
// may have others as children.
void PUI::of_remove_particles(Node* node) {
  if (node == nullptr) return;
  if (auto* system = dynamic_cast<ParticleSystem*>(node)) {
    // The minimum keeps a system that already has fewer than 3 particles from being raised.
    system->setTotalParticles(std::min(system->getTotalParticles(), 3));
    system->setVisible(false);
  }
  for (Node* child : node->getChildren()) of_remove_particles(child);
}

void PUI::of_node_set_gray(Node* node) {
  if (node == nullptr) return;
  GLProgram* program = GLProgram::createWithFilenames("shader/gray.vsh", "shader/gray.fsh");
  if (program == nullptr) return;
  // Attribute locations take effect only when a program is linked, so the bindings must come
  // before link().
  program->bindAttribLocation(GLProgram::ATTRIBUTE_NAME_POSITION, 0);
  program->bindAttribLocation(GLProgram::ATTRIBUTE_NAME_COLOR, 1);
  program->bindAttribLocation(GLProgram::ATTRIBUTE_NAME_TEX_COORD, 2);
  program->link();
  // Applies to this node alone; children keep their own programs. If the shader cannot be created,
  // the node keeps its normal look.
  node->setGLProgram(program);
}

Node* PUI::of_create_message_top(Layer* layer, const std::string& key) {
  if (layer == nullptr) return nullptr;
  const std::string file = "csb/tamber_ui_2021/panel_message_top_pub.csb";
  Node* node = SceneFile::createNode(file);
  if (node == nullptr) return nullptr;
  Timeline* timeline = SceneFile::createTimeline(file);
  if (timeline == nullptr) return nullptr;
  Size visible = Director::getInstance()->getVisibleSize();
  // The visible area's upper left corner is converted into the layer's own coordinates, so the
  // banner meets the top edge even when the layer has been moved or scaled.
  node->setPosition(layer->convertToNodeSpace(Vec2(0, visible.height)));
  // One factor from the width is used for both axes, so the banner spans the screen and keeps its
  // proportions.
  node->setScale(fitScale(visible.width, node->getContentSize().width));
  layer->addChild(node, 9999);
  node->runAction(timeline);
  timeline->gotoFrameAndPlay(0, false);
  timeline->setLastFrameCallFunc([node] { node->removeFromParentAndCleanup(true); });
  // The scene file carries its messages as children of this node, and only the one named by the
  // key is shown. An unknown key hides them all, and the banner still plays without a text.
  if (Node* texts = of_find_by_name(node, "node_message")) {
    for (Node* child : texts->getChildren())
      if (child != nullptr) child->setVisible(child->getName() == key);
  }
  return node;
}

void PUI::of_set_ui_button_effect(ui::Button* /*button*/, const std::string& /*name*/) {}

// Visits the node before its children and offers each one to all three hooks, so a hook must check
// for itself whether the node is of its kind.
void PUI::of_translate_by_language(Node* node, const std::string& language) {
  if (node == nullptr) return;
  of_translate_button_by_language(node, language);
  of_translate_sprite_by_language(node, language);
  of_translate_imageview_by_language(node, language);
  for (Node* child : node->getChildren()) of_translate_by_language(child, language);
}

// The translation hooks stay empty: the scene files carry their languages as
// "_zh" / "_en" nodes instead, which the manager switches.
void PUI::of_translate_button_by_language(Node* /*node*/, const std::string& /*language*/) {}
void PUI::of_translate_sprite_by_language(Node* /*node*/, const std::string& /*language*/) {}
void PUI::of_translate_imageview_by_language(Node* /*node*/, const std::string& /*language*/) {}

Rect PUI::of_get_world_rect(Node* node) {
  if (node == nullptr) return Rect();
  Size size = node->getContentSize();
  Vec2 low = node->convertToWorldSpace(Vec2(0, 0));
  Vec2 high = node->convertToWorldSpace(Vec2(size.width, size.height));
  // The corners can swap when the node or a parent is mirrored, so the smaller coordinate becomes
  // the origin and the size is taken as an absolute value. With low.x = 100 and high.x = 40, the
  // rectangle starts at 40 and is 60 wide.
  return Rect(Vec2(std::min(low.x, high.x), std::min(low.y, high.y)),
              Size(std::fabs(high.x - low.x), std::fabs(high.y - low.y)));
}
