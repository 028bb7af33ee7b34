// The fresh world every test starts from: its own writable folder, the test
// and sample asset folders on the search path, a seeded generator and empty
// log capture.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace candytest {

// Folder holding the test fixtures (tests/assets) and the sample pack (assets).
std::string testAssets();
std::string sampleAssets();

// Creates an empty temporary folder; removed again by the world's teardown.
std::string makeTempDir();

class WorldTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The writable folder of this test, ending with "/".
  const std::string& writable() const { return writable_; }
  // Writes a file into the writable folder.
  void writeFile(const std::string& name, const std::string& content) const;
  std::string readFile(const std::string& name) const;

 private:
  std::string writable_;
};

}  // namespace candytest
