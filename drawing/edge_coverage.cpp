#include "drawing/edge_coverage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace nexorin {

namespace {

// Cuts the line to the rectangle [low, high] on both axes (Liang-Barsky);
// false when nothing of it is inside.
bool Clip(double& x0, double& y0, double& x1, double& y1, double lowX, double lowY, double highX, double highY) {
    double from = 0;
    double to = 1;
    const double dx = x1 - x0;
    const double dy = y1 - y0;
    const std::array<std::pair<double, double>, 4> sides{{
        {-dx, x0 - lowX},
        {dx, highX - x0},
        {-dy, y0 - lowY},
        {dy, highY - y0},
    }};
    for (const auto& [p, q] : sides) {
        if (p == 0) {
            if (q < 0) return false;
            continue;
        }
        const double t = q / p;
        if (p < 0) {
            from = std::max(from, t);
        } else {
            to = std::min(to, t);
        }
        if (from > to) return false;
    }
    const double ax = x0 + from * dx;
    const double ay = y0 + from * dy;
    x1 = x0 + to * dx;
    y1 = y0 + to * dy;
    x0 = ax;
    y0 = ay;
    return true;
}

}  // namespace

EdgeCoverage::EdgeCoverage(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      cells_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0.0f) {}

void EdgeCoverage::AddLine(double x0, double y0, double x1, double y1, float weight) {
    if (width_ == 0 || height_ == 0) return;
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1)) return;
    // In pixel-centre coordinates: pixel i spans [i - 0.5, i + 0.5].
    x0 -= 0.5;
    y0 -= 0.5;
    x1 -= 0.5;
    y1 -= 0.5;
    if (!Clip(x0, y0, x1, y1, -0.5, -0.5, width_ - 0.5, height_ - 0.5)) return;
    const bool steep = std::fabs(y1 - y0) > std::fabs(x1 - x0);
    if (steep) {
        std::swap(x0, y0);
        std::swap(x1, y1);
    }
    if (x0 > x1) {
        std::swap(x0, x1);
        std::swap(y0, y1);
    }
    // One step per pixel column the line's major axis crosses; the pixel
    // rows either side of the line share the weight by their distance.
    const auto first = static_cast<std::int64_t>(std::lround(x0));
    const auto last = static_cast<std::int64_t>(std::lround(x1));
    const double slope = x1 > x0 ? (y1 - y0) / (x1 - x0) : 0.0;
    // A slanted line is longer per column: it covers that much more.
    weight *= static_cast<float>(std::sqrt(1.0 + slope * slope));
    for (std::int64_t x = first; x <= last; ++x) {
        const double y = y0 + slope * (static_cast<double>(x) - x0);
        const double below = std::floor(y);
        const auto row = static_cast<std::int64_t>(below);
        const auto share = static_cast<float>(y - below);
        if (steep) {
            Plot(row, x, weight * (1.0f - share));
            Plot(row + 1, x, weight * share);
        } else {
            Plot(x, row, weight * (1.0f - share));
            Plot(x, row + 1, weight * share);
        }
    }
}

std::vector<std::uint32_t> EdgeCoverage::Pixels(Rgb colour, double opacity) const {
    std::vector<std::uint32_t> pixels(cells_.size(), 0u);
    opacity = std::clamp(opacity, 0.0, 1.0);
    if (opacity <= 0) return pixels;
    // (1 - a)^k as exp(k log(1 - a)); a fully opaque line covers at once.
    const double through = opacity < 1 ? std::log1p(-opacity) : -1e9;
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        const float k = cells_[i];
        if (k <= 0) continue;
        const double alpha = 1.0 - std::exp(through * static_cast<double>(k));
        const auto a = static_cast<std::uint32_t>(std::lround(255.0 * alpha));
        if (a == 0) continue;
        auto premultiplied = [a](std::uint8_t c) { return static_cast<std::uint32_t>((c * a + 127) / 255); };
        pixels[i] = (a << 24) | (premultiplied(colour.red) << 16) | (premultiplied(colour.green) << 8) |
                    premultiplied(colour.blue);
    }
    return pixels;
}

}  // namespace nexorin
