// Sized sprites and menu items, particle scaling and the gray shader.
#include <gtest/gtest.h>

#include "UiWorld.h"
#include "base/PUI.h"

namespace {

using namespace engine;
using candytest::UiWorld;

class PUISprite : public UiWorld {
 protected:
  void SetUp() override {
    UiWorld::SetUp();
    // The gray shader's fixed paths are served from the fixture folder.
    searchUiFixturesFirst();
  }
};

TEST_F(PUISprite, ByRectFillsTheRectangle) {
  Sprite* s = PUI::of_create_sprite_by_rect(layer, Rect(10, 20, 80, 10), "ui/picture_40x20.png", 5);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->getPosition(), Vec2(50, 25));
  EXPECT_FLOAT_EQ(s->getScaleX(), 2.0f);
  EXPECT_FLOAT_EQ(s->getScaleY(), 0.5f);
  EXPECT_EQ(s->getLocalZOrder(), 5);
  EXPECT_EQ(PUI::of_create_sprite_by_rect(layer, Rect(0, 0, 1, 1), "ui/none.png", 0), nullptr);
  EXPECT_EQ(layer->getChildrenCount(), 1u);
}

// A rectangle side is filled whatever its length (0 gives a flat sprite, a
// negative one a mirrored sprite); only a picture without a size keeps 1.
TEST_F(PUISprite, RectangleSidesOfAnyLengthAreFilled) {
  SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/sheet.plist");
  struct Case {
    Rect rect;
    float scaleX, scaleY;  // for the 40 x 20 picture and the 32 x 16 frame alike
  };
  const Case cases[] = {
      {Rect(0, 0, 80, 10), 2.0f, 0.5f},
      {Rect(0, 0, 0, 20), 0.0f, 1.0f},
      {Rect(0, 0, 40, 0), 1.0f, 0.0f},
      {Rect(0, 0, -40, 40), -1.0f, 2.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rect.size.width);
    Sprite* file = PUI::of_create_sprite_by_rect(layer, c.rect, "ui/picture_40x20.png", 0);
    ASSERT_NE(file, nullptr);
    EXPECT_FLOAT_EQ(file->getScaleX(), c.scaleX);
    EXPECT_FLOAT_EQ(file->getScaleY(), c.scaleY);
    Rect half(c.rect.origin, Size(c.rect.size.width * 32 / 40, c.rect.size.height * 16 / 20));
    Sprite* frame = PUI::of_create_sprite_by_rect_frame(layer, half, "candy_red.png", 0);
    ASSERT_NE(frame, nullptr);
    EXPECT_FLOAT_EQ(frame->getScaleX(), c.scaleX);
    EXPECT_FLOAT_EQ(frame->getScaleY(), c.scaleY);
  }
  SpriteFrameCache::getInstance()->removeSpriteFramesFromFile("ui/sheet.plist");
}

TEST_F(PUISprite, FromSpriteFrames) {
  SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/sheet.plist");
  Sprite* s = PUI::of_create_sprite_by_rect_frame(layer, Rect(0, 0, 64, 64), "candy_red.png", 1);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->getPosition(), Vec2(32, 32));
  EXPECT_FLOAT_EQ(s->getScaleX(), 2.0f);
  EXPECT_FLOAT_EQ(s->getScaleY(), 4.0f);

  Sprite* p = PUI::of_create_sprite_by_position_frame(layer, 5, 6, 16, 0, "candy_blue.png", 2);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->getPosition(), Vec2(5, 6));
  EXPECT_FLOAT_EQ(p->getScaleX(), 0.5f);
  EXPECT_FLOAT_EQ(p->getScaleY(), 1.0f);  // a height not above 0 keeps 1

  Sprite* plain = PUI::of_create_sprite_by_position_frame(layer, 1, 2, "candy_blue.png", 0);
  ASSERT_NE(plain, nullptr);
  EXPECT_FLOAT_EQ(plain->getScaleX(), 1.0f);

  EXPECT_EQ(PUI::of_create_sprite_by_position_frame(layer, 0, 0, "no_such_frame.png", 0), nullptr);
  EXPECT_EQ(PUI::of_create_sprite_by_rect_frame(layer, Rect(0, 0, 1, 1), "no_such_frame.png", 0), nullptr);
  EXPECT_EQ(layer->getChildrenCount(), 3u);
  SpriteFrameCache::getInstance()->removeSpriteFramesFromFile("ui/sheet.plist");
}

TEST_F(PUISprite, EmptyContentKeepsScaleOne) {
  SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/sheet.plist");
  Sprite* s = PUI::of_create_sprite_by_rect_frame(layer, Rect(0, 0, 50, 50), "empty.png", 0);
  ASSERT_NE(s, nullptr);
  EXPECT_FLOAT_EQ(s->getScaleX(), 1.0f);
  EXPECT_FLOAT_EQ(s->getScaleY(), 1.0f);
  SpriteFrameCache::getInstance()->removeSpriteFramesFromFile("ui/sheet.plist");
}

TEST_F(PUISprite, ByPositionFromAFile) {
  Sprite* s = PUI::of_create_sprite_by_position(layer, 7, 8, 20, 40, "ui/picture_40x20.png", 3);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->getPosition(), Vec2(7, 8));
  EXPECT_FLOAT_EQ(s->getScaleX(), 0.5f);
  EXPECT_FLOAT_EQ(s->getScaleY(), 2.0f);
  Sprite* plain = PUI::of_create_sprite_by_position(layer, 1, 1, "ui/picture_40x20.png", 0);
  ASSERT_NE(plain, nullptr);
  EXPECT_FLOAT_EQ(plain->getScaleY(), 1.0f);
  EXPECT_EQ(PUI::of_create_sprite_by_position(layer, 1, 1, "ui/none.png", 0), nullptr);
  EXPECT_EQ(PUI::of_create_sprite_by_position(nullptr, 1, 1, "ui/picture_40x20.png", 0), nullptr);
  EXPECT_EQ(layer->getChildrenCount(), 2u);
}

TEST_F(PUISprite, SetTextureOnlyFromAnExistingFile) {
  SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/sheet.plist");
  Sprite* s = Sprite::createWithSpriteFrameName("candy_red.png");
  ASSERT_NE(s, nullptr);
  Texture2D* before = s->getTexture();
  EXPECT_EQ(PUI::of_sprite_set_texture(s, ""), s);
  EXPECT_EQ(PUI::of_sprite_set_texture(s, "ui/none.png"), s);
  EXPECT_EQ(s->getTexture(), before);
  EXPECT_EQ(PUI::of_sprite_set_texture(s, "ui/picture_40x20.png"), s);
  ASSERT_NE(s->getTexture(), nullptr);
  EXPECT_EQ(s->getTexture()->getPixelsWide(), 40);
  EXPECT_EQ(PUI::of_sprite_set_texture(nullptr, "ui/picture_40x20.png"), nullptr);
  SpriteFrameCache::getInstance()->removeSpriteFramesFromFile("ui/sheet.plist");
}

TEST_F(PUISprite, MenuItemsArePlacedAndScaled) {
  Menu* menu = Menu::create();
  layer->addChild(menu);
  MenuItemImage* item = MenuItemImage::create("ui/picture_40x20.png", "ui/picture_40x20.png");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(PUI::of_set_menuitemimage(menu, 3, 4, 80, 0, 2, item), item);
  EXPECT_EQ(item->getPosition(), Vec2(3, 4));
  EXPECT_FLOAT_EQ(item->getScaleX(), 2.0f);
  EXPECT_FLOAT_EQ(item->getScaleY(), 1.0f);
  EXPECT_EQ(item->getParent(), menu);
  EXPECT_EQ(PUI::of_set_menuitemimage(menu, 0, 0, 0, static_cast<MenuItemImage*>(nullptr)), nullptr);
  EXPECT_EQ(PUI::of_set_menuitemimage(menu, 0, 0, 0, static_cast<MenuItemSprite*>(nullptr)), nullptr);
  EXPECT_EQ(menu->getChildrenCount(), 1u);
}

TEST_F(PUISprite, ScaleParticleScalesEveryMeasure) {
  ParticleSystemQuad* p = ParticleSystemQuad::create("ui/particle_test.plist");
  ASSERT_NE(p, nullptr);
  float endSize = p->getEndSize();  // the "same as start" marker
  PUI::of_scale_particle(p, 3.0f);
  EXPECT_FLOAT_EQ(p->getStartSize(), 60);
  EXPECT_FLOAT_EQ(p->getStartSizeVar(), 15);
  EXPECT_FLOAT_EQ(p->getEndSize(), endSize * 3);
  EXPECT_FLOAT_EQ(p->getEndSizeVar(), 3);
  EXPECT_FLOAT_EQ(p->getSpeed(), 300);
  EXPECT_FLOAT_EQ(p->getSpeedVar(), 30);
  EXPECT_EQ(p->getGravity(), Vec2(6, -150));
  EXPECT_EQ(p->getPosition(), Vec2(9, 12));
  EXPECT_EQ(p->getPosVar(), Vec2(18, 24));
  PUI::of_scale_particle(nullptr, 2.0f);
}

TEST_F(PUISprite, GrayShaderFromTheGrayFiles) {
  Node* node = Node::create();
  PUI::of_node_set_gray(node);
  GLProgram* program = node->getGLProgram();
  ASSERT_NE(program, nullptr);
  EXPECT_TRUE(program->isLinked());
  EXPECT_EQ(program->getAttribLocation("a_position"), 0);
  EXPECT_EQ(program->getAttribLocation("a_color"), 1);
  EXPECT_EQ(program->getAttribLocation("a_texCoord"), 2);
  EXPECT_NE(program->getVertexFile().find("gray.vsh"), std::string::npos);
  PUI::of_node_set_gray(nullptr);
}

}  // namespace
