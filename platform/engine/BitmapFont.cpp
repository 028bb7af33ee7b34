// Reading the text form of bitmap font files.
#include "engine/BitmapFont.h"

#include <cstdlib>
#include <sstream>

#include "engine/FileUtils.h"
#include "engine/TextureCache.h"

namespace engine {
namespace {

// The value of `key=` on a line of "key=value" words ("" when absent);
// quoted values lose their quotes.
std::string field(const std::string& line, const std::string& key) {
  const std::string wanted = " " + key + "=";
  size_t at = (" " + line).find(wanted);
  if (at == std::string::npos) return "";
  at += wanted.size() - 1;  // the leading space added above
  if (at < line.size() && line[at] == '"') {
    size_t end = line.find('"', at + 1);
    return line.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
  }
  size_t end = line.find_first_of(" \t\r", at);
  return line.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

float number(const std::string& line, const std::string& key) {
  return static_cast<float>(std::atof(field(line, key).c_str()));
}

}  // namespace

bool BitmapFont::load(const std::string& fntFile) {
  glyphs_.clear();
  page_ = nullptr;
  lineHeight_ = 0;
  const std::string text = FileUtils::getInstance()->getStringFromFile(fntFile);
  if (text.empty()) return false;
  const size_t slash = fntFile.find_last_of('/');
  const std::string folder = slash == std::string::npos ? "" : fntFile.substr(0, slash + 1);
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.rfind("common ", 0) == 0) {
      lineHeight_ = number(line, "lineHeight");
    } else if (line.rfind("page ", 0) == 0 && page_ == nullptr) {
      const std::string file = field(line, "file");
      // A page names a picture beside the font, never a path of its own.
      if (!file.empty() && file.find("..") == std::string::npos && !FileUtils::isAbsolutePath(file))
        page_ = TextureCache::getInstance()->addImage(folder + file);
    } else if (line.rfind("char ", 0) == 0) {
      Glyph g;
      g.rect = Rect(number(line, "x"), number(line, "y"), number(line, "width"), number(line, "height"));
      g.xOffset = number(line, "xoffset");
      g.yOffset = number(line, "yoffset");
      g.xAdvance = number(line, "xadvance");
      const long id = std::atol(field(line, "id").c_str());
      if (id >= 0 && id <= 0x10FFFF) glyphs_[static_cast<char32_t>(id)] = g;
    }
  }
  if (page_ == nullptr) {
    glyphs_.clear();
    return false;
  }
  return true;
}

const BitmapFont::Glyph* BitmapFont::find(char32_t code) const {
  auto it = glyphs_.find(code);
  return it == glyphs_.end() ? nullptr : &it->second;
}

}  // namespace engine
