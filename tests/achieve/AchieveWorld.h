// The fresh world of the achievement and photo tests, with helpers to put a
// fixture pack or a written asset in front of the search paths.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "support/World.h"

namespace candytest {

class AchieveWorld : public WorldTest {
 protected:
  // A folder of tests/assets/achieve searched before everything else.
  void usePack(const std::string& name) {
    auto* files = engine::FileUtils::getInstance();
    files->addSearchPath(testAssets() + "/achieve/" + name, true);
    files->purgeCachedEntries();
  }

  // Writes an asset into a pack folder of this test's own, searched first.
  void writeAsset(const std::string& path, const std::string& text) {
    std::string root = writable() + "pack/";
    std::filesystem::create_directories(std::filesystem::path(root + path).parent_path());
    std::ofstream(root + path, std::ios::binary) << text;
    auto* files = engine::FileUtils::getInstance();
    files->addSearchPath(root, true);
    files->purgeCachedEntries();
  }

  static int countLog(const std::string& text) {
    int n = 0;
    for (const std::string& line : engine::logcapture::lines()) {
      if (line.find(text) != std::string::npos) ++n;
    }
    return n;
  }
  static int photoErrors() { return countLog("[photo_collect_error]"); }
};

}  // namespace candytest
