#include "stats/smoothing.h"

namespace nexorin {

std::vector<std::int32_t> SmoothValues(const std::vector<std::int32_t>& values, std::int32_t w) {
    const std::int64_t length = static_cast<std::int64_t>(values.size());
    std::vector<std::int32_t> smoothed(values.size(), 0);
    if (w < 0) return smoothed;  // no terms in the window: every sum is 0
    // Window sums from prefix sums: O(L) whatever the width, same results.
    std::vector<std::int64_t> prefix(values.size() + 1, 0);
    for (std::int64_t i = 0; i < length; ++i) prefix[i + 1] = prefix[i] + values[i];
    const std::int64_t divisor = 2 * static_cast<std::int64_t>(w) + 1;
    for (std::int64_t i = 0; i < length; ++i) {
        const std::int64_t first = i - w < 0 ? 0 : i - w;
        const std::int64_t last = i + w > length - 1 ? length - 1 : i + w;
        // Integer division truncates toward zero, as the smoothing requires.
        smoothed[i] = static_cast<std::int32_t>((prefix[last + 1] - prefix[first]) / divisor);
    }
    return smoothed;
}

}  // namespace nexorin
