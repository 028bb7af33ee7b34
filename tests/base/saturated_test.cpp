// Sums, differences, products and narrowing that stop at the limits.
#include <gtest/gtest.h>

#include <cstdint>

#include "base/Saturated.h"

namespace {

// The limits are spelled as macros, so the expected values do not come from the code under test.
constexpr int64_t kMax = INT64_MAX;
constexpr int64_t kMin = INT64_MIN;

TEST(Saturated, StopsAtTheLimitOnTheSideTheResultRanOff) {
  EXPECT_EQ(Saturated::add(2, 3), 5);
  EXPECT_EQ(Saturated::add(kMax, 1), kMax);
  EXPECT_EQ(Saturated::add(kMin, -1), kMin);
  EXPECT_EQ(Saturated::sub(2, 3), -1);
  EXPECT_EQ(Saturated::sub(kMax, -1), kMax);
  EXPECT_EQ(Saturated::sub(kMin, 1), kMin);
  // The exact result is 2^63, one above kMax. Negating kMin first would already overflow, so
  // subtraction cannot be built as add(a, -b).
  EXPECT_EQ(Saturated::sub(0, kMin), kMax);
  EXPECT_EQ(Saturated::mul(-4, 3), -12);
  EXPECT_EQ(Saturated::mul(kMax, 2), kMax);
  EXPECT_EQ(Saturated::mul(kMax, -2), kMin);
  EXPECT_EQ(Saturated::mul(kMin, -1), kMax);
}

TEST(Saturated, NarrowsToTheNearest32BitValue) {
  EXPECT_EQ(Saturated::to_int32(-7), -7);
  // Widening INT32_MAX to 64 bits before adding 1 keeps the sum itself from overflowing int.
  EXPECT_EQ(Saturated::to_int32(int64_t{INT32_MAX} + 1), INT32_MAX);
  EXPECT_EQ(Saturated::to_int32(int64_t{INT32_MIN} - 1), INT32_MIN);
  EXPECT_EQ(Saturated::to_int32(kMax), INT32_MAX);
}

}  // namespace
