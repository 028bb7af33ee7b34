// Looking up a member of a parsed JSON value without touching absent ones.
#pragma once

#include <rapidjson/document.h>

namespace engine::json {

// The member's value, or null when the value is no object or lacks the key
// (through HasMember, so that no member iterators are compared here).
inline const rapidjson::Value* memberOf(const rapidjson::Value& obj, const char* key) {
  return obj.IsObject() && obj.HasMember(key) ? &obj[key] : nullptr;
}

}  // namespace engine::json
