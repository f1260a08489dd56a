#include "drawing/degree_style.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace nexorin {

namespace {

constexpr double kLeastOpaque = 0.01;
constexpr double kMostOpaque = 0.85;

double LogDegree(double degree) { return std::log1p(std::max(0.0, degree)); }

struct ColourStop {
    double position;
    Rgb colour;
};
// Blue to dark red through light blue and orange, dark at both ends so
// every dot shows on white; the middle stays saturated enough to see.
constexpr std::array<ColourStop, 6> kStops{{
    {0.0, {49, 54, 149}},
    {0.2, {69, 117, 180}},
    {0.4, {116, 173, 209}},
    {0.6, {253, 174, 97}},
    {0.8, {244, 109, 67}},
    {1.0, {165, 0, 38}},
}};

std::uint8_t Mix(std::uint8_t a, std::uint8_t b, double t) {
    return static_cast<std::uint8_t>(std::lround(a + (b - a) * t));
}

}  // namespace

DegreeScale::DegreeScale(std::int32_t lowest, std::int32_t highest)
    : lowest_(std::min(lowest, highest)), highest_(std::max(lowest, highest)) {}

double DegreeScale::Position(std::int32_t degree) const {
    if (highest_ == lowest_) return 0.0;
    const double from = LogDegree(lowest_);
    const double to = LogDegree(highest_);
    return std::clamp((LogDegree(degree) - from) / (to - from), 0.0, 1.0);
}

double DegreeScale::DegreeAt(double position) const {
    const double from = LogDegree(lowest_);
    const double to = LogDegree(highest_);
    return std::expm1(from + (to - from) * std::clamp(position, 0.0, 1.0));
}

DegreeScale DegreeScaleOf(std::span<const std::int32_t> degrees) {
    if (degrees.empty()) return {};
    const auto [lowest, highest] = std::minmax_element(degrees.begin(), degrees.end());
    return {*lowest, *highest};
}

Rgb DegreeColour(double position) {
    position = std::clamp(position, 0.0, 1.0);
    for (std::size_t i = 1; i < kStops.size(); ++i) {
        if (position > kStops[i].position) continue;
        const ColourStop& a = kStops[i - 1];
        const ColourStop& b = kStops[i];
        const double t = (position - a.position) / (b.position - a.position);
        return {Mix(a.colour.red, b.colour.red, t), Mix(a.colour.green, b.colour.green, t),
                Mix(a.colour.blue, b.colour.blue, t)};
    }
    return kStops.back().colour;
}

double DotDiameter(double position, std::int32_t drawnVertices) {
    // About 3 to 11 points for a couple of thousand vertices, half that for
    // ten thousand, and from ten times as many on a third.
    const double crowd = std::clamp(std::sqrt(2500.0 / std::max(1, drawnVertices)), 0.3, 1.2);
    return crowd * 2.5 * (1.0 + 3.0 * std::clamp(position, 0.0, 1.0));
}

double EdgeOpacity(double coverage) {
    constexpr double kThrough = 0.75;  // of the white, where the lines are as dense as the average
    if (!(coverage > 0)) return kMostOpaque;
    return std::clamp(1.0 - std::pow(kThrough, 1.0 / coverage), kLeastOpaque, kMostOpaque);
}

double MeanEdgeCoverage(std::span<const PlanePoint> points, std::span<const VertexPair> edges, double scale,
                        const PlaneBounds& bounds, double width) {
    const double area = bounds.Width() * bounds.Height() * scale * scale;
    if (!(area > 0)) return 0;
    double length = 0;
    for (const VertexPair& e : edges) {
        length += std::hypot(points[e.first].x - points[e.second].x, points[e.first].y - points[e.second].y);
    }
    return length * scale * width / area;
}

std::vector<std::int32_t> KeyDegrees(const DegreeScale& scale) {
    std::vector<std::int32_t> degrees{scale.Lowest()};
    if (scale.Highest() == scale.Lowest()) return degrees;
    // Round numbers at least a sixth of the scale from their neighbours.
    constexpr double kGap = 1.0 / 6.0;
    std::vector<std::int32_t> round;
    for (std::int64_t decade = 1; decade <= scale.Highest(); decade *= 10) {
        for (const std::int64_t step : {1, 2, 5}) {
            const std::int64_t value = decade * step;
            if (value > scale.Lowest() && value < scale.Highest()) round.push_back(static_cast<std::int32_t>(value));
        }
    }
    for (const std::int32_t value : round) {
        const double at = scale.Position(value);
        if (at - scale.Position(degrees.back()) >= kGap && 1.0 - at >= kGap) degrees.push_back(value);
    }
    degrees.push_back(scale.Highest());
    // Six at most: drop every other inner one until they fit.
    while (degrees.size() > 6) {
        for (std::size_t i = 1; i + 1 < degrees.size(); ++i) degrees.erase(degrees.begin() + static_cast<long>(i));
    }
    return degrees;
}

}  // namespace nexorin
