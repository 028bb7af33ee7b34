// Fixture helpers of the media suites.
#include "MediaFixture.h"

#include "engine/FileUtils.h"

namespace candytest {

std::vector<unsigned char> MediaTest::fixtureBytes(const std::string& name) {
  return engine::FileUtils::getInstance()->getDataFromFile(name);
}

}  // namespace candytest
