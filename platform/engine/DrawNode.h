// A node of drawn shapes: every call is recorded as a shape that tests read
// back and a render texture draws.
#pragma once

#include <vector>

#include "engine/Node.h"

namespace engine {

class DrawNode : public Node {
 public:
  enum class ShapeKind { DOT, LINE, SEGMENT, RECT, SOLID_RECT, POLYGON, CIRCLE, SOLID_CIRCLE };
  struct Shape {
    ShapeKind kind;
    std::vector<Vec2> points;  // the corners, ends or centre
    float radius = 0;          // dots, segments and circles
    Color4F fill;              // the colour for outlines, the fill otherwise
    float borderWidth = 0;
    Color4F border;
  };

  static DrawNode* create();
  bool init() override;

  void drawDot(const Vec2& position, float radius, const Color4F& color);
  void drawLine(const Vec2& from, const Vec2& to, const Color4F& color);
  void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
  void drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
  void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
  void drawPolygon(const Vec2* vertices, int count, const Color4F& fill, float borderWidth,
                   const Color4F& border);
  void drawPolygon(const std::vector<Vec2>& vertices, const Color4F& fill, float borderWidth,
                   const Color4F& border);
  void drawSolidPoly(const Vec2* vertices, int count, const Color4F& color);
  void drawCircle(const Vec2& center, float radius, float angle, unsigned segments,
                  bool drawLineToCenter, const Color4F& color);
  void drawSolidCircle(const Vec2& center, float radius, float angle, unsigned segments,
                       const Color4F& color);
  void clear() { shapes_.clear(); }

  const std::vector<Shape>& getShapes() const { return shapes_; }

 protected:
  DrawNode() = default;

  std::vector<Shape> shapes_;
};

}  // namespace engine
