// The pending hits of one square in the current clear pass, and the start
// delay of its clear effect. One per square in the board's hit matrix.
#pragma once

#include <cstdint>
#include <vector>

#include "board/CellPos.h"
#include "board/HitType.h"
#include "board/ToolNeedType.h"

class CellEffect {
 public:
  std::vector<HitType> hits;        // in the order given
  CellPos mark_pos;
  std::vector<int32_t> hit_colors;  // colours of the matches that hit, -1 without colour
  bool spread_footcloth = false;
  float delay = 0.0f;               // seconds
  ToolNeedType follow_kind = NEED_NONE;
  CellPos follow_pos;

  // Empties the record for the next pass; every square's record is reset
  // after every pass, so it is inline.
  void of_reset() {
    hits.clear();
    hit_colors.clear();
    mark_pos = CellPos::none();
    spread_footcloth = false;
    delay = 0.0f;
    follow_kind = NEED_NONE;
    follow_pos = CellPos::none();
  }

  // Appends a hit and its colour, padding hit_colors with -1 so that entry i
  // stays the colour of hit i.
  void add_hit(HitType hit, int32_t colour);

  // Lowers delay to the travel time of an effect from one square to another.
  CellEffect& of_set_effect_time_post(CellPos from, CellPos to, HitType hit);
};
