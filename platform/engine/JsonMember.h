// Looking up a member of a parsed JSON value without touching absent ones.
#pragma once

#include <rapidjson/document.h>

namespace engine::json {

// The member's value, or null when the value is no object or lacks the key;
// one search of the members (scene files are read member by member at
// every play).
inline const rapidjson::Value* memberOf(const rapidjson::Value& obj, const char* key) {
  if (!obj.IsObject()) return nullptr;
  const auto found = obj.FindMember(key);
  return found == obj.MemberEnd() ? nullptr : &found->value;
}

}  // namespace engine::json
