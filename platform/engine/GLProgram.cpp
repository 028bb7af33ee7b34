// The shader-program record.
#include "engine/GLProgram.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace engine {

// Makes shader records that hold source text and attribute bindings as plain data. Both factories
// allocate without throwing, run the matching init and return an autoreleased object; when init
// fails, the object is deleted and the caller gets null. Bindings sit in a small list of name and
// index pairs that is searched from the front.
GLProgram* GLProgram::createWithFilenames(const std::string& vertexFile, const std::string& fragmentFile) {
  GLProgram* made = new (std::nothrow) GLProgram();
  if (made && made->initWithFilenames(vertexFile, fragmentFile)) {
    made->autorelease();
    return made;
  }
  delete made;
  return nullptr;
}

GLProgram* GLProgram::createWithByteArrays(const std::string& vertexSource, const std::string& fragmentSource) {
  GLProgram* made = new (std::nothrow) GLProgram();
  if (made && made->initWithByteArrays(vertexSource, fragmentSource)) {
    made->autorelease();
    return made;
  }
  delete made;
  return nullptr;
}

// Nothing is compiled, so missing files cost only their text: the record
// is still made (with one log line) and a caller that binds attributes on
// it does not crash.
bool GLProgram::initWithFilenames(const std::string& vertexFile, const std::string& fragmentFile) {
  FileUtils* files = FileUtils::getInstance();
  vertexFile_ = vertexFile;
  fragmentFile_ = fragmentFile;
  vertexSource_ = files->getStringFromFile(vertexFile);
  fragmentSource_ = files->getStringFromFile(fragmentFile);
  if (vertexSource_.empty() || fragmentSource_.empty())
    log("engine: shader files missing (%s, %s)", vertexFile.c_str(), fragmentFile.c_str());
  return true;
}

bool GLProgram::initWithByteArrays(const std::string& vertexSource, const std::string& fragmentSource) {
  // Unlike loading from files, empty text is a failure here. The check comes before the
  // assignments, so a refused call leaves the record as it was.
  if (vertexSource.empty() || fragmentSource.empty()) return false;
  vertexSource_ = vertexSource;
  fragmentSource_ = fragmentSource;
  return true;
}

void GLProgram::bindAttribLocation(const std::string& name, int index) {
  // Rebinding overwrites the index in place, so names stay unique: a at 0, b at 1, then a at 2
  // leaves a=2, b=1.
  for (auto& a : attributes_) {
    if (a.first == name) {
      a.second = index;
      return;
    }
  }
  attributes_.emplace_back(name, index);
}

int GLProgram::getAttribLocation(const std::string& name) const {
  for (const auto& a : attributes_)
    if (a.first == name) return a.second;
  return -1;
}

bool GLProgram::link() {
  linked_ = true;
  return true;
}

}  // namespace engine
