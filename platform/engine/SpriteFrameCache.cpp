// Sprite-sheet reading: frame rectangles, offsets, rotation and source sizes.
#include "engine/SpriteFrameCache.h"

#include <cstdlib>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/PropertyList.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace engine {

namespace {

// Turns sprite-sheet property lists into SpriteFrame objects that are looked up by name. The
// public loaders settle which texture to use and pass the parsed list to addFrames, where
// readFrame decodes one entry at a time and addSpriteFrame stores the result. Two maps share the
// state: frames_ holds one reference per name, so a frame with two aliases is held three times,
// and sheets_ remembers which names came from which list. sheets_ is also what stops a second
// load, so its key must come from keyFor for both writing and lookup.
SpriteFrameCache* g_frameCache = nullptr;

// The numbers of a text such as "{{2,4},{30,40}}", in order.
std::vector<float> numbersIn(const std::string& text) {
  std::vector<float> out;
  const char* p = text.c_str();
  while (*p) {
    if ((*p >= '0' && *p <= '9') || *p == '-' || *p == '+' || *p == '.') {
      const char* end = nullptr;
      float v = static_cast<float>(PlistValue::parseNumber(p, &end));
      // A character that starts no number consumes nothing; stepping over it by hand keeps the
      // loop from standing still forever.
      if (end == p) {
        ++p;
        continue;
      }
      out.push_back(v);
      p = end;
    } else {
      ++p;
    }
  }
  return out;
}

bool rectFrom(const PlistValue& v, Rect& out) {
  std::vector<float> n = numbersIn(v.asString());
  if (n.size() != 4) return false;
  out = Rect(n[0], n[1], n[2], n[3]);
  return true;
}

bool pairFrom(const PlistValue& v, float& a, float& b) {
  std::vector<float> n = numbersIn(v.asString());
  if (n.size() != 2) return false;
  a = n[0];
  b = n[1];
  return true;
}

std::string folderOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// A dot starts an extension only when it comes after the last slash: "ui/a.plist" gives
// "ui/a.png", while "ui/v1.2/a" gives "ui/v1.2/a.png".
std::string withPng(const std::string& plist) {
  size_t dot = plist.find_last_of('.');
  size_t slash = plist.find_last_of('/');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return plist + ".png";
  return plist.substr(0, dot) + ".png";
}

// One frame entry of any of the usual layouts; false when it is unusable.
bool readFrame(const PlistValue& entry, Rect& rect, bool& rotated, Vec2& offset, Size& source) {
  rotated = false;
  offset = Vec2::ZERO;
  if (entry.has("textureRect")) {  // the layout with aliases
    if (!rectFrom(entry["textureRect"], rect)) return false;
    rotated = entry["textureRotated"].asBool();
    if (entry.has("spriteOffset") && !pairFrom(entry["spriteOffset"], offset.x, offset.y)) return false;
    // The rectangle's size is the default when the entry gives no source size; one that is present
    // but malformed rejects the entry.
    source = rect.size;
    if (entry.has("spriteSourceSize") &&
        !pairFrom(entry["spriteSourceSize"], source.width, source.height))
      return false;
  } else if (entry.has("frame")) {
    if (!rectFrom(entry["frame"], rect)) return false;
    rotated = entry["rotated"].asBool();
    if (entry.has("offset") && !pairFrom(entry["offset"], offset.x, offset.y)) return false;
    source = rect.size;
    if (entry.has("sourceSize") && !pairFrom(entry["sourceSize"], source.width, source.height))
      return false;
  } else if (entry.has("width") && entry.has("height")) {
    rect = Rect(entry["x"].asFloat(), entry["y"].asFloat(), entry["width"].asFloat(),
                entry["height"].asFloat());
    offset = Vec2(entry["offsetX"].asFloat(), entry["offsetY"].asFloat());
    source = Size(entry["originalWidth"].asFloat(), entry["originalHeight"].asFloat());
    // Either side at or below 0 falls back to the rectangle's size, so 0 by 50 for a 30 by 40
    // rectangle gives 30 by 40.
    if (source.width <= 0 || source.height <= 0) source = rect.size;
  } else {
    return false;
  }
  return rect.size.width >= 0 && rect.size.height >= 0;
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
  if (!g_frameCache) g_frameCache = new SpriteFrameCache();
  return g_frameCache;
}

void SpriteFrameCache::destroyInstance() {
  delete g_frameCache;
  g_frameCache = nullptr;
}

SpriteFrameCache::~SpriteFrameCache() { removeSpriteFrames(); }

// Names that resolve to the same full path share one entry. A list that cannot be resolved keeps
// the name as given.
std::string SpriteFrameCache::keyFor(const std::string& plist) const {
  std::string full = FileUtils::getInstance()->fullPathForFilename(plist);
  return full.empty() ? plist : full;
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
  return sheets_.count(keyFor(plist)) != 0;
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
  if (isSpriteFramesWithFileLoaded(plist)) return;
  PlistValue sheet = PropertyList::readFile(plist);
  if (!sheet.isDict()) return;
  std::string textureName = sheet["metadata"]["textureFileName"].asString();
  if (textureName.empty()) textureName = sheet["metadata"]["realTextureFileName"].asString();
  std::string texturePath;
  if (textureName.empty()) {
    texturePath = withPng(plist);
  } else {
    texturePath = folderOf(plist) + textureName;
    // The list's folder is tried first: "ui/a.plist" naming "a.png" means "ui/a.png", and the bare
    // "a.png" is used only when the first is absent and the second exists. When both are absent
    // the folder path stays, so that is the one named in the log.
    if (!FileUtils::getInstance()->isFileExist(texturePath) &&
        FileUtils::getInstance()->isFileExist(textureName))
      texturePath = textureName;
  }
  Texture2D* texture = TextureCache::getInstance()->addImage(texturePath);
  if (!texture) {
    log("SpriteFrameCache: sheet %s has no picture %s", plist.c_str(), texturePath.c_str());
    return;
  }
  addFrames(plist, sheet, texture);
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D* texture) {
  if (!texture) {
    log("SpriteFrameCache: no texture given for %s", plist.c_str());
    return;
  }
  if (isSpriteFramesWithFileLoaded(plist)) return;
  PlistValue sheet = PropertyList::readFile(plist);
  if (!sheet.isDict()) return;
  addFrames(plist, sheet, texture);
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist,
                                               const std::string& textureFile) {
  if (isSpriteFramesWithFileLoaded(plist)) return;
  Texture2D* texture = TextureCache::getInstance()->addImage(textureFile);
  if (!texture) {
    log("SpriteFrameCache: sheet %s has no picture %s", plist.c_str(), textureFile.c_str());
    return;
  }
  addSpriteFramesWithFile(plist, texture);
}

bool SpriteFrameCache::addFrames(const std::string& plist, const PlistValue& sheet,
                                 Texture2D* texture) {
  const PlistValue& frames = sheet["frames"];
  if (!frames.isDict()) {
    log("SpriteFrameCache: %s has no frames", plist.c_str());
    return false;
  }
  std::vector<std::string> names;
  int skipped = 0;
  for (const auto& [name, entry] : frames.asDict()) {
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size source;
    if (!entry.isDict() || !readFrame(entry, rect, rotated, offset, source)) {
      ++skipped;
      continue;
    }
    SpriteFrame* frame = SpriteFrame::createWithTexture(texture, rect, rotated, offset, source);
    if (!frame) continue;
    addSpriteFrame(frame, name);
    names.push_back(name);
    // Aliases point at the same frame object, and addSpriteFrame does not rename a frame that
    // already has a name, so getName keeps the entry's own.
    for (const PlistValue& alias : entry["aliases"].asArray()) {
      std::string aliasName = alias.asString();
      if (aliasName.empty()) continue;
      addSpriteFrame(frame, aliasName);
      names.push_back(aliasName);
    }
  }
  if (skipped > 0) log("SpriteFrameCache: %s: %d unreadable frames skipped", plist.c_str(), skipped);
  // Recorded even when every entry was skipped, so such a sheet counts as loaded and is not read
  // again until it is removed.
  sheets_[keyFor(plist)] = std::move(names);
  return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
  if (!frame) return;
  if (frame->getName().empty()) frame->setName(name);
  auto it = frames_.find(name);
  if (it != frames_.end()) {
    // The name already holds its one reference to this frame; another retain would have no
    // matching release.
    if (it->second == frame) return;
    frame->retain();
    it->second->release();
    it->second = frame;
    return;
  }
  frame->retain();
  frames_[name] = frame;
}

// The cache keeps its reference; a caller that needs the frame past its removal must retain it.
SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
  auto it = frames_.find(name);
  if (it == frames_.end()) {
    log("SpriteFrameCache: frame %s not found", name.c_str());
    return nullptr;
  }
  return it->second;
}

// The sheet's list keeps the name, so the sheet still counts as loaded.
void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
  auto it = frames_.find(name);
  if (it == frames_.end()) return;
  it->second->release();
  frames_.erase(it);
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
  auto it = sheets_.find(keyFor(plist));
  if (it == sheets_.end()) return;
  // Taken out first because erasing the sheet destroys its list. Names removed earlier are ignored
  // by removeSpriteFrameByName.
  std::vector<std::string> names = std::move(it->second);
  sheets_.erase(it);
  for (const std::string& name : names) removeSpriteFrameByName(name);
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
  // A frame under aliases is held once per name.
  std::map<SpriteFrame*, unsigned> holds;
  for (const auto& entry : frames_) ++holds[entry.second];
  // Counts are compared before anything is released. A frame under two names with a reference
  // count of 2 is unused, and with 3 someone else holds it; releasing while comparing would lower
  // the count to 1 after the first name and spoil the match with 2.
  std::set<SpriteFrame*> unused;
  for (const auto& [frame, count] : holds)
    if (frame->getReferenceCount() == count) unused.insert(frame);
  for (auto it = frames_.begin(); it != frames_.end();) {
    if (unused.count(it->second)) {
      it->second->release();
      it = frames_.erase(it);
    } else {
      ++it;
    }
  }
  // A sheet whose frames are all gone counts as not loaded any more.
  for (auto it = sheets_.begin(); it != sheets_.end();) {
    bool any = false;
    for (const std::string& name : it->second) any = any || frames_.count(name) != 0;
    it = any ? std::next(it) : sheets_.erase(it);
  }
}

void SpriteFrameCache::removeSpriteFrames() {
  // The map is moved to a local first, so a release that leads back to the cache finds it empty
  // instead of changing the map being walked.
  auto frames = std::move(frames_);
  frames_.clear();
  sheets_.clear();
  for (auto& entry : frames) entry.second->release();
}

}  // namespace engine
