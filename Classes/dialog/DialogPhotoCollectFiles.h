// The scene files, pictures and node names the photo collection and the
// photo piece notice share.
#pragma once

#include <cstdio>
#include <string>

#include "engine/Log.h"

// One diagnostic line naming where the screen met photo data it cannot show.
#define PHOTO_COLLECT_ERROR(operation) \
  engine::log("[photo_collect_error] %s %s %d", __FILE__, operation, __LINE__)

namespace photo_files {

inline constexpr float kDesignWidth = 1080.0f;
inline constexpr float kDesignHeight = 1920.0f;

inline constexpr const char* kCollectCsb = "csb/tamber_ui_photocollect/node_photo_collect.csb";
inline constexpr const char* kSingleCsb = "csb/tamber_ui_photocollect/node_photo_single.csb";
inline constexpr const char* kEffectCsb = "csb/tamber_ui_photocollect/node_photo_effect.csb";
inline constexpr const char* kHelpCsb = "csb/tamber_ui_photocollect/node_photo_help.csb";
inline constexpr const char* kPieceCsb = "csb/tamber_ui_photocollect/node_photo_piece.csb";
inline constexpr const char* kParticle = "particle/particle_juneng_adding.plist";
inline constexpr const char* kClickSound = "ttllxx_sfx/sound_button_clicked.mp3";

inline std::string numbered(const char* format, long value) {
  char buf[64];
  std::snprintf(buf, sizeof buf, format, value);
  return buf;
}
inline std::string pieceName(int index) { return numbered("piece_%ld", index); }
inline std::string anchorName(int index) { return numbered("panel_%ld", index); }
inline std::string boxName(size_t box) { return numbered("button_box_%ld", static_cast<long>(box)); }
inline std::string giftName(size_t box) { return numbered("sprite_gift_%ld", static_cast<long>(box)); }
// The frame over a piece in the tray, the lighter one over a placed piece,
// and the shadow under a piece in the tray.
inline std::string trayFrameFile(int index) { return numbered("photoes/ui/001_%ld_1.png", index); }
inline std::string placedFrameFile(int index) { return numbered("photoes/ui_bantou/001_%ld_1.png", index); }
inline std::string shadowFile(int index) { return numbered("photoes/shadow/01_%ld.png", index); }

}  // namespace photo_files
