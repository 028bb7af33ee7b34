// Reading the project's skeleton files (JSON).
#include "engine/SkeletonData.h"

#include <rapidjson/document.h>

#include <algorithm>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace engine {

namespace {
bool fail(const std::string& file, const char* what) {
  log("SkeletonData: %s: %s", file.c_str(), what);
  return false;
}
}  // namespace

SkeletonData* SkeletonData::createFromFile(const std::string& skeletonFile,
                                           const std::string& atlasFile, float scale) {
  std::string text = FileUtils::getInstance()->getStringFromFile(skeletonFile);
  if (text.empty()) {
    log("SkeletonData: cannot read %s", skeletonFile.c_str());
    return nullptr;
  }
  SkeletonData* data = createFromText(text, atlasFile, scale);
  if (data) data->file_ = skeletonFile;
  else log("SkeletonData: %s is not a skeleton", skeletonFile.c_str());
  return data;
}

SkeletonData* SkeletonData::createFromText(const std::string& text, const std::string& atlasFile,
                                           float scale) {
  rapidjson::Document doc;
  doc.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
  if (doc.HasParseError() || !doc.IsObject()) return nullptr;
  SkeletonData* data = new (std::nothrow) SkeletonData();
  if (!data) return nullptr;
  data->atlas_ = atlasFile;
  data->scale_ = scale;
  data->skins_.push_back("default");
  bool ok = true;
  const std::string where = "skeleton text";

  auto bounds = doc.FindMember("skeleton");
  if (ok && bounds != doc.MemberEnd()) {
    if (!bounds->value.IsObject()) {
      ok = fail(where, "\"skeleton\" is not an object");
    } else {
      for (const char* key : {"width", "height"}) {
        auto it = bounds->value.FindMember(key);
        if (it == bounds->value.MemberEnd()) continue;
        if (!it->value.IsNumber()) {
          ok = fail(where, "bounds are not numbers");
          break;
        }
        float v = static_cast<float>(it->value.GetDouble()) * scale;
        if (key[0] == 'w') data->size_.width = v;
        else data->size_.height = v;
      }
    }
  }
  auto skins = doc.FindMember("skins");
  if (ok && skins != doc.MemberEnd()) {
    if (!skins->value.IsArray()) {
      ok = fail(where, "\"skins\" is not an array");
    } else {
      for (const auto& skin : skins->value.GetArray()) {
        if (!skin.IsString()) {
          ok = fail(where, "a skin name is not text");
          break;
        }
        std::string name(skin.GetString(), skin.GetStringLength());
        if (!data->hasSkin(name)) data->skins_.push_back(name);
      }
    }
  }
  auto animations = doc.FindMember("animations");
  if (ok && animations != doc.MemberEnd()) {
    if (!animations->value.IsObject()) {
      ok = fail(where, "\"animations\" is not an object");
    } else {
      for (const auto& entry : animations->value.GetObject()) {
        if (!entry.value.IsObject()) {
          ok = fail(where, "an animation is not an object");
          break;
        }
        float duration = 0;
        auto d = entry.value.FindMember("duration");
        if (d != entry.value.MemberEnd()) {
          if (!d->value.IsNumber() || d->value.GetDouble() < 0) {
            ok = fail(where, "an animation duration is not a number of seconds");
            break;
          }
          duration = static_cast<float>(d->value.GetDouble());
        }
        data->animations_[std::string(entry.name.GetString(), entry.name.GetStringLength())] = duration;
      }
    }
  }
  if (!ok) {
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
