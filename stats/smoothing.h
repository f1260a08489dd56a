#pragma once
// The moving average shared by both charts.

#include <cstdint>
#include <vector>

#include "network/setting_limits.h"

namespace nexorin {

// The half-width the window's smoothing spin edit and --smooth take.
inline constexpr WholeLimits kSmoothingLimits{"--smooth", 0, 100};

// smoothed[i] = (sum of values[i+j], j = -w .. w, inside the array) / (2w + 1),
// truncated toward zero. The divisor stays 2w + 1 at the ends.
std::vector<std::int32_t> SmoothValues(const std::vector<std::int32_t>& values, std::int32_t w);

}  // namespace nexorin
