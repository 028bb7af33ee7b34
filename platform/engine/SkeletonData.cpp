// Reading the project's skeleton files (JSON).
#include "engine/SkeletonData.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cmath>

#include "engine/FileUtils.h"
#include "engine/JsonFile.h"
#include "engine/JsonMember.h"
#include "engine/Log.h"

namespace engine {

namespace {
using json::memberOf;

// Turns a parsed skeleton document into a reference-counted SkeletonData. Both public creators end
// in createFromDocument, which reads the bounds, skins and animations in that order and gives up
// at the first malformed field, so a caller gets a complete object or null. Lookups afterwards
// only read the lists filled there.
bool fail(const std::string& file, const char* what) {
  log("SkeletonData: %s: %s", file.c_str(), what);
  return false;
}
}  // namespace

SkeletonData* SkeletonData::createFromFile(const std::string& skeletonFile,
                                           const std::string& atlasFile, float scale) {
  // Tells an unreadable file apart from one whose content is refused; each case has its own log
  // line.
  bool missing = false;
  std::shared_ptr<const rapidjson::Document> doc = json::parsedFile(skeletonFile, missing);
  if (missing) {
    log("SkeletonData: cannot read %s", skeletonFile.c_str());
    return nullptr;
  }
  SkeletonData* data = doc ? createFromDocument(*doc, atlasFile, scale) : nullptr;
  // Only this path records a file name; data made by createFromText keeps an empty one.
  if (data) data->file_ = skeletonFile;
  else log("SkeletonData: %s is not a skeleton", skeletonFile.c_str());
  return data;
}

SkeletonData* SkeletonData::createFromText(const std::string& text, const std::string& atlasFile,
                                           float scale) {
  rapidjson::Document doc;
  if (!json::parseObject(text, doc)) return nullptr;
  return createFromDocument(doc, atlasFile, scale);
}

// The three sections are optional: an absent one leaves its defaults, while one of the wrong type
// rejects the whole document.
SkeletonData* SkeletonData::createFromDocument(const rapidjson::Document& doc, const std::string& atlasFile,
                                               float scale) {
  SkeletonData* data = new (std::nothrow) SkeletonData();
  if (!data) return nullptr;
  data->atlas_ = atlasFile;
  data->scale_ = scale;
  // Added before the file's own skins, so "default" always exists and a file that lists it too
  // gets no second entry.
  data->skins_.push_back("default");
  bool ok = true;
  const std::string where = "skeleton text";

  const rapidjson::Value* bounds = memberOf(doc, "skeleton");
  if (ok && bounds) {
    if (!bounds->IsObject()) {
      ok = fail(where, "\"skeleton\" is not an object");
    } else {
      for (const char* key : {"width", "height"}) {
        const rapidjson::Value* it = memberOf(*bounds, key);
        if (!it) continue;
        if (!it->IsNumber()) {
          ok = fail(where, "bounds are not numbers");
          break;
        }
        // Scale affects the bounds only, not the durations: a width of 200 at scale 0.5 is stored
        // as 100.
        float v = static_cast<float>(it->GetDouble()) * scale;
        if (key[0] == 'w') data->size_.width = v;
        else data->size_.height = v;
      }
    }
  }
  const rapidjson::Value* skins = memberOf(doc, "skins");
  if (ok && skins) {
    if (!skins->IsArray()) {
      ok = fail(where, "\"skins\" is not an array");
    } else {
      for (const auto& skin : skins->GetArray()) {
        if (!skin.IsString()) {
          ok = fail(where, "a skin name is not text");
          break;
        }
        std::string name(skin.GetString(), skin.GetStringLength());
        if (!data->hasSkin(name)) data->skins_.push_back(name);
      }
    }
  }
  const rapidjson::Value* animations = memberOf(doc, "animations");
  if (ok && animations) {
    if (!animations->IsObject()) {
      ok = fail(where, "\"animations\" is not an object");
    } else {
      for (const auto& entry : animations->GetObject()) {
        if (!entry.value.IsObject()) {
          ok = fail(where, "an animation is not an object");
          break;
        }
        // An animation without a duration is still registered, with length 0.
        float duration = 0;
        const rapidjson::Value* d = memberOf(entry.value, "duration");
        if (d) {
          // Negative values are refused, which also keeps -1 free as getDuration's answer for an
          // unknown name.
          if (!d->IsNumber() || d->GetDouble() < 0 || !std::isfinite(d->GetDouble())) {
            ok = fail(where, "an animation duration is not a number of seconds");
            break;
          }
          duration = static_cast<float>(d->GetDouble());
        }
        // If a name occurs twice, the later duration replaces the earlier one.
        data->animations_[std::string(entry.name.GetString(), entry.name.GetStringLength())] = duration;
      }
    }
  }
  if (!ok) {
    // Nothing else holds the object yet, so it is deleted directly rather than released.
    delete data;
    return nullptr;
  }
  return data;
}

bool SkeletonData::hasSkin(const std::string& name) const {
  return std::find(skins_.begin(), skins_.end(), name) != skins_.end();
}

float SkeletonData::getDuration(const std::string& animation) const {
  auto it = animations_.find(animation);
  return it == animations_.end() ? -1.0f : it->second;
}

}  // namespace engine
