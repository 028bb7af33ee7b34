// The render texture's pixels: pictures where their nodes put them, in draw
// order, with opacity, colour, clipping, text, progress and nine-part
// pictures as the node tree composes them, and the PNG it writes.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/ClippingNode.h"
#include "engine/DrawNode.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextBMFont.h"
#include "support/World.h"

namespace rendertest {
namespace {

using engine::Color4B;
using engine::Color4F;
using engine::Node;
using engine::RenderTexture;
using engine::Sprite;
using engine::Vec2;

constexpr Color4B kClear(20, 20, 20, 255);
constexpr Color4B kRed(255, 0, 0, 255);
constexpr Color4B kGreen(0, 255, 0, 255);
constexpr Color4B kBlue(0, 0, 255, 255);
constexpr Color4B kYellow(255, 255, 0, 255);
constexpr Color4B kWhite(255, 255, 255, 255);
constexpr Color4B kBlack(0, 0, 0, 255);

std::string show(const Color4B& c) {
  char text[40];
  std::snprintf(text, sizeof text, "(%d,%d,%d,%d)", c.r, c.g, c.b, c.a);
  return text;
}

// Each channel within `tolerance` (filtering and rounding).
::testing::AssertionResult near(const Color4B& seen, const Color4B& wanted, int tolerance = 3) {
  auto off = [tolerance](int a, int b) { return a - b > tolerance || b - a > tolerance; };
  if (off(seen.r, wanted.r) || off(seen.g, wanted.g) || off(seen.b, wanted.b) || off(seen.a, wanted.a))
    return ::testing::AssertionFailure() << "saw " << show(seen) << ", wanted " << show(wanted);
  return ::testing::AssertionSuccess();
}

class Pixels : public candytest::WorldTest {
 protected:
  // A canvas cleared to dark grey with the node drawn into it.
  RenderTexture* paint(Node* node, int width = 64, int height = 64, Color4B clear = kClear) {
    RenderTexture* canvas = RenderTexture::create(width, height);
    EXPECT_NE(canvas, nullptr);
    canvas->beginWithClear(clear.r / 255.0f, clear.g / 255.0f, clear.b / 255.0f, clear.a / 255.0f);
    canvas->draw(node);
    canvas->end();
    return canvas;
  }
  // The 8 x 8 test picture: red top left, green top right, blue bottom
  // left, yellow bottom right.
  static Sprite* quad(float x, float y) {
    Sprite* sprite = Sprite::create("render/quad.png");
    EXPECT_NE(sprite, nullptr);
    sprite->setPosition(x, y);
    return sprite;
  }
  static Node* root() { return Node::create(); }
  static engine::DrawNode* block(float x0, float y0, float x1, float y1, const Color4F& color) {
    auto* shape = engine::DrawNode::create();
    shape->drawSolidRect(Vec2(x0, y0), Vec2(x1, y1), color);
    return shape;
  }
};

struct Seen {
  int x, y;
  Color4B color;
};

// ---- sprites ----------------------------------------------------------------

TEST_F(Pixels, SpriteShowsItsPictureWhereItsAnchorAndPositionPutIt) {
  // Centred on (20, 30): the picture covers x 16..24, y 26..34.
  RenderTexture* canvas = paint(quad(20, 30));
  for (const Seen& s : {Seen{17, 32, kRed}, Seen{22, 32, kGreen}, Seen{17, 27, kBlue}, Seen{22, 27, kYellow},
                        Seen{15, 30, kClear}, Seen{24, 30, kClear}, Seen{20, 34, kClear}, Seen{20, 25, kClear},
                        Seen{50, 50, kClear}})
    EXPECT_TRUE(near(canvas->readPixel(s.x, s.y), s.color)) << "at " << s.x << "," << s.y;
}

TEST_F(Pixels, TransformsOfTheNodeTreeCompose) {
  struct Case {
    const char* what;
    std::function<Node*()> build;
    std::vector<Seen> seen;
  };
  const std::vector<Case> cases = {
      {"flipped across", [] { auto* s = quad(20, 30); s->setFlippedX(true); return s; },
       {{17, 32, kGreen}, {22, 32, kRed}, {17, 27, kYellow}}},
      {"flipped upside down", [] { auto* s = quad(20, 30); s->setFlippedY(true); return s; },
       {{17, 32, kBlue}, {22, 32, kYellow}, {17, 27, kRed}}},
      // A quarter turn clockwise takes the top left to the top right.
      {"turned clockwise", [] { auto* s = quad(20, 30); s->setRotation(90); return s; },
       {{22, 32, kRed}, {22, 27, kGreen}, {17, 32, kBlue}, {17, 27, kYellow}}},
      {"scaled twice from the lower-left anchor",
       [] { auto* s = quad(10, 10); s->setAnchorPoint(Vec2(0, 0)); s->setScale(2); return s; },
       {{12, 24, kRed}, {24, 12, kYellow}, {25, 25, kGreen}, {27, 12, kClear}, {12, 27, kClear}}},
      {"mirrored by a negative scale", [] { auto* s = quad(20, 30); s->setScaleX(-1); return s; },
       {{17, 32, kGreen}, {22, 27, kBlue}}},
      // The parent's transform carries its child: moved, turned half round.
      {"inside a moved and turned parent",
       [] {
         Node* parent = root();
         parent->setPosition(30, 30);
         parent->setRotation(180);
         parent->addChild(quad(0, 0));
         return parent;
       },
       {{27, 32, kYellow}, {32, 32, kBlue}, {27, 27, kGreen}, {32, 27, kRed}}},
  };
  for (const Case& c : cases) {
    RenderTexture* canvas = paint(c.build());
    for (const Seen& s : c.seen)
      EXPECT_TRUE(near(canvas->readPixel(s.x, s.y), s.color)) << c.what << " at " << s.x << "," << s.y;
  }
}

TEST_F(Pixels, SheetFramesShowTheirRectangleRotatedBackAndTrimmedInPlace) {
  engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("render/sheet.plist");
  for (const char* name : {"plain.png", "turned.png"}) {
    Sprite* sprite = Sprite::createWithSpriteFrameName(name);
    ASSERT_NE(sprite, nullptr) << name;
    sprite->setPosition(20, 30);
    RenderTexture* canvas = paint(sprite);
    for (const Seen& s : {Seen{17, 32, kRed}, Seen{22, 32, kGreen}, Seen{17, 27, kBlue}, Seen{22, 27, kYellow}})
      EXPECT_TRUE(near(canvas->readPixel(s.x, s.y), s.color)) << name << " at " << s.x << "," << s.y;
  }
  // 8 x 8 of a 32 x 32 picture, 6 right of and 4 below the middle: a sprite
  // at its lower-left corner (0, 0) shows it over x 18..26, y 8..16.
  Sprite* trimmed = Sprite::createWithSpriteFrameName("trimmed.png");
  ASSERT_NE(trimmed, nullptr);
  trimmed->setAnchorPoint(Vec2(0, 0));
  EXPECT_EQ(trimmed->getContentSize(), engine::Size(32, 32));
  RenderTexture* canvas = paint(trimmed);
  for (const Seen& s : {Seen{19, 15, kRed}, Seen{25, 9, kYellow}, Seen{16, 12, kClear}, Seen{22, 17, kClear},
                        Seen{5, 5, kClear}})
    EXPECT_TRUE(near(canvas->readPixel(s.x, s.y), s.color)) << "trimmed at " << s.x << "," << s.y;
}

// ---- order, opacity, colour, visibility ---------------------------------------

TEST_F(Pixels, ZOrderDecidesWhatIsOnTopAndNegativeZGoesUnderTheParent) {
  Node* top = root();
  top->addChild(block(0, 0, 20, 20, Color4F::RED), 1);
  top->addChild(block(10, 10, 30, 30, Color4F::BLUE), 0);  // added later, drawn first
  // The parent's own shape sits over its negative-z child, under the rest.
  auto* parent = block(40, 40, 60, 60, Color4F::GREEN);
  parent->addChild(block(50, 50, 64, 64, Color4F::RED), -1);
  parent->addChild(block(35, 35, 45, 45, Color4F::BLUE), 0);
  top->addChild(parent);
  RenderTexture* canvas = paint(top);
  EXPECT_TRUE(near(canvas->readPixel(15, 15), kRed));
  EXPECT_TRUE(near(canvas->readPixel(25, 25), kBlue));
  EXPECT_TRUE(near(canvas->readPixel(55, 55), kGreen));
  EXPECT_TRUE(near(canvas->readPixel(62, 62), kRed));
  EXPECT_TRUE(near(canvas->readPixel(42, 42), kBlue));
}

TEST_F(Pixels, OpacityAndColourBlendAndCascadeOnlyWhenAsked) {
  struct Case {
    const char* what;
    bool cascade;
    Color4B seen;
  };
  for (const Case& c : {Case{"parent cascades", true, Color4B(128, 0, 0, 255)},
                        Case{"parent keeps its own", false, Color4B(255, 0, 0, 255)}}) {
    Node* parent = root();
    parent->setOpacity(128);
    parent->setCascadeOpacityEnabled(c.cascade);
    parent->addChild(block(0, 0, 20, 20, Color4F::RED));
    RenderTexture* canvas = paint(parent, 32, 32, kBlack);
    EXPECT_TRUE(near(canvas->readPixel(10, 10), c.seen)) << c.what;
  }
  Sprite* half = quad(20, 30);
  half->setOpacity(128);
  EXPECT_TRUE(near(paint(half, 64, 64, kBlack)->readPixel(17, 32), Color4B(128, 0, 0, 255)));
  // A colour multiplies the picture: white through green is green, red
  // through green is black.
  Sprite* white = Sprite::create("render/half_alpha.png");
  ASSERT_NE(white, nullptr);
  white->setPosition(20, 20);
  white->setColor(engine::Color3B(0, 255, 0));
  Sprite* red = quad(40, 40);
  red->setColor(engine::Color3B(0, 255, 0));
  Node* both = root();
  both->addChild(white);
  both->addChild(red);
  RenderTexture* canvas = paint(both, 64, 64, kWhite);
  EXPECT_TRUE(near(canvas->readPixel(17, 20), kGreen));
  EXPECT_TRUE(near(canvas->readPixel(37, 42), kBlack));
  EXPECT_TRUE(near(canvas->readPixel(42, 42), kGreen));
}

TEST_F(Pixels, HiddenNodesAndTheirChildrenDrawNothing) {
  Node* top = root();
  Node* hidden = root();
  hidden->setVisible(false);
  hidden->addChild(block(0, 0, 20, 20, Color4F::RED));
  top->addChild(hidden);
  auto* shown = block(30, 30, 50, 50, Color4F::BLUE);
  top->addChild(shown);
  RenderTexture* canvas = paint(top);
  EXPECT_TRUE(near(canvas->readPixel(10, 10), kClear));
  EXPECT_TRUE(near(canvas->readPixel(40, 40), kBlue));
}

// ---- clipping -------------------------------------------------------------------

TEST_F(Pixels, ClippingNodeShowsItsChildrenOnlyThroughItsStencil) {
  struct Case {
    const char* what;
    std::function<Node*()> stencil;
    float threshold;
    bool inverted;
    std::vector<Seen> seen;
  };
  auto leftHalf = [] { return block(0, 0, 32, 64, Color4F::WHITE); };
  // The half-alpha picture scaled up over the whole canvas: left half
  // opaque, right half at a quarter alpha.
  auto faint = [] {
    Sprite* s = Sprite::create("render/half_alpha.png");
    s->setAnchorPoint(Vec2(0, 0));
    s->setScale(8);
    return static_cast<Node*>(s);
  };
  const std::vector<Case> cases = {
      {"a shape", leftHalf, 1.0f, false, {{10, 30, kRed}, {50, 30, kClear}}},
      {"inverted", leftHalf, 1.0f, true, {{10, 30, kClear}, {50, 30, kRed}}},
      {"whole picture at threshold 1", faint, 1.0f, false, {{10, 30, kRed}, {50, 30, kRed}}},
      {"alpha above the threshold only", faint, 0.5f, false, {{10, 30, kRed}, {50, 30, kClear}}},
      {"alpha threshold inverted", faint, 0.5f, true, {{10, 30, kClear}, {50, 30, kRed}}},
  };
  for (const Case& c : cases) {
    auto* clip = engine::ClippingNode::create(c.stencil());
    clip->setAlphaThreshold(c.threshold);
    clip->setInverted(c.inverted);
    clip->addChild(block(0, 0, 64, 64, Color4F::RED));
    RenderTexture* canvas = paint(clip);
    for (const Seen& s : c.seen)
      EXPECT_TRUE(near(canvas->readPixel(s.x, s.y), s.color)) << c.what << " at " << s.x << "," << s.y;
  }
}

// ---- text ---------------------------------------------------------------------------

TEST_F(Pixels, SystemFontLabelDarkensItsAreaOnly) {
  auto* label = engine::Label::createWithSystemFont("HELLO", "Arial", 24);
  ASSERT_NE(label, nullptr);
  label->setTextColor(Color4B::BLACK);
  label->setAnchorPoint(Vec2(0, 0));
  label->setPosition(10, 20);
  const engine::Size box = label->getContentSize();
  RenderTexture* canvas = paint(label, 128, 64, kWhite);
  int inside = 0, outside = 0;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 128; ++x) {
      const bool dark = canvas->readPixel(x, y).r < 128;
      const bool in = x >= 10 && x < 10 + box.width && y >= 20 && y < 20 + box.height;
      (in ? inside : outside) += dark ? 1 : 0;
    }
  EXPECT_GT(inside, 60);
  EXPECT_EQ(outside, 0);
}

TEST_F(Pixels, BitmapFontLabelDrawsTheFontsGlyphPictures) {
  auto* text = engine::ui::TextBMFont::create("AB", "render/font.fnt");
  ASSERT_NE(text, nullptr);
  text->setContentSize(engine::Size(16, 12));
  text->setAnchorPoint(Vec2(0, 0));
  text->setPosition(10, 10);
  RenderTexture* canvas = paint(text, 64, 64, kWhite);
  // One line of 12 in a box of 12: "A" is a black 6 x 10 block one right of
  // and one below the box's top-left corner (10, 22), "B" a red one 8 on.
  EXPECT_TRUE(near(canvas->readPixel(13, 16), kBlack));
  EXPECT_TRUE(near(canvas->readPixel(21, 16), kRed));
  EXPECT_TRUE(near(canvas->readPixel(10, 16), kWhite));
  EXPECT_TRUE(near(canvas->readPixel(13, 21), kWhite));
  EXPECT_TRUE(near(canvas->readPixel(13, 10), kWhite));
  // A font file that cannot be read still shows the text, in the system
  // font, inside the label's box.
  auto* fallback = engine::ui::TextBMFont::create("AB", "render/missing.fnt");
  fallback->setColor(engine::Color3B(0, 0, 0));
  fallback->setAnchorPoint(Vec2(0, 0));
  const engine::Size box = fallback->getContentSize();
  RenderTexture* plain = paint(fallback, 64, 64, kWhite);
  int inside = 0, outside = 0;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const bool dark = plain->readPixel(x, y).r < 128;
      (x < box.width && y < box.height ? inside : outside) += dark ? 1 : 0;
    }
  EXPECT_GT(inside, 20);
  EXPECT_EQ(outside, 0);
}

// ---- progress and nine-part pictures ------------------------------------------------

TEST_F(Pixels, ProgressTimersShowTheirPartOfTheSprite) {
  struct Case {
    const char* what;
    engine::ProgressTimer::Type type;
    float percent;
    Vec2 midpoint, rate;
    std::vector<Seen> seen;
  };
  // The timer over the quad picture scaled to 32 x 32 at (0, 0): quadrants
  // of 16 each.
  const std::vector<Case> cases = {
      {"bar from the left, half", engine::ProgressTimer::Type::BAR, 50, Vec2(0, 0), Vec2(1, 0),
       {{8, 24, kRed}, {8, 8, kBlue}, {24, 24, kClear}, {24, 8, kClear}}},
      {"bar from the top, half", engine::ProgressTimer::Type::BAR, 50, Vec2(0, 1), Vec2(0, 1),
       {{8, 24, kRed}, {24, 24, kGreen}, {8, 8, kClear}}},
      {"radial, a quarter", engine::ProgressTimer::Type::RADIAL, 25, Vec2(0.5f, 0.5f), Vec2(1, 1),
       {{24, 24, kGreen}, {8, 24, kClear}, {8, 8, kClear}, {24, 8, kClear}}},
      {"radial, three quarters", engine::ProgressTimer::Type::RADIAL, 75, Vec2(0.5f, 0.5f), Vec2(1, 1),
       {{24, 24, kGreen}, {24, 8, kYellow}, {8, 8, kBlue}, {8, 24, kClear}}},
  };
  for (const Case& c : cases) {
    Sprite* picture = Sprite::create("render/quad.png");
    auto* timer = engine::ProgressTimer::create(picture);
    timer->setType(c.type);
    timer->setMidpoint(c.midpoint);
    timer->setBarChangeRate(c.rate);
    timer->setPercentage(c.percent);
    timer->setAnchorPoint(Vec2(0, 0));
    timer->setScale(4);
    RenderTexture* canvas = paint(timer, 32, 32);
    for (const Seen& s : c.seen)
      EXPECT_TRUE(near(canvas->readPixel(s.x, s.y), s.color)) << c.what << " at " << s.x << "," << s.y;
  }
}

TEST_F(Pixels, NinePartPictureKeepsItsCornersWhenStretched) {
  // A 6 x 6 picture: red corners of 2 x 2, green edges, a blue middle,
  // stretched to 60 x 60. Plain, a corner grows to 20 x 20; in nine parts
  // it keeps its 2 pixels and the middle takes the rest.
  struct Case {
    bool nine;
    std::vector<Seen> seen;
  };
  // Points clear of the slices' edges, where filtering blends neighbours.
  for (const Case& c : {Case{false, {{0, 59, kRed}, {12, 47, kRed}, {47, 12, kRed}, {30, 30, kBlue}}},
                        Case{true, {{0, 59, kRed}, {20, 39, kBlue}, {39, 20, kBlue}, {30, 30, kBlue},
                                    {0, 30, kGreen}, {30, 59, kGreen}, {59, 0, kRed}}}}) {
    auto* image = engine::ui::ImageView::create("render/nine.png");
    ASSERT_NE(image, nullptr);
    image->setScale9Enabled(c.nine);
    image->setCapInsets(engine::Rect(2, 2, 2, 2));
    image->setContentSize(engine::Size(60, 60));
    image->setAnchorPoint(Vec2(0, 0));
    RenderTexture* canvas = paint(image);
    for (const Seen& s : c.seen)
      EXPECT_TRUE(near(canvas->readPixel(s.x, s.y), s.color)) << (c.nine ? "nine" : "plain") << " at " << s.x << ","
                                                              << s.y;
  }
}

TEST_F(Pixels, RenderTextureShownInTheSceneIsUpright) {
  RenderTexture* inner = paint(quad(4, 4), 8, 8);
  inner->setPosition(20, 30);  // its sprite is centred on the canvas node's origin
  RenderTexture* canvas = paint(inner);
  for (const Seen& s : {Seen{17, 32, kRed}, Seen{22, 32, kGreen}, Seen{17, 27, kBlue}, Seen{22, 27, kYellow}})
    EXPECT_TRUE(near(canvas->readPixel(s.x, s.y), s.color)) << "at " << s.x << "," << s.y;
}

TEST_F(Pixels, CanvasDrawnIntoItselfKeepsWhatItHas) {
  RenderTexture* canvas = paint(quad(4, 4), 8, 8);
  canvas->setPosition(4, 4);
  canvas->begin();
  canvas->draw(canvas);
  canvas->end();
  for (const Seen& s : {Seen{1, 6, kRed}, Seen{6, 6, kGreen}, Seen{1, 1, kBlue}, Seen{6, 1, kYellow}})
    EXPECT_TRUE(near(canvas->readPixel(s.x, s.y), s.color)) << "at " << s.x << "," << s.y;
}

// ---- files -----------------------------------------------------------------------

TEST_F(Pixels, SaveWritesAnUprightPngUnderTheWritableFolderOnly) {
  RenderTexture* canvas = paint(quad(4, 60));  // the red corner at the top left
  ASSERT_TRUE(canvas->saveToFile("shots/deep/canvas.png"));
  engine::Image image;
  ASSERT_TRUE(image.initWithImageFile(writable() + "shots/deep/canvas.png"));
  ASSERT_EQ(image.getWidth(), 64);
  ASSERT_EQ(image.getHeight(), 64);
  // Rows top first: row 1 is the canvas's y 62.
  const unsigned char* top = image.getData() + (1 * 64 + 1) * 4;
  EXPECT_TRUE(near(Color4B(top[0], top[1], top[2], top[3]), kRed));
  const unsigned char* bottom = image.getData() + (63 * 64 + 1) * 4;
  EXPECT_TRUE(near(Color4B(bottom[0], bottom[1], bottom[2], bottom[3]), kClear));

  for (const std::string& bad : {std::string(""), writable() + "abs.png", std::string("../out.png"),
                                 std::string("shots/../../out.png"), std::string("shots/"),
                                 std::string("..")}) {
    EXPECT_FALSE(canvas->saveToFile(bad)) << bad;
  }
  EXPECT_FALSE(std::filesystem::exists(writable() + "abs.png"));
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(writable()).parent_path().parent_path() / "out.png"));
  // A name with dots that is not a parent step is fine.
  EXPECT_TRUE(canvas->saveToFile("shots/a..b.png"));
}

}  // namespace
}  // namespace rendertest
