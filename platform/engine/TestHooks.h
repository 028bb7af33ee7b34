// Helpers that tests and the headless launcher use to drive the engine:
// advance the clock in frames, inject touches and keys, find nodes.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Types.h"

namespace engine {
class Node;
class ParticleSystem;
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
// Finds the node in the running scene and taps it. True only when the tap
// made that button (a widget or a menu item) click: false when no node has
// the name, or it is disabled, hidden, covered or not a button.
bool pressButton(const std::string& name);
// Widgets and menu items report their clicks here; tests read the count.
void noteClick(const Node* clicked);
long clickCount();
// Key press and release.
void sendKey(int keyCode);

// Every particle system alive now, oldest first.
std::vector<ParticleSystem*> liveParticles();
// The files directly in the writable folder, by name, with their content:
// the setting files as saved.
std::map<std::string, std::string> settingFiles();
// The same as text, one "name: content" block a file, for failure output.
std::string dumpSettingFiles();
// Engine objects alive now (see Ref::liveCount).
long liveObjects();

}  // namespace engine::test
