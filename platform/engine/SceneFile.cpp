// Reading scene files (JSON, through RapidJSON) into nodes and timelines.
#include "engine/SceneFile.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cmath>

#include "engine/FileUtils.h"
#include "engine/JsonFile.h"
#include "engine/JsonMember.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/ParticleSystemQuad.h"
#include "engine/Sprite.h"
#include "engine/Timeline.h"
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

namespace engine {

namespace {

using Value = rapidjson::Value;
using json::memberOf;
using ui::Widget;

// Also serves as a marker: callers compare an error with this text to tell a depth failure, which
// ends the whole load, from a broken nested file, which is only replaced.
const char* const kTooDeep = "nesting too deep";

// One load: the file name for log lines and the first problem found.
struct Reader {
  std::string file;
  std::string error;

  // Keeps the first message, which comes from the innermost problem, and ignores the broader ones
  // that follow. Returns false so that a reader can report and fail in one statement.
  bool fail(const std::string& what) {
    if (error.empty()) error = what;
    return false;
  }

  const Value* member(const Value& obj, const char* key) { return memberOf(obj, key); }

  // Each reader leaves `out` alone when the field is absent and fails on a
  // field of the wrong type.
  bool text(const Value& obj, const char* key, std::string& out) {
    const Value* v = member(obj, key);
    if (!v) return true;
    if (!v->IsString()) return fail(std::string("\"") + key + "\" is not text");
    // The length is passed along so that a text with a zero character inside is not cut short.
    out.assign(v->GetString(), v->GetStringLength());
    return true;
  }
  bool number(const Value& obj, const char* key, float& out) {
    const Value* v = member(obj, key);
    if (!v) return true;
    if (!v->IsNumber() || !std::isfinite(v->GetDouble()))
      return fail(std::string("\"") + key + "\" is not a number");
    out = static_cast<float>(v->GetDouble());
    return true;
  }
  bool integer(const Value& obj, const char* key, int& out) {
    const Value* v = member(obj, key);
    if (!v) return true;
    // IsInt also refuses 5.0 and whole numbers outside the int range.
    if (!v->IsInt()) return fail(std::string("\"") + key + "\" is not an integer");
    out = v->GetInt();
    return true;
  }
  bool boolean(const Value& obj, const char* key, bool& out) {
    const Value* v = member(obj, key);
    if (!v) return true;
    if (!v->IsBool()) return fail(std::string("\"") + key + "\" is not true or false");
    out = v->GetBool();
    return true;
  }
  // `present` tells an absent field from one that was read. Callers reuse the same a and b for
  // several fields, so they must check it before using the numbers.
  bool pair(const Value& obj, const char* key, float& a, float& b, bool& present) {
    const Value* v = member(obj, key);
    present = v != nullptr;
    if (!v) return true;
    // The kind and size are tested before any element is touched, as RapidJSON asserts on wrong
    // access.
    if (!v->IsArray() || v->Size() != 2 || !(*v)[0].IsNumber() || !(*v)[1].IsNumber())
      return fail(std::string("\"") + key + "\" is not a pair of numbers");
    a = static_cast<float>((*v)[0].GetDouble());
    b = static_cast<float>((*v)[1].GetDouble());
    if (!std::isfinite(a) || !std::isfinite(b)) return fail(std::string("\"") + key + "\" is not finite");
    return true;
  }

  // build handles one node and its subtree: make picks the class, common sets what every node has,
  // special sets what belongs to the kind, and then build calls itself for the children.
  Node* build(const Value& obj, int depth);
  Node* make(const std::string& kind, const Value& obj, int depth);
  bool common(Node* node, const Value& obj);
  bool special(Node* node, const Value& obj);
};

// Declared ahead because make and fileNode call each other when a scene file names another one.
Node* fileNode(const std::string& path, int depth, std::string& error);

// A picture, when it cannot be had, is left out with a log line; the load
// goes on.
Sprite* spriteFor(const std::string& image, const std::string& frame, const std::string& file) {
  Sprite* sprite = nullptr;
  // A frame name wins over a picture file. If the frame is not found, the picture is not tried
  // instead.
  if (!frame.empty()) {
    sprite = Sprite::createWithSpriteFrameName(frame);
    if (!sprite) log("SceneFile: %s: frame %s not found", file.c_str(), frame.c_str());
  } else if (!image.empty()) {
    sprite = Sprite::create(image);
    if (!sprite) log("SceneFile: %s: picture %s not found", file.c_str(), image.c_str());
  }
  // An empty sprite stands in, so the position, name and children of the entry still have a node
  // to go to.
  return sprite ? sprite : Sprite::create();
}

Node* Reader::make(const std::string& kind, const Value& obj, int depth) {
  std::string image, frame, path;
  // Read before the kind is looked at, so a wrongly typed "image" fails a plain node as well.
  if (!text(obj, "image", image) || !text(obj, "frame", frame) || !text(obj, "file", path)) return nullptr;
  if (kind == "Node") return Node::create();
  if (kind == "Layer") return Layer::create();
  if (kind == "Sprite") return spriteFor(image, frame, file);
  if (kind == "Particle") {
    ParticleSystemQuad* system = path.empty() ? nullptr : ParticleSystemQuad::create(path);
    if (system) return system;
    // A missing or broken particle list costs only the effect: a plain node takes its place.
    log("SceneFile: %s: particle list %s not loaded", file.c_str(), path.c_str());
    return Node::create();
  }
  if (kind == "File") {
    // Kept apart from `error`, so that a problem inside the nested file does not by itself fail
    // this one.
    std::string nestedError;
    // The nested file carries on from the current depth. A file that names itself therefore runs
    // into the limit instead of recursing without end.
    Node* nested = path.empty() ? nullptr : fileNode(path, depth + 1, nestedError);
    if (nested) return nested;
    // Must be passed on. If the deepest level were replaced by a plain node like other failures, a
    // file that names itself would load as a long chain.
    if (nestedError == kTooDeep) {
      fail(kTooDeep);
      return nullptr;
    }
    log("SceneFile: %s: nested file %s not loaded", file.c_str(), path.c_str());
    return Node::create();
  }
  if (kind == "Widget") return Widget::create();
  if (kind == "Button") return ui::Button::create();
  if (kind == "Text") return ui::Text::create();
  if (kind == "TextBMFont") return ui::TextBMFont::create();
  if (kind == "ImageView") return ui::ImageView::create();
  if (kind == "LoadingBar") return ui::LoadingBar::create();
  if (kind == "Layout") return ui::Layout::create();
  if (kind == "ScrollView") return ui::ScrollView::create();
  if (kind == "ListView") return ui::ListView::create();
  if (kind == "TextField") return ui::TextField::create();
  // An unknown kind is no error, so its children and common fields are still read.
  log("SceneFile: %s: unknown kind %s, made a plain node", file.c_str(), kind.c_str());
  return Node::create();
}

// Optional values start from what the node already has, so an absent field keeps the default of
// its class. For a "File" entry the node is the root of the nested file, and the fields given here
// override those set there.
bool Reader::common(Node* node, const Value& obj) {
  std::string name = node->getName();
  int tag = node->getTag();
  if (!text(obj, "name", name) || !integer(obj, "tag", tag)) return false;
  node->setName(name);
  node->setTag(tag);
  float x = 0, y = 0;
  bool present = false;
  if (!pair(obj, "anchor", x, y, present)) return false;
  if (present) node->setAnchorPoint(Vec2(x, y));
  if (!pair(obj, "size", x, y, present)) return false;
  // Negative sizes are raised to 0.
  if (present) node->setContentSize(Size(std::max(0.0f, x), std::max(0.0f, y)));
  if (!pair(obj, "position", x, y, present)) return false;
  if (present) node->setPosition(Vec2(x, y));
  if (const Value* scale = member(obj, "scale")) {
    if (scale->IsNumber()) {
      node->setScale(static_cast<float>(scale->GetDouble()));
    } else {
      // pair has already stored its own message by now, and fail keeps the first, so that one is
      // reported.
      if (!pair(obj, "scale", x, y, present)) return fail("\"scale\" is neither a number nor a pair");
      node->setScale(x, y);
    }
  }
  float rotation = node->getRotation();
  if (!number(obj, "rotation", rotation)) return false;
  node->setRotation(rotation);
  bool visible = node->isVisible();
  if (!boolean(obj, "visible", visible)) return false;
  node->setVisible(visible);
  int opacity = node->getOpacity();
  if (!integer(obj, "opacity", opacity)) return false;
  // Clamped before the cast, which would otherwise wrap: 300 becomes 255 and not 44.
  node->setOpacity(static_cast<uint8_t>(std::clamp(opacity, 0, 255)));
  if (const Value* color = member(obj, "color")) {
    if (!color->IsArray() || color->Size() != 3 || !(*color)[0].IsInt() || !(*color)[1].IsInt() ||
        !(*color)[2].IsInt())
      return fail("\"color\" is not three integers");
    auto channel = [&](unsigned i) {
      // Held to the byte range in the same way as the opacity.
      return static_cast<uint8_t>(std::clamp((*color)[i].GetInt(), 0, 255));
    };
    node->setColor(Color3B(channel(0), channel(1), channel(2)));
  }
  return true;
}

// Reads its fields first and then hands them to the one branch that fits the node. A field of the
// wrong type fails the load even when the kind has no use for it.
bool Reader::special(Node* node, const Value& obj) {
  std::string image, frame, words, font, placeholder, direction, pressed, disabled;
  float fontSize = 0, percent = 0, margin = 0;
  // Below 0 means that no limit was given; 0 is a real limit and is switched on.
  int maxLength = -1;
  if (!text(obj, "image", image) || !text(obj, "frame", frame) || !text(obj, "text", words) ||
      !text(obj, "font", font) || !number(obj, "fontSize", fontSize) ||
      !text(obj, "placeholder", placeholder) || !text(obj, "direction", direction) ||
      !text(obj, "pressed", pressed) || !text(obj, "disabled", disabled) ||
      !number(obj, "percent", percent) || !number(obj, "itemsMargin", margin) ||
      !integer(obj, "maxLength", maxLength))
    return false;
  // Lets a button without "text" keep its title untouched, while the text kinds below get an empty
  // string.
  const bool hasText = member(obj, "text") != nullptr;
  // One type covers all pictures of the entry. When "frame" is set, a button's pressed and
  // disabled names are passed as frame names too.
  const Widget::TextureResType type =
      frame.empty() ? Widget::TextureResType::LOCAL : Widget::TextureResType::PLIST;
  const std::string& picture = frame.empty() ? image : frame;
  float x = 0, y = 0;
  bool present = false;

  // Only the first matching branch runs, so a class has to be tested before any class it derives
  // from. ScrollView stands ahead of Layout, and ListView is handled inside the ScrollView branch.
  if (auto* button = dynamic_cast<ui::Button*>(node)) {
    button->loadTextures(picture, pressed, disabled, type);
    if (hasText) button->setTitleText(words);
    if (!font.empty()) button->setTitleFontName(font);
    if (fontSize > 0) button->setTitleFontSize(fontSize);
  } else if (auto* label = dynamic_cast<ui::Text*>(node)) {
    if (!font.empty()) label->setFontName(font);
    if (fontSize > 0) label->setFontSize(fontSize);
    label->setString(words);
  } else if (auto* bmfont = dynamic_cast<ui::TextBMFont*>(node)) {
    bmfont->setFntFile(font);
    bmfont->setString(words);
  } else if (auto* view = dynamic_cast<ui::ImageView*>(node)) {
    view->loadTexture(picture, type);
  } else if (auto* bar = dynamic_cast<ui::LoadingBar*>(node)) {
    bar->loadTexture(picture, type);
    // Without the field the bar keeps its own percentage; the 0 in `percent` is not a setting.
    if (member(obj, "percent")) bar->setPercent(percent);
    if (direction == "right") bar->setDirection(ui::LoadingBar::Direction::RIGHT);
  } else if (auto* field = dynamic_cast<ui::TextField*>(node)) {
    if (!font.empty()) field->setFontName(font);
    if (fontSize > 0) field->setFontSize(fontSize);
    field->setPlaceHolder(placeholder);
    if (maxLength >= 0) {
      field->setMaxLengthEnabled(true);
      field->setMaxLength(maxLength);
    }
    field->setString(words);
  } else if (auto* scroll = dynamic_cast<ui::ScrollView*>(node)) {
    // Any other word, or none, means vertical.
    if (direction == "horizontal") scroll->setDirection(ui::ScrollView::Direction::HORIZONTAL);
    else if (direction == "both") scroll->setDirection(ui::ScrollView::Direction::BOTH);
    else scroll->setDirection(ui::ScrollView::Direction::VERTICAL);
    // Read here and not with the others, so a malformed "innerSize" matters only for scroll views.
    if (!pair(obj, "innerSize", x, y, present)) return false;
    if (present) scroll->setInnerContainerSize(Size(x, y));
    if (auto* list = dynamic_cast<ui::ListView*>(node)) list->setItemsMargin(margin);
    if (!picture.empty()) scroll->setBackGroundImage(picture, type);
  } else if (auto* layout = dynamic_cast<ui::Layout*>(node)) {
    if (!picture.empty()) layout->setBackGroundImage(picture, type);
  }

  // Stands outside the chain above because these two switches apply to every widget, whichever
  // branch it took.
  if (auto* widget = dynamic_cast<Widget*>(node)) {
    bool enabled = widget->isEnabled();
    bool touch = widget->isTouchEnabled();
    if (!boolean(obj, "enabled", enabled) || !boolean(obj, "touchEnabled", touch)) return false;
    widget->setEnabled(enabled);
    widget->setTouchEnabled(touch);
  }
  return true;
}

Node* Reader::build(const Value& obj, int depth) {
  // Checked before anything else, which bounds the recursion. A node exactly at the limit is still
  // built.
  if (depth > SceneFile::kMaxDepth) {
    fail(kTooDeep);
    return nullptr;
  }
  if (!obj.IsObject()) {
    fail("a node is not an object");
    return nullptr;
  }
  // An entry without a kind is a plain node.
  std::string kind = "Node";
  if (!text(obj, "kind", kind)) return nullptr;
  Node* node = make(kind, obj, depth);
  if (!node) return nullptr;
  // Every kind comes autoreleased; the extra hold covers the children's
  // reading, and a failure below drops the whole tree.
  node->retain();
  // special is skipped when common fails; either failure gives up the node.
  bool ok = common(node, obj) && special(node, obj);
  if (ok) {
    if (const Value* children = member(obj, "children")) {
      if (!children->IsArray()) {
        ok = fail("\"children\" is not an array");
      } else {
        for (const Value& entry : children->GetArray()) {
          Node* child = build(entry, depth + 1);
          // A child that cannot be built fails its parent too, and so on up to the root: there is
          // no partly loaded tree.
          if (!child) {
            ok = false;
            break;
          }
          int z = 0;
          // The order belongs to the child's entry but is needed by the parent when adding. The
          // entry is known to be an object, since build has just accepted it.
          if (!integer(entry, "z", z)) {
            ok = false;
            break;
          }
          auto* list = dynamic_cast<ui::ListView*>(node);
          auto* item = dynamic_cast<Widget*>(child);
          // Widgets in a list view become list items, and as that call takes no order, z is set
          // afterwards. Other nodes in a list are added as ordinary children.
          if (list && item) {
            list->pushBackCustomItem(item);
            item->setLocalZOrder(z);
          } else {
            node->addChild(child, z);
          }
        }
      }
    }
  }
  if (!ok) {
    node->release();
    return nullptr;
  }
  // Ends the extra hold without freeing the node: the count goes from 2 back to 1, and that last
  // reference belongs to the autorelease pool. A caller that wants to keep the node must retain it
  // or add it to a parent.
  node->release();
  return node;
}

// Each document gets its own Reader, so log lines name the file they belong to. `error` is written
// only on failure.
Node* nodeFromDocument(const rapidjson::Document& doc, const std::string& name, int depth, std::string& error) {
  const Value* root = memberOf(doc, "node");
  if (!root || !root->IsObject()) {
    error = "no \"node\" object";
    return nullptr;
  }
  Reader reader{name, ""};
  Node* node = reader.build(*root, depth);
  if (!node) error = reader.error;
  return node;
}

// The document lives only during this call. Reader copies texts into strings, so none of them
// points into it afterwards.
Node* nodeFromText(const std::string& text, const std::string& name, int depth, std::string& error) {
  rapidjson::Document doc;
  if (!json::parseObject(text, doc)) {
    error = "not a JSON object";
    return nullptr;
  }
  return nodeFromDocument(doc, name, depth, error);
}

// The parsed file, or null with the problem logged.
std::shared_ptr<const rapidjson::Document> documentOf(const std::string& path, std::string& error) {
  bool missing = false;
  // The shared pointer keeps the parsed document alive while the caller reads from it. `missing`
  // separates a file that could not be read from one that is no JSON object.
  std::shared_ptr<const rapidjson::Document> doc = json::parsedFile(path, missing);
  if (!doc) {
    error = missing ? "missing" : "not a JSON object";
    if (missing) log("SceneFile: cannot read %s", path.c_str());
    else log("SceneFile: %s is malformed: %s", path.c_str(), error.c_str());
  }
  return doc;
}

Node* fileNode(const std::string& path, int depth, std::string& error) {
  // Tested before the file is opened, so a chain that is too long ends without another read.
  if (depth > SceneFile::kMaxDepth) {
    error = kTooDeep;
    return nullptr;
  }
  std::shared_ptr<const rapidjson::Document> doc = documentOf(path, error);
  // documentOf has already logged this problem.
  if (!doc) return nullptr;
  Node* node = nodeFromDocument(*doc, path, depth, error);
  // Too deep is told once, by the outermost file.
  if (!node && error != kTooDeep) log("SceneFile: %s is malformed: %s", path.c_str(), error.c_str());
  return node;
}

// A document without a timeline gives an empty one and not null. Null means that the timeline
// could not be created or that its data is malformed, which is logged here.
Timeline* timelineFromDocument(const rapidjson::Document& doc, const std::string& name) {
  Timeline* timeline = Timeline::create();
  if (!timeline) return nullptr;
  const Value* found = memberOf(doc, "timeline");
  if (!found) return timeline;
  Reader reader{name, ""};
  const Value& obj = *found;
  // fail returns false, so `test || fail(...)` both clears ok and records why. The && chains
  // further down then skip every later read, which matters because obj may not be an object.
  bool ok = obj.IsObject() || reader.fail("\"timeline\" is not an object");
  int duration = 0;
  float speed = 1.0f;
  ok = ok && reader.integer(obj, "duration", duration) && reader.number(obj, "speed", speed);
  if (ok && duration < 0) ok = reader.fail("\"duration\" is negative");
  if (ok && speed <= 0) ok = reader.fail("\"speed\" is not above 0");
  // Applied only after both values have passed their checks.
  if (ok) {
    timeline->setDuration(duration);
    timeline->setTimeSpeed(speed);
  }
  if (ok) {
    if (const Value* ranges = reader.member(obj, "ranges")) {
      if (!ranges->IsArray()) ok = reader.fail("\"ranges\" is not an array");
      // ok is tested before Size(), which must not be called on something that is not an array.
      for (unsigned i = 0; ok && i < ranges->Size(); ++i) {
        const Value& r = (*ranges)[i];
        std::string rangeName;
        // A range that gives only its name covers the whole timeline: with duration 60 it runs
        // from 0 to 60.
        int start = 0, end = duration;
        ok = (r.IsObject() || reader.fail("a range is not an object")) &&
             reader.text(r, "name", rangeName) && reader.integer(r, "start", start) &&
             reader.integer(r, "end", end);
        if (ok) timeline->addRange(rangeName, start, end);
      }
    }
  }
  if (ok) {
    if (const Value* events = reader.member(obj, "events")) {
      if (!events->IsArray()) ok = reader.fail("\"events\" is not an array");
      for (unsigned i = 0; ok && i < events->Size(); ++i) {
        const Value& e = (*events)[i];
        std::string eventName;
        // An event without a frame falls on frame 0.
        int frame = 0;
        ok = (e.IsObject() || reader.fail("an event is not an object")) &&
             reader.integer(e, "frame", frame) && reader.text(e, "name", eventName);
        if (ok) timeline->addEvent(frame, eventName);
      }
    }
  }
  if (!ok) {
    log("SceneFile: %s is malformed: %s", name.c_str(), reader.error.c_str());
    return nullptr;
  }
  return timeline;
}

}  // namespace

// Starts at depth 0. fileNode logs every other problem itself but stays silent about depth, so a
// long chain of files gives a single line here, with the outermost path.
Node* SceneFile::createNode(const std::string& path) {
  std::string error;
  Node* node = fileNode(path, 0, error);
  if (!node && error == kTooDeep) log("SceneFile: %s is malformed: %s", path.c_str(), kTooDeep);
  return node;
}

// Unlike createNode, logs every failure here, because nodeFromText only hands the message back.
// `name` is used for log lines and not to find a file.
Node* SceneFile::createNodeFromText(const std::string& text, const std::string& name) {
  std::string error;
  Node* node = nodeFromText(text, name, 0, error);
  if (!node) log("SceneFile: %s is malformed: %s", name.c_str(), error.c_str());
  return node;
}

Timeline* SceneFile::createTimeline(const std::string& path) {
  std::string error;
  std::shared_ptr<const rapidjson::Document> doc = documentOf(path, error);
  // No log line is needed for a null document, as documentOf has written it.
  return doc ? timelineFromDocument(*doc, path) : nullptr;
}

// Parses the text itself and so reports bad JSON itself; problems within the timeline are logged
// by timelineFromDocument.
Timeline* SceneFile::createTimelineFromText(const std::string& text, const std::string& name) {
  rapidjson::Document doc;
  if (!json::parseObject(text, doc)) {
    log("SceneFile: %s is malformed: not a JSON object", name.c_str());
    return nullptr;
  }
  return timelineFromDocument(doc, name);
}

}  // namespace engine
