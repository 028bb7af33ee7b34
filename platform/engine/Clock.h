// The virtual clock as the game reads it.
#pragma once

namespace engine {

// Wall-clock seconds: the director's epoch plus all frame time so far;
// constant within a frame.
double now();

}  // namespace engine
