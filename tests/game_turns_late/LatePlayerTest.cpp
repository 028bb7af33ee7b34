// The sample pack played by a player who moves 20 frames after the input comes back.
#include "game_level/QuickPlayer.h"

namespace flowtest {

INSTANTIATE_TEST_SUITE_P(Pack, QuickPlayer, ::testing::Combine(::testing::Range(1, 71), ::testing::Values(20)));

}  // namespace flowtest
