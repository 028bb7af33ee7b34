// Recorded drawing.
#include "engine/DrawNode.h"

namespace engine {

// Init runs before autorelease, so a node whose init fails is deleted here and the caller gets
// null. A returned node belongs to the autorelease pool, which the director clears at the end of a
// frame; retain it to keep it longer.
DrawNode* DrawNode::create() {
  DrawNode* node = new (std::nothrow) DrawNode();
  if (node && node->init()) {
    node->autorelease();
    return node;
  }
  delete node;
  return nullptr;
}

bool DrawNode::init() { return Node::init(); }

// Braces fill Shape in declaration order: kind, points, radius, fill, borderWidth, border.
// Reordering the struct's fields breaks every call here.
void DrawNode::drawDot(const Vec2& position, float radius, const Color4F& color) {
  shapes_.push_back(Shape{ShapeKind::DOT, {position}, radius, color, 0, color});
}

void DrawNode::drawLine(const Vec2& from, const Vec2& to, const Color4F& color) {
  shapes_.push_back(Shape{ShapeKind::LINE, {from, to}, 0, color, 0, color});
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
  shapes_.push_back(Shape{ShapeKind::SEGMENT, {from, to}, radius, color, 0, color});
}

// Stores two opposite corners as given, neither sorted nor expanded to four points, so a reader of
// RECT must derive the other two.
void DrawNode::drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
  shapes_.push_back(Shape{ShapeKind::RECT, {origin, destination}, 0, color, 0, color});
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
  shapes_.push_back(Shape{ShapeKind::SOLID_RECT, {origin, destination}, 0, color, 0, color});
}

void DrawNode::drawPolygon(const Vec2* vertices, int count, const Color4F& fill,
                           float borderWidth, const Color4F& border) {
  // Must come before the copy: a negative count would make an invalid range. The points are
  // copied, so the caller's array may go away afterwards.
  if (!vertices || count <= 0) return;
  shapes_.push_back(Shape{ShapeKind::POLYGON, std::vector<Vec2>(vertices, vertices + count), 0,
                          fill, borderWidth, border});
}

// An empty vector gives count 0 and records nothing, whatever data() returns.
void DrawNode::drawPolygon(const std::vector<Vec2>& vertices, const Color4F& fill,
                           float borderWidth, const Color4F& border) {
  drawPolygon(vertices.data(), static_cast<int>(vertices.size()), fill, borderWidth, border);
}

// Recorded as POLYGON with border width 0; there is no separate kind for it.
void DrawNode::drawSolidPoly(const Vec2* vertices, int count, const Color4F& color) {
  drawPolygon(vertices, count, color, 0, color);
}

// The unnamed angle, segment count and centre-line flag are not recorded, so calls differing only
// in those yield equal shapes.
void DrawNode::drawCircle(const Vec2& center, float radius, float, unsigned, bool,
                          const Color4F& color) {
  shapes_.push_back(Shape{ShapeKind::CIRCLE, {center}, radius, color, 0, color});
}

void DrawNode::drawSolidCircle(const Vec2& center, float radius, float, unsigned,
                               const Color4F& color) {
  shapes_.push_back(Shape{ShapeKind::SOLID_CIRCLE, {center}, radius, color, 0, color});
}

}  // namespace engine
