// Plain value types of the engine: points, sizes, rectangles and colours.
#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

// Small value types with public fields, cheap to copy, which hold the geometry and colours passed
// around the engine. A Rect is built from a Vec2 and a Size, and its tests work on the edges
// derived from them. Colours convert towards more detail implicitly (Color3B to Color4B, and both
// to Color4F), while the step from Color4B down to Color3B must be written out. The named
// constants are declared inside each type and defined after it, because a type is still incomplete
// within its own body.
struct Vec2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

  constexpr Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  Vec2& operator+=(const Vec2& o) { x += o.x; y += o.y; return *this; }
  Vec2& operator-=(const Vec2& o) { x -= o.x; y -= o.y; return *this; }
  Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
  // Exact comparison of floats; for computed positions, where rounding can differ in the last
  // bits, equals() is the one that allows a tolerance.
  constexpr bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
  constexpr bool operator!=(const Vec2& o) const { return !(*this == o); }

  float length() const { return std::sqrt(x * x + y * y); }
  // Saves the square root when only comparing: a vector is within length 5 when this is at most
  // 25.
  float lengthSquared() const { return x * x + y * y; }
  float distance(const Vec2& o) const { return (*this - o).length(); }
  float distanceSquared(const Vec2& o) const { return (*this - o).lengthSquared(); }
  float dot(const Vec2& o) const { return x * o.x + y * o.y; }
  // A zero vector has no direction and comes back as zero, which also avoids dividing by 0. For
  // example (3, 4) has length 5 and gives (0.6, 0.8).
  Vec2 getNormalized() const {
    float l = length();
    return l > 0.0f ? Vec2(x / l, y / l) : Vec2();
  }
  // Angle of the vector in radians, counter-clockwise from +x.
  float getAngle() const { return std::atan2(y, x); }
  // The tolerance holds for each axis on its own, not for the distance: a gap of 0.00009 on both
  // axes passes, though the points are about 0.00013 apart. A NaN component makes it false.
  bool equals(const Vec2& o, float eps = 1e-4f) const {
    return std::fabs(x - o.x) <= eps && std::fabs(y - o.y) <= eps;
  }

  static const Vec2 ZERO;
  static const Vec2 ANCHOR_MIDDLE;
  static const Vec2 ANCHOR_BOTTOM_LEFT;
  static const Vec2 ANCHOR_TOP_LEFT;
  static const Vec2 ANCHOR_BOTTOM_RIGHT;
  static const Vec2 ANCHOR_TOP_RIGHT;
  static const Vec2 ANCHOR_MIDDLE_LEFT;
  static const Vec2 ANCHOR_MIDDLE_RIGHT;
  static const Vec2 ANCHOR_MIDDLE_TOP;
  static const Vec2 ANCHOR_MIDDLE_BOTTOM;
};

// Lets the factor stand on the left, as in 2.0f * v; the member operator covers only v * 2.0f.
inline constexpr Vec2 operator*(float s, const Vec2& v) { return v * s; }

// The anchors are fractions of a box, x from the left and y from the bottom. In a box of 100 by
// 40, ANCHOR_MIDDLE_RIGHT (1, 0.5) is the point (100, 20). Being inline, each constant is one
// object shared by all files that include this header.
inline constexpr Vec2 Vec2::ZERO{0.0f, 0.0f};
inline constexpr Vec2 Vec2::ANCHOR_MIDDLE{0.5f, 0.5f};
inline constexpr Vec2 Vec2::ANCHOR_BOTTOM_LEFT{0.0f, 0.0f};
inline constexpr Vec2 Vec2::ANCHOR_TOP_LEFT{0.0f, 1.0f};
inline constexpr Vec2 Vec2::ANCHOR_BOTTOM_RIGHT{1.0f, 0.0f};
inline constexpr Vec2 Vec2::ANCHOR_TOP_RIGHT{1.0f, 1.0f};
inline constexpr Vec2 Vec2::ANCHOR_MIDDLE_LEFT{0.0f, 0.5f};
inline constexpr Vec2 Vec2::ANCHOR_MIDDLE_RIGHT{1.0f, 0.5f};
inline constexpr Vec2 Vec2::ANCHOR_MIDDLE_TOP{0.5f, 1.0f};
inline constexpr Vec2 Vec2::ANCHOR_MIDDLE_BOTTOM{0.5f, 0.0f};

using Point = Vec2;

struct Size {
  float width = 0.0f;
  float height = 0.0f;

  constexpr Size() = default;
  constexpr Size(float w, float h) : width(w), height(h) {}

  constexpr Size operator+(const Size& o) const { return {width + o.width, height + o.height}; }
  constexpr Size operator-(const Size& o) const { return {width - o.width, height - o.height}; }
  constexpr Size operator*(float s) const { return {width * s, height * s}; }
  constexpr Size operator/(float s) const { return {width / s, height / s}; }
  constexpr bool operator==(const Size& o) const { return width == o.width && height == o.height; }
  constexpr bool operator!=(const Size& o) const { return !(*this == o); }
  // Width and height must each be within eps; a good match on one does not make up for the other.
  bool equals(const Size& o, float eps = 1e-4f) const {
    return std::fabs(width - o.width) <= eps && std::fabs(height - o.height) <= eps;
  }

  static const Size ZERO;
};

inline constexpr Size Size::ZERO{0.0f, 0.0f};

// The origin is the corner with the smallest x and y as long as the size is not negative. With a
// negative width getMaxX() lies below getMinX(), and containsPoint() is false for every point.
struct Rect {
  Vec2 origin;
  Size size;

  constexpr Rect() = default;
  constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
  constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}

  float getMinX() const { return origin.x; }
  float getMidX() const { return origin.x + size.width * 0.5f; }
  float getMaxX() const { return origin.x + size.width; }
  float getMinY() const { return origin.y; }
  float getMidY() const { return origin.y + size.height * 0.5f; }
  float getMaxY() const { return origin.y + size.height; }

  // Edges count as inside.
  bool containsPoint(const Vec2& p) const {
    // Two rectangles side by side both contain a point on their shared edge, so a caller that
    // needs a single hit must choose by order.
    return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
  }
  bool intersectsRect(const Rect& r) const {
    // Looks for a gap on either axis and negates the answer. The comparisons are strict, so
    // touching counts: (0, 0, 10, 10) and (10, 0, 5, 5) intersect along x = 10.
    return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
             r.getMaxY() < getMinY());
  }
  // The smallest rectangle that covers both, including any gap between them. An empty one still
  // counts by its origin: Rect::ZERO with (10, 10, 5, 5) gives (0, 0, 15, 15), so a running union
  // should start from the first real rectangle.
  Rect unionWithRect(const Rect& r) const {
    float x0 = std::fmin(getMinX(), r.getMinX()), y0 = std::fmin(getMinY(), r.getMinY());
    float x1 = std::fmax(getMaxX(), r.getMaxX()), y1 = std::fmax(getMaxY(), r.getMaxY());
    return Rect(x0, y0, x1 - x0, y1 - y0);
  }
  constexpr bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
  constexpr bool operator!=(const Rect& o) const { return !(*this == o); }

  static const Rect ZERO;
};

inline constexpr Rect Rect::ZERO{0.0f, 0.0f, 0.0f, 0.0f};

// Color3B names Color4B in a constructor before that type is defined.
struct Color4B;
struct Color4F;

struct Color3B {
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;

  constexpr Color3B() = default;
  constexpr Color3B(uint8_t r_, uint8_t g_, uint8_t b_) : r(r_), g(g_), b(b_) {}
  // Explicit because the alpha is lost. The body has to wait until Color4B is complete, further
  // down.
  explicit Color3B(const Color4B& c);
  constexpr bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
  constexpr bool operator!=(const Color3B& o) const { return !(*this == o); }

  static const Color3B WHITE;
  static const Color3B BLACK;
  static const Color3B RED;
  static const Color3B GREEN;
  static const Color3B BLUE;
  static const Color3B YELLOW;
  static const Color3B ORANGE;
  static const Color3B MAGENTA;
  static const Color3B GRAY;
};

struct Color4B {
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;
  uint8_t a = 255;

  constexpr Color4B() = default;
  constexpr Color4B(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
  // Not explicit, so a Color3B can be passed where a Color4B is wanted and becomes opaque.
  constexpr Color4B(const Color3B& c, uint8_t a_ = 255) : r(c.r), g(c.g), b(c.b), a(a_) {}
  constexpr bool operator==(const Color4B& o) const {
    return r == o.r && g == o.g && b == o.b && a == o.a;
  }
  constexpr bool operator!=(const Color4B& o) const { return !(*this == o); }

  static const Color4B WHITE;
  static const Color4B BLACK;
  static const Color4B RED;
  static const Color4B GREEN;
  static const Color4B BLUE;
  static const Color4B YELLOW;
};

struct Color4F {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  constexpr Color4F() = default;
  constexpr Color4F(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
  // Dividing by 255 maps a full channel to exactly 1.0, and 127 to about 0.498. The alpha given
  // here is already on the 0 to 1 scale and is not divided.
  constexpr Color4F(const Color3B& c, float a_ = 1.0f)
      : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(a_) {}
  // Here the alpha is a byte like the other channels, so it is scaled too.
  constexpr Color4F(const Color4B& c)
      : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}
  constexpr bool operator==(const Color4F& o) const {
    return r == o.r && g == o.g && b == o.b && a == o.a;
  }
  constexpr bool operator!=(const Color4F& o) const { return !(*this == o); }

  static const Color4F WHITE;
  static const Color4F BLACK;
  static const Color4F RED;
  static const Color4F GREEN;
  static const Color4F BLUE;
  static const Color4F YELLOW;
};

inline Color3B::Color3B(const Color4B& c) : r(c.r), g(c.g), b(c.b) {}

inline constexpr Color3B Color3B::WHITE{255, 255, 255};
inline constexpr Color3B Color3B::BLACK{0, 0, 0};
inline constexpr Color3B Color3B::RED{255, 0, 0};
inline constexpr Color3B Color3B::GREEN{0, 255, 0};
inline constexpr Color3B Color3B::BLUE{0, 0, 255};
inline constexpr Color3B Color3B::YELLOW{255, 255, 0};
inline constexpr Color3B Color3B::ORANGE{255, 127, 0};
inline constexpr Color3B Color3B::MAGENTA{255, 0, 255};
inline constexpr Color3B Color3B::GRAY{166, 166, 166};

inline constexpr Color4B Color4B::WHITE{255, 255, 255, 255};
// Black is opaque, alpha 255; a transparent black has to be built with an alpha of 0.
inline constexpr Color4B Color4B::BLACK{0, 0, 0, 255};
inline constexpr Color4B Color4B::RED{255, 0, 0, 255};
inline constexpr Color4B Color4B::GREEN{0, 255, 0, 255};
inline constexpr Color4B Color4B::BLUE{0, 0, 255, 255};
inline constexpr Color4B Color4B::YELLOW{255, 255, 0, 255};

// The same colours on the 0 to 1 scale. They equal the converted byte constants exactly, since 255
// / 255.0f is 1: Color4F(Color4B::RED) == Color4F::RED.
inline constexpr Color4F Color4F::WHITE{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color4F Color4F::BLACK{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color4F Color4F::RED{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color4F Color4F::GREEN{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color4F Color4F::BLUE{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color4F Color4F::YELLOW{1.0f, 1.0f, 0.0f, 1.0f};

// A blending pair (source, destination factors as GL enums); recorded only.
struct BlendFunc {
  // These fields have no defaults, unlike the other types here, so a local BlendFunc without an
  // initialiser holds indeterminate values. The constants below depend on the order src, then dst.
  unsigned src;
  unsigned dst;
  constexpr bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
  static const BlendFunc DISABLE;
  static const BlendFunc ALPHA_PREMULTIPLIED;
  static const BlendFunc ALPHA_NON_PREMULTIPLIED;
  static const BlendFunc ADDITIVE;
};
// With GL's usual additive equation, the source simply replaces what was there.
inline constexpr BlendFunc BlendFunc::DISABLE{1, 0};                    // GL_ONE, GL_ZERO
// The source colour was already multiplied by its alpha, so it is taken whole; scaling it again
// would darken soft edges.
inline constexpr BlendFunc BlendFunc::ALPHA_PREMULTIPLIED{1, 0x0303};   // GL_ONE, GL_ONE_MINUS_SRC_ALPHA
inline constexpr BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED{0x0302, 0x0303};  // GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA
// The destination is kept in full and the source, weighted by its alpha, is added to it, so the
// result can only get brighter.
inline constexpr BlendFunc BlendFunc::ADDITIVE{0x0302, 1};              // GL_SRC_ALPHA, GL_ONE

}  // namespace engine
