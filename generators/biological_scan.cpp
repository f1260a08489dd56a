#include "generators/biological_scan.h"

#include <cmath>
#include <limits>

namespace nexorin {

namespace {

// Far wider than the real gap between sqrt(q)/100 and the rounded distance
// (the coordinates are off k/100 by at most 2^-24 relative, the roundings add
// a few 2^-24 more), and narrow enough that only a few grid distances fall
// inside it.
constexpr double kMargin = 1e-4;
constexpr std::int32_t kNeverQ = std::numeric_limits<std::int32_t>::max();

std::int16_t GridIndex(float coordinate, bool& onGrid) {
    const long k = std::lround(static_cast<double>(coordinate) * 100.0);
    if (k < -100 || k > 100 || static_cast<float>(k) / 100.0f != coordinate) {
        onGrid = false;
        return 0;
    }
    return static_cast<std::int16_t>(k);
}

}  // namespace

NeighbourScan::NeighbourScan(const Graph& graph, DistanceMetric metric, float radius)
    : graph_(graph), spatial_(metric == DistanceMetric::Euclid3D), radius_(radius) {
    const std::int32_t n = graph.vertexCount;
    kx_.resize(static_cast<std::size_t>(n));
    ky_.resize(static_cast<std::size_t>(n));
    kz_.resize(static_cast<std::size_t>(n));
    bool onGrid = true;
    for (std::int32_t i = 0; i < n; ++i) {
        kx_[i] = GridIndex(graph.nodes[i].x, onGrid);
        ky_[i] = GridIndex(graph.nodes[i].y, onGrid);
        kz_[i] = spatial_ ? GridIndex(graph.nodes[i].z, onGrid) : 0;
    }

    const double r = static_cast<double>(radius);
    if (!onGrid || std::isnan(r)) {
        // Nothing can be decided on the grid: every pair takes the exact check.
        surelyIn_ = -1;
        surelyOut_ = kNeverQ;
        return;
    }
    const double inner = (r - kMargin) * 100.0;
    const double outer = (r + kMargin) * 100.0;
    const double maxQ = 3.0 * 200.0 * 200.0 + 1.0;
    surelyIn_ = inner < 0.0 ? -1 : static_cast<std::int32_t>(std::floor(std::fmin(inner * inner, maxQ)));
    surelyOut_ = outer <= 0.0 ? 0 : static_cast<std::int32_t>(std::ceil(std::fmin(outer * outer, maxQ + 1.0)));
}

float NeighbourScan::RoundedDistance(std::int32_t c, std::int32_t t) const {
    const NodeData& a = graph_.nodes[c];
    const NodeData& b = graph_.nodes[t];
    return static_cast<float>(spatial_ ? Distance3D(a, b) : Distance2D(a, b));
}

std::int32_t NeighbourScan::CollectRange(std::int32_t c, std::int32_t begin, std::int32_t end, std::int32_t* out,
                                         std::int32_t count) const {
    const std::int32_t cx = kx_[c];
    const std::int32_t cy = ky_[c];
    const std::int32_t cz = kz_[c];
    const std::int16_t* kx = kx_.data();
    const std::int16_t* ky = ky_.data();
    const std::int16_t* kz = kz_.data();
    const std::int32_t in = surelyIn_;
    const std::int32_t outside = surelyOut_;
    // In blocks: first the grid distances, a loop the compiler turns into
    // vector code, then the selection.
    constexpr std::int32_t kBlock = 512;
    std::int32_t q[kBlock];
    for (std::int32_t first = begin; first < end; first += kBlock) {
        const std::int32_t size = end - first < kBlock ? end - first : kBlock;
        for (std::int32_t i = 0; i < size; ++i) {
            const std::int32_t dx = cx - kx[first + i];
            const std::int32_t dy = cy - ky[first + i];
            const std::int32_t dz = cz - kz[first + i];
            q[i] = dx * dx + dy * dy + dz * dz;
        }
        for (std::int32_t i = 0; i < size; ++i) {
            const std::int32_t t = first + i;
            // Written unconditionally and kept only when t is a candidate: no
            // branch to mispredict in the common case.
            out[count] = t;
            bool candidate = q[i] <= in;
            if (q[i] > in && q[i] < outside) [[unlikely]] {
                candidate = ExactlyWithin(c, t);
            }
            count += candidate ? 1 : 0;
        }
    }
    return count;
}

std::int32_t NeighbourScan::Collect(std::int32_t c, std::int32_t begin, std::int32_t end, std::int32_t skip,
                                    std::int32_t* out, std::int32_t count) const {
    if (skip >= begin && skip < end) {
        count = CollectRange(c, begin, skip, out, count);
        return CollectRange(c, skip + 1, end, out, count);
    }
    return CollectRange(c, begin, end, out, count);
}

}  // namespace nexorin
