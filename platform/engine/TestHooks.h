// Helpers that tests and the headless launcher use to drive the engine:
// advance the clock in frames, inject touches and keys, find nodes.
#pragma once

#include <string>

#include "engine/Types.h"

namespace engine {
class Node;
}

namespace engine::test {

// The frame time tests run at.
inline constexpr float FRAME = 1.0f / 60.0f;

// Runs frames of 1/60 s until at least `seconds` have passed (0 runs none).
// Returns the number of frames run.
int advance(double seconds);
// One frame of 1/60 s.
void frame();
// Frames of 1/60 s.
void frames(int count);

// Touches in view points (frame pixels, origin top left, y down), as the
// phone reports them; `id` tells fingers apart.
void touchDown(const Vec2& viewPoint, int id = 0);
void touchMove(const Vec2& viewPoint, int id = 0);
void touchUp(const Vec2& viewPoint, int id = 0);
void touchCancel(const Vec2& viewPoint, int id = 0);
// Down then up at one view point, without a frame in between.
void tap(const Vec2& viewPoint);
// The view point that shows a design (world) point.
Vec2 viewPointFor(const Vec2& designPoint);
// Down at `from`, moves in `steps` to `to`, up at `to` (design points).
void drag(const Vec2& fromDesign, const Vec2& toDesign, int steps = 4);
// Taps the node's world centre. False for a null node.
bool tapNode(Node* node);

// Depth first, the node itself first; null when none matches.
Node* findNode(Node* root, const std::string& name);
// Finds the node in the running scene and taps it; false when not found.
bool pressButton(const std::string& name);
// Key press and release.
void sendKey(int keyCode);

}  // namespace engine::test
