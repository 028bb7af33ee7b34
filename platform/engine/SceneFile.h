// Scene files: the user-interface node trees and timelines the screens are
// built from. They keep their ".csb" names but hold the project's JSON
// format (docs/assets.md lists every field).
#pragma once

#include <string>

namespace engine {

class Node;
class Timeline;

class SceneFile {
 public:
  // The node tree of a file (autoreleased); null for a missing or malformed
  // file (logged).
  static Node* createNode(const std::string& path);
  // The timeline of a file (autoreleased; length 0 when the file has none);
  // null for a missing or malformed file (logged).
  static Timeline* createTimeline(const std::string& path);

  // The same from text; `name` is used in log lines.
  static Node* createNodeFromText(const std::string& text, const std::string& name);
  static Timeline* createTimelineFromText(const std::string& text, const std::string& name);

  // Deeper trees (counting nested files) are refused as malformed.
  static constexpr int kMaxDepth = 64;
};

}  // namespace engine
