// Fuzz target of the engine's readers of outside files: scene files (node
// trees and timelines), property lists, sprite sheets, particle lists,
// skeletons and PNG pictures. Any bytes, served as an asset on the search
// path, give an object or a logged refusal, never a crash or undefined
// behaviour. The first byte picks the reader; the rest is the file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "FuzzFolder.h"

#include "engine/AnimationCache.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ParticleSystemQuad.h"
#include "engine/PropertyList.h"
#include "engine/SceneFile.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SkeletonData.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/Timeline.h"

namespace {

namespace fs = std::filesystem;

std::string g_folder;


// Writes the asset under `name` in the fuzz folder and returns the name.
std::string serve(const std::string& name, const uint8_t* data, size_t size) {
  fuzzfolder::write(g_folder + name, data, size);
  return name;
}

// A few frames of 1/60 s straight to the object, without a running scene.
constexpr float kFrame = 1.0f / 60.0f;

void sceneNode(const uint8_t* data, size_t size) {
  engine::Node* node = engine::SceneFile::createNode(serve("fuzz_scene.csb", data, size));
  if (!node) return;
  node->getChildrenCount();
  node->getContentSize();
}

void sceneTimeline(const uint8_t* data, size_t size) {
  engine::Timeline* timeline = engine::SceneFile::createTimeline(serve("fuzz_timeline.csb", data, size));
  if (!timeline) return;
  timeline->setFrameEventCallFunc([](const std::string&, int) {});
  timeline->setLastFrameCallFunc([] {});
  timeline->gotoFrameAndPlay(0, true);
  for (int i = 0; i < 4; ++i) timeline->step(kFrame * 7);
  for (const auto& [name, range] : timeline->getRanges()) {
    timeline->play(name, false);
    timeline->step(kFrame);
  }
  timeline->gotoFrameAndPause(timeline->getDuration());
}

// Reads every value of the tree in every form callers ask for.
void walk(const engine::PlistValue& value, int depth) {
  value.asString();
  value.asInt();
  value.asDouble();
  value.asBool();
  if (depth > 200) return;
  for (const auto& item : value.asArray()) walk(item, depth + 1);
  for (const auto& [key, item] : value.asDict()) walk(item, depth + 1);
}

void propertyList(const uint8_t* data, size_t size) {
  engine::PlistValue value = engine::PropertyList::readFile(serve("fuzz_list.plist", data, size));
  walk(value, 0);
  engine::PropertyList::readDictionary("fuzz_list.plist");
}

void spriteSheet(const uint8_t* data, size_t size) {
  auto* cache = engine::SpriteFrameCache::getInstance();
  std::string plist = serve("fuzz_sheet.plist", data, size);
  cache->addSpriteFramesWithFile(plist);
  cache->isSpriteFramesWithFileLoaded(plist);
  cache->removeSpriteFramesFromFile(plist);
}

void particles(const uint8_t* data, size_t size) {
  engine::ParticleSystemQuad* system = engine::ParticleSystemQuad::create(serve("fuzz_particle.plist", data, size));
  if (!system) return;
  for (int i = 0; i < 4; ++i) system->update(kFrame);
  system->stopSystem();
  system->update(kFrame);
}

void skeleton(const uint8_t* data, size_t size) {
  engine::SkeletonData* loaded = engine::SkeletonData::createFromFile(serve("fuzz_skeleton.json", data, size),
                                                                      "fuzz_skeleton.atlas");
  if (!loaded) return;
  engine::SkeletonAnimation* animation = engine::SkeletonAnimation::createWithData(loaded, true);
  if (!animation) return;
  for (const std::string& skin : loaded->getSkins()) animation->setSkin(skin);
  bool loop = false;
  for (const auto& [name, duration] : loaded->getAnimations()) {
    animation->setAnimation(0, name, loop);
    animation->addAnimation(0, name, !loop, duration);
    loop = !loop;
    animation->update(kFrame * 13);
  }
  animation->update(1.0f);
}

void png(const uint8_t* data, size_t size) {
  engine::Image* image = new engine::Image();
  if (image->initWithImageData(data, size)) {
    if (image->getDataLen() != static_cast<size_t>(image->getWidth()) * image->getHeight() * 4) std::abort();
  }
  image->release();
}

using Reader = void (*)(const uint8_t*, size_t);
const Reader kReaders[] = {sceneNode, sceneTimeline, propertyList, spriteSheet, particles, skeleton, png};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::logcapture::setEcho(false);
  engine::Director::resetForTest(1767225600.0);
  g_folder = fuzzfolder::scratch("assets");
  auto* files = engine::FileUtils::getInstance();
  files->setWritablePath(g_folder);
  // The fuzz folder first; the media fixtures let a file name real pictures
  // and nested scene files.
  files->setSearchPaths({g_folder, fuzzfolder::repo("tests/assets/media"), fuzzfolder::repo("assets")});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  kReaders[data[0] % (sizeof kReaders / sizeof kReaders[0])](data + 1, size - 1);
  engine::AutoreleasePool::getInstance()->clear();
  engine::SpriteFrameCache::destroyInstance();
  engine::AnimationCache::destroyInstance();
  engine::TextureCache::destroyInstance();
  engine::logcapture::clear();
  return 0;
}
