#pragma once
// The points of the two charts, computed from the degree column (d_1 .. d_n)
// and the smoothing half-width w, in the order they are added to the series.

#include <cstdint>
#include <vector>

namespace nexorin {

struct ChartPoint {
    double x;
    double y;
};

// Degree/frequency: counts per degree, smoothed; points (i, smoothed[i]) for
// i = 2 .. D where the smoothed count is not 0.
std::vector<ChartPoint> DegreeChartPoints(const std::vector<std::int32_t>& degrees, std::int32_t w);

// Age/degree: points (i, smoothed degree of vertex i) for every vertex.
std::vector<ChartPoint> AgeChartPoints(const std::vector<std::int32_t>& degrees, std::int32_t w);

}  // namespace nexorin
