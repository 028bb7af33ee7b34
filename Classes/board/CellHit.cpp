// The hit rules of one cell: which layer a hit reaches, how many hits a cell
// takes in one clear pass, and the hit queries the obstacle blasts ask.
#include "board/Cell.h"

#include <algorithm>

namespace {

bool blows_wind(HitType hit) { return hit == HIT_LINE || hit == HIT_BOMB || hit == HIT_CAKE_BLAST; }

// Hits that take a jelly layer from an empty square.
bool takes_empty_jelly(HitType hit) {
  return hit == HIT_CLEAR || hit == HIT_LINE || hit == HIT_BOMB || hit == HIT_FISH ||
         hit == HIT_CAKE_BLAST;
}

}  // namespace

bool Cell::do_hit(const HitType& hit) {
  if (hit == HIT_NONE) return false;
  if (wind == 1 || covered >= 1) return false;

  // Moving oil takes hits before everything else.
  if (moveoil >= 1) {
    --moveoil;
    return true;
  }
  if (symbol == SYMBOL_STONE && stone == STONE_CHARGE && stone_layers < 1) return false;

  if (wind == 2 && blows_wind(hit)) {
    wind = 1;  // blown away; the content stays
    return true;
  }

  if (hit == HIT_WIND) {
    if (symbol >= 0 && symbol <= SYMBOL_COLORLESS) {
      lock = 0;
      oil = 0;
      symbol = SYMBOL_EMPTY;
      return true;
    }
    if (symbol == SYMBOL_CHOCOLATE) {
      chocolate = 0;
      symbol = SYMBOL_EMPTY;
      return true;
    }
    if (symbol == SYMBOL_MOVE_STONE &&
        (move_kind == MOVE_STONE || move_kind == MOVE_STATIC_STONE || move_kind == MOVE_HARD_STONE)) {
      symbol = SYMBOL_EMPTY;
      move_layers = 0;
    }
  }

  // Covers.
  if (ready) {
    lock = 0;
    oil = 0;
    moveoil = 0;
    if (tool != TOOL_BOMB) {
      symbol = SYMBOL_EMPTY;
      return true;
    }
  } else if (lock >= 1) {
    --lock;
    return true;
  } else if (oil >= 1) {
    --oil;
    return true;
  }

  // Content.
  if (symbol == SYMBOL_STONE) {
    if (stone == STONE_PLAIN || stone == STONE_OIL || stone == STONE_FIREFLY || stone == STONE_HARD) {
      const int32_t before = stone_layers;
      --stone_layers;
      if (before <= 1) {
        symbol = SYMBOL_EMPTY;
        stone = -1;
        return true;
      }
      return false;  // a layer taken, but the hit is not spent
    }
    if (stone == STONE_FACTORY) {
      stone_layers = std::max(stone_layers - 1, 1);  // never destroyed
      return false;
    }
    if (stone >= STONE_CAKE_A_FIRST && stone <= STONE_CAKE_A_LAST) {
      if (stone_layers >= 2 && hit != HIT_CAKE_BLAST) {
        --stone_layers;
        return true;
      }
      if (stone_layers == 1 && last_layer && hit == HIT_CAKE_BLAST) {
        stone_layers = 0;
        symbol = SYMBOL_EMPTY;
        stone = -1;
        return true;
      }
      return false;
    }
    const bool cake_b = stone >= STONE_CAKE_B_FIRST && stone <= STONE_CAKE_B_LAST;
    if (cake_b || stone == STONE_MUSHROOM) {
      if (stone_layers >= 2) --stone_layers;
      const HitType finish = cake_b ? HIT_CAKE_B_LAST : HIT_MUSHROOM_LAST;
      if (stone_layers == 1 && last_layer && hit == finish) {
        stone_layers = 0;
        symbol = SYMBOL_EMPTY;
        stone = -1;
        stone_color = -1;
        return true;
      }
      return false;
    }
    if (stone == STONE_BIGSTONE) {
      // Only the anchor counts; the other parts pass their hits to it.
      if (bigstone_anchor == 1 && bigstone_type >= 1) {
        bigstone_hits = std::max(bigstone_hits - 1, 0);
        return true;
      }
      return false;
    }
    if (stone == STONE_LOTUS) {
      if (stone_layers >= 1) {
        if (lotus_open < 1) return false;
        lotus_open = 0;
        --stone_layers;
        if (stone_layers >= 1) return false;
      }
      symbol = SYMBOL_EMPTY;
      stone = -1;
      return true;
    }
    return false;  // charge stone, covering part, unknown kinds
  }

  if (symbol == SYMBOL_CHOCOLATE) {
    if (--chocolate <= 0) symbol = SYMBOL_EMPTY;
    return true;
  }

  if (symbol == SYMBOL_MOVE_STONE) {
    if (move_kind == MOVE_BOTTLE) {
      if (move_layers == 2 && hit != HIT_CLEAR) return false;  // an empty bottle fills only by a match
      if (bottle_color < 0) bottle_color = 0;
    } else if (move_kind != MOVE_STONE && move_kind != MOVE_STATIC_STONE &&
               move_kind != MOVE_HARD_STONE) {
      return false;  // ghosts and unknown kinds
    }
    if (--move_layers <= 0) symbol = SYMBOL_EMPTY;
    return true;
  }

  if (symbol >= 0 && symbol <= SYMBOL_COLORLESS) {
    const bool armed = bomb_state == BOMB_STATE_ARMED || bomb_state == BOMB_STATE_BIG_ARMED;
    if (tool == TOOL_BOMB && armed && !combined) {
      // The bomb fires and stays for its second step.
      if (bomb_state == BOMB_STATE_ARMED) {
        bomb_state = BOMB_STATE_FIRED;
      } else {
        bomb_state = BOMB_STATE_BIG_FIRED;
        hit_again = true;
      }
      clearable = false;
      ready = true;
    } else {
      symbol = SYMBOL_EMPTY;
    }
    if (jelly >= 1) --jelly;
    return true;
  }

  if (symbol == SYMBOL_GOODS_12 || symbol == SYMBOL_GOODS_13) {
    if (hit != HIT_CLEAR) return false;
    symbol = SYMBOL_EMPTY;
    return true;
  }

  if (symbol < 0) {
    if (takes_empty_jelly(hit) && jelly >= 1) --jelly;
    return false;
  }
  return false;
}

bool Cell::do_clear(CellEffect& effect) {
  if (map != 1 || wind == 1 || effect.hits.empty() || !clearable) return false;

  const bool lotus = symbol == SYMBOL_STONE && stone_layers >= 1 && stone == STONE_LOTUS;
  const bool bigstone = symbol == SYMBOL_STONE && stone_layers >= 1 && stone == STONE_BIGSTONE;
  const bool bottle = symbol == SYMBOL_MOVE_STONE && move_layers >= 1 && move_kind == MOVE_BOTTLE;
  if (symbol == SYMBOL_MOVE_STONE && move_kind == MOVE_GHOST) return false;

  // One counted layer per pass, as a rule: hits that take a layer without
  // counting do not end the list, and a ready special keeps taking hits.
  const bool clearable_before = clearable;
  bool any = false;
  int32_t spent = 0;
  for (HitType hit : effect.hits) {
    const bool r = do_hit(hit);
    if (r) {
      any = true;
      ++spent;
    }
    if (wind == 1 || clearable != clearable_before) break;
    if (bigstone) {
      if (spent >= 4) break;
      continue;
    }
    if (spent == 0) {
      if (lotus) break;
      continue;
    }
    if (!(ready && !bottle && !lotus)) break;
  }

  if (symbol < 0) {
    color2 = -1;
    hit_again = false;
    ready = false;
    collect_type = 0;
  }
  if (bomb_state == BOMB_STATE_FIRED || bomb_state == BOMB_STATE_BIG_FIRED) color2 = -1;
  return any;
}

HitType Cell::of_get_symbol_hit(CellEffect& effect) const {
  if (effect.hits.empty() || map != 1 || symbol < 0 || symbol > SYMBOL_COLORLESS || wind > 0)
    return HIT_NONE;
  // Each lock and oil layer takes one hit first.
  const size_t i = static_cast<size_t>(std::max(lock + oil, 0));
  return i < effect.hits.size() ? effect.hits[i] : HIT_NONE;
}

HitType Cell::of_get_lock_hit(CellEffect& effect) const {
  if (map == 1 && symbol >= 0 && symbol <= SYMBOL_COLORLESS && wind <= 0 && lock >= 1 &&
      !effect.hits.empty())
    return effect.hits[0];
  return HIT_NONE;
}
