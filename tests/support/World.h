// The fresh world every test starts from: a new director and clock at a
// fixed epoch with a headless 720x1280 view, its own writable folder, the
// test and sample asset folders on the search path, a seeded generator and
// empty log and audio records.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace engine {
class Scene;
}

namespace candytest {

// Folder holding the test fixtures (tests/assets) and the sample pack (assets).
std::string testAssets();
std::string sampleAssets();

// Creates an empty temporary folder; removed again by the world's teardown.
std::string makeTempDir();

// The clock reading at the start of every test: 2026-01-01 00:00:00 UTC.
inline constexpr double kEpoch = 1767225600.0;
// The design resolution (and frame size) of the test view.
inline constexpr float kDesignWidth = 720.0f;
inline constexpr float kDesignHeight = 1280.0f;

// Puts the engine back to a fresh state: director, clock, view, audio,
// GL attributes, device language, media caches and the autorelease pool. The fixture calls it; other
// fixtures may too.
void resetEngine();

class WorldTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The writable folder of this test, ending with "/".
  const std::string& writable() const { return writable_; }
  // Writes a file into the writable folder.
  void writeFile(const std::string& name, const std::string& content) const;
  std::string readFile(const std::string& name) const;
  // A fresh empty scene, running at once (the first scene enters without
  // waiting for a frame).
  engine::Scene* runEmptyScene();

 private:
  std::string writable_;
};

}  // namespace candytest
