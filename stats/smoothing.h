#pragma once
// The moving average shared by both charts.

#include <cstdint>
#include <vector>

namespace nexorin {

// smoothed[i] = (sum of values[i+j], j = -w .. w, inside the array) / (2w + 1),
// truncated toward zero. The divisor stays 2w + 1 at the ends.
std::vector<std::int32_t> SmoothValues(const std::vector<std::int32_t>& values, std::int32_t w);

}  // namespace nexorin
