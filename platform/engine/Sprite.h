// A picture node: a texture, or a rectangle of one (a sprite frame).
#pragma once

#include <string>

#include "engine/Node.h"

namespace engine {

class SpriteFrame;
class Texture2D;

class Sprite : public Node {
 public:
  // An empty sprite without a picture.
  static Sprite* create();
  // Null when the file is missing or not a picture.
  static Sprite* create(const std::string& filename);
  static Sprite* create(const std::string& filename, const Rect& rect);
  static Sprite* createWithTexture(Texture2D* texture);
  static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
  // Null when no frame has the name.
  static Sprite* createWithSpriteFrameName(const std::string& name);
  static Sprite* createWithSpriteFrame(SpriteFrame* frame);

  Sprite() = default;
  ~Sprite() override;

  bool init() override;
  virtual bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
  virtual bool initWithSpriteFrame(SpriteFrame* frame);
  // False when the file or the frame is missing.
  virtual bool initWithFile(const std::string& filename);
  virtual bool initWithSpriteFrameName(const std::string& name);

  // The whole picture; the content size follows it.
  virtual void setTexture(Texture2D* texture);
  // Keeps the current picture when the file cannot be loaded (logged).
  void setTexture(const std::string& filename);
  Texture2D* getTexture() const { return texture_; }

  virtual void setSpriteFrame(SpriteFrame* frame);
  // Keeps the current picture when no frame has the name.
  void setSpriteFrame(const std::string& name);
  // The frame shown (null when the sprite was made from a whole texture).
  SpriteFrame* getSpriteFrame() const { return frame_; }
  bool isFrameDisplayed(SpriteFrame* frame) const;
  // The frame name last set by name or the frame's cached name ("" otherwise).
  const std::string& getSpriteFrameName() const { return frameName_; }
  // The picture file of the texture ("" without one).
  std::string getTextureFile() const;

  void setTextureRect(const Rect& rect);
  void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
  const Rect& getTextureRect() const { return rect_; }
  bool isTextureRectRotated() const { return rectRotated_; }

  void setFlippedX(bool flipped) { flippedX_ = flipped; }
  void setFlippedY(bool flipped) { flippedY_ = flipped; }
  bool isFlippedX() const { return flippedX_; }
  bool isFlippedY() const { return flippedY_; }

  // Blending is recorded only (src, dst as GL enums).
  void setBlendFunc(unsigned src, unsigned dst) { blendSrc_ = src; blendDst_ = dst; }
  void setBlendFunc(const BlendFunc& blend) { setBlendFunc(blend.src, blend.dst); }
  BlendFunc getBlendFunc() const { return BlendFunc{blendSrc_, blendDst_}; }
  unsigned getBlendSrc() const { return blendSrc_; }
  unsigned getBlendDst() const { return blendDst_; }

 protected:
  Texture2D* texture_ = nullptr;
  SpriteFrame* frame_ = nullptr;
  std::string frameName_;
  Rect rect_;
  bool rectRotated_ = false;
  bool flippedX_ = false;
  bool flippedY_ = false;
  unsigned blendSrc_ = 1;       // GL_ONE
  unsigned blendDst_ = 0x0303;  // GL_ONE_MINUS_SRC_ALPHA
};

}  // namespace engine
