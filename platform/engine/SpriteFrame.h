// One picture inside a texture: its rectangle, rotation in the sheet, offset
// and the size it had before trimming.
#pragma once

#include <string>

#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {

class Texture2D;

class SpriteFrame : public Ref {
 public:
  // The whole picture of an image file when rect is empty; null when missing.
  static SpriteFrame* create(const std::string& filename, const Rect& rect);
  static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
  static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                        const Vec2& offset, const Size& originalSize);
  ~SpriteFrame() override;

  Texture2D* getTexture() const { return texture_; }
  void setTexture(Texture2D* texture);
  // Rectangle in the texture, in pixels, as the sheet lists it (unrotated).
  const Rect& getRect() const { return rect_; }
  void setRect(const Rect& rect) { rect_ = rect; }
  bool isRotated() const { return rotated_; }
  void setRotated(bool rotated) { rotated_ = rotated; }
  const Vec2& getOffset() const { return offset_; }
  void setOffset(const Vec2& offset) { offset_ = offset; }
  // The untrimmed size; this is the size a sprite of the frame takes.
  const Size& getOriginalSize() const { return originalSize_; }
  void setOriginalSize(const Size& size) { originalSize_ = size; }

  // The name it was first cached under ("" for a frame made by hand).
  const std::string& getName() const { return name_; }
  void setName(const std::string& name) { name_ = name; }

  SpriteFrame* clone() const;

 protected:
  SpriteFrame() = default;

 private:
  Texture2D* texture_ = nullptr;
  Rect rect_;
  bool rotated_ = false;
  Vec2 offset_;
  Size originalSize_;
  std::string name_;
};

}  // namespace engine
