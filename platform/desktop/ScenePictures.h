// The launcher's pictures: what the play scene shows at the start and at the
// end of each level, drawn through the engine's render texture into PNG
// files; and the level tools' screen walk when they are built in.
#pragma once

#include <cstdio>
#include <string>

namespace engine {
class Director;
}

namespace desktop {

class ScenePictures {
 public:
  // Pictures go to `folder` (made when missing) as "level_<n>_start.png"
  // and "level_<n>_end.png"; each written is named on `out`.
  ScenePictures(std::string folder, std::FILE* out);
  ~ScenePictures();
  ScenePictures(const ScenePictures&) = delete;
  ScenePictures& operator=(const ScenePictures&) = delete;

  // Looks at the running scene every frame from now on.
  void follow(engine::Director* director);
  // Draws the running scene as the screen shows it; false when it could
  // not be written (said on stderr).
  bool save(const std::string& name) const;

 private:
  void look();

  std::string folder_;
  std::FILE* out_;
  const void* scene_ = nullptr;  // the play scene looked at, by address only
  bool started_ = false;
  bool ended_ = false;
};

// Runs the level tools' screen walk over every level of the pack from the
// home page, to its end; 0 when every level's picture was written (into the
// writable folder's "screen_shot"), 1 otherwise, and 2 when the launcher
// was built without the tools.
int runCaptureWalk(std::FILE* out);

}  // namespace desktop
