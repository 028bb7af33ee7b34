// The text form of one scripted new cell in a spawn queue.
#include "board/SpawnCode.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "board/LevelLoader.h"

// Turns one queue field into its numeric code by trying forms in turn: single characters, exact
// names, a timer bomb, random picks, and last a plain number. The drawn colour c is added only to
// the forms that carry one.
SpawnCode of_parse_spawn_code(const std::string& field, int32_t colors) {
  // Every field draws its colour first, whatever it turns out to be.
  int32_t c = colors > 0 ? std::rand() % colors : 0;
  // A single character without a case, such as a digit, falls through to the number parse at the
  // end.
  if (field.size() == 1) {
    switch (field[0]) {
      case '*': return c;
      case 'J': return 11;
      case 'K': return 1102;
      case 'O': return 1103;
      case 'P': return 1104;
      case 'Q': return 1105;
      case 'R': return 1131;
      case 'S': return 1132;
      case 'T': return 1133;
      case 'U': return 1134;
      case 'V': return 1135;
      case 'W': return 1140;
      case 'X': return 12;
      case 'Y': return 13;
      default: break;
    }
  }
  if (field == "T1") return 9010 + c;
  if (field == "T2") return 9020 + c;
  if (field == "T4") return 9040 + c;
  if (field == "T6") return 9060 + c;
  if (field == "T11") return 9110 + c;
  if (field == "T12") return 9120 + c;
  if (field.size() >= 2 && field[0] == 'B' &&
      (std::isdigit(static_cast<unsigned char>(field[1])) || field[1] == '-' || field[1] == '+')) {
    // The clamp keeps n below 100, so it can't spill into the colour's hundreds: with c = 2, "B12"
    // gives 8212 and "B99" gives 8230.
    int64_t n = std::clamp<int64_t>(LevelLoader::of_to_long(field.substr(1)), 5, 30);
    return 8000 + 100 * c + static_cast<int32_t>(n);
  }
  if (field == "TA") {
    static const int32_t kPick[2] = {9010, 9020};
    return kPick[std::rand() % 2] + c;
  }
  if (field == "TB") {
    static const int32_t kPick[4] = {9010, 9020, 9060, 9040};
    return kPick[std::rand() % 4] + c;
  }
  // Of the named forms, only this one can yield 9050 + c.
  if (field == "TC") {
    static const int32_t kPick[5] = {9010, 9020, 9060, 9040, 9050};
    return kPick[std::rand() % 5] + c;
  }
  return LevelLoader::of_to_int(field);
}
