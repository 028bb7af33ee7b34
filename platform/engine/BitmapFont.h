// A bitmap font from its text ".fnt" file: the line height, the glyph
// rectangles and advances, and the page picture they are cut from.
#pragma once

#include <map>
#include <string>

#include "engine/Types.h"

namespace engine {

class Texture2D;

class BitmapFont {
 public:
  struct Glyph {
    Rect rect;  // in the page picture, top-left origin
    float xOffset = 0;
    float yOffset = 0;  // from the line's top, downwards
    float xAdvance = 0;
  };

  // False when the file or its page picture cannot be read; the font is
  // then empty.
  bool load(const std::string& fntFile);

  float getLineHeight() const { return lineHeight_; }
  // Null for a character the font lacks.
  const Glyph* find(char32_t code) const;
  // Held by the texture cache.
  Texture2D* getPage() const { return page_; }

 private:
  float lineHeight_ = 0;
  std::map<char32_t, Glyph> glyphs_;
  Texture2D* page_ = nullptr;
};

}  // namespace engine
