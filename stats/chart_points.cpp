#include "stats/chart_points.h"

#include <algorithm>

#include "stats/smoothing.h"

namespace nexorin {

std::vector<ChartPoint> DegreeChartPoints(const std::vector<std::int32_t>& degrees, std::int32_t w) {
    std::int32_t largest = 0;
    for (std::int32_t d : degrees) largest = std::max(largest, d);
    std::vector<std::int32_t> counts(static_cast<std::size_t>(largest) + 1, 0);
    // A negative value (only a hand-edited table can hold one) has no place of
    // its own among the degrees 0 .. D; it is counted with degree 0, like a
    // text that is not a number.
    for (std::int32_t d : degrees) ++counts[d < 0 ? 0 : d];
    const std::vector<std::int32_t> smoothed = SmoothValues(counts, w);
    std::vector<ChartPoint> points;
    for (std::int32_t i = 2; i <= largest; ++i) {
        if (smoothed[i] != 0) points.push_back({static_cast<double>(i), static_cast<double>(smoothed[i])});
    }
    return points;
}

std::vector<ChartPoint> AgeChartPoints(const std::vector<std::int32_t>& degrees, std::int32_t w) {
    const std::vector<std::int32_t> smoothed = SmoothValues(degrees, w);
    std::vector<ChartPoint> points;
    points.reserve(smoothed.size());
    for (std::size_t i = 0; i < smoothed.size(); ++i) {
        points.push_back({static_cast<double>(i), static_cast<double>(smoothed[i])});
    }
    return points;
}

}  // namespace nexorin
