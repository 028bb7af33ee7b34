// A square's pending hits and the start delay of its clear effect.
#include "board/CellEffect.h"

#include <cmath>

void CellEffect::add_hit(HitType hit, int32_t colour) {
  hits.push_back(hit);
  while (hit_colors.size() + 1 < hits.size()) hit_colors.push_back(-1);
  if (hit_colors.size() < hits.size()) hit_colors.push_back(colour);
}

CellEffect& CellEffect::of_set_effect_time_post(CellPos from, CellPos to, HitType hit) {
  // Line and bomb waves travel fast; everything else at a tenth of a second
  // per square.
  const float k = (hit == HIT_LINE || hit == HIT_BOMB) ? 0.03f : 0.1f;
  const int64_t dr = int64_t(from.row) - to.row;
  const int64_t dc = int64_t(from.column) - to.column;
  const int64_t squares = dr * dr + dc * dc;
  float d = k * std::sqrt(static_cast<float>(squares)) - 0.1f;
  if (d < 0.0f) d = 0.0f;
  if (d < delay) delay = d;
  // A square reached only by special waves takes the latest wave's time; the
  // first hit of any other kind freezes the delay.
  bool only_waves = true;
  for (HitType h : hits) {
    if (h != HIT_LINE && h != HIT_BOMB && h != HIT_SAME && h != HIT_CAKE_BLAST) {
      only_waves = false;
      break;
    }
  }
  if (only_waves && delay < 0.0001f) delay = d;
  return *this;
}
