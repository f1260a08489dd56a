#include "generators/biological_scan.h"

#include <algorithm>
#include <bit>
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
    BuildCells();
}

void NeighbourScan::BuildCells() {
    const std::int32_t n = static_cast<std::int32_t>(kx_.size());
    // Past 200 grid steps on an axis every vertex can be a candidate.
    const std::int32_t maxQ = 3 * 200 * 200;
    if (surelyOut_ <= 0 || surelyOut_ > maxQ || n == 0) return;
    // The largest grid distance on one axis that a candidate can have.
    std::int32_t reachSteps = static_cast<std::int32_t>(std::sqrt(static_cast<double>(surelyOut_ - 1)));
    while (reachSteps * reachSteps > surelyOut_ - 1) --reachSteps;
    while ((reachSteps + 1) * (reachSteps + 1) <= surelyOut_ - 1) ++reachSteps;
    // Cells of about half the reach; no more cells than a few per vertex.
    const int dimensions = spatial_ ? 3 : 2;
    std::int32_t side = std::max(1, (reachSteps + 1) / 2);
    auto cellCount = [dimensions](std::int32_t perAxis) {
        std::int64_t cells = 1;
        for (int d = 0; d < dimensions; ++d) cells *= perAxis;
        return cells;
    };
    while (cellCount(200 / side + 1) > 4 * static_cast<std::int64_t>(n) + 16) side *= 2;
    const std::int32_t perAxis = 200 / side + 1;
    const std::int32_t reach = (reachSteps + side - 1) / side;
    // Cells even when a centre looks at all of them: the candidates come
    // out of the cells, ordered through the marks, faster than out of a scan
    // of every vertex.
    cellSide_ = side;
    cellsPerAxis_ = perAxis;
    reach_ = reach;
    const std::size_t cells = static_cast<std::size_t>(cellCount(perAxis));
    cellStart_.assign(cells + 1, 0);
    std::vector<std::int32_t> cellOf(static_cast<std::size_t>(n));
    for (std::int32_t t = 0; t < n; ++t) {
        const std::int32_t gx = (kx_[t] + 100) / side;
        const std::int32_t gy = (ky_[t] + 100) / side;
        const std::int32_t gz = (kz_[t] + 100) / side;
        cellOf[t] = spatial_ ? (gz * perAxis + gy) * perAxis + gx : gy * perAxis + gx;
        ++cellStart_[static_cast<std::size_t>(cellOf[t]) + 1];
    }
    for (std::size_t k = 0; k < cells; ++k) cellStart_[k + 1] += cellStart_[k];
    cellVertices_.resize(static_cast<std::size_t>(n));
    marks_.assign(static_cast<std::size_t>(n) / 64 + 1, 0);
    std::vector<std::int32_t> next(cellStart_.begin(), cellStart_.end() - 1);
    for (std::int32_t t = 0; t < n; ++t) cellVertices_[next[cellOf[t]]++] = t;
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

std::int32_t NeighbourScan::CollectFromCells(std::int32_t c, std::int32_t begin, std::int32_t end, std::int32_t skip,
                                             std::int32_t* out, std::int32_t count) const {
    const std::int32_t first = count;
    const std::int32_t cx = kx_[c];
    const std::int32_t cy = ky_[c];
    const std::int32_t cz = kz_[c];
    const std::int32_t side = cellSide_;
    const std::int32_t perAxis = cellsPerAxis_;
    auto low = [this](std::int32_t g) { return std::max(0, g - reach_); };
    auto high = [this, perAxis](std::int32_t g) { return std::min(perAxis - 1, g + reach_); };
    const std::int32_t gx = (cx + 100) / side;
    const std::int32_t gy = (cy + 100) / side;
    const std::int32_t gz = spatial_ ? (cz + 100) / side : 0;
    const std::int32_t zFrom = spatial_ ? low(gz) : 0;
    const std::int32_t zTo = spatial_ ? high(gz) : 0;
    for (std::int32_t z = zFrom; z <= zTo; ++z) {
        for (std::int32_t y = low(gy); y <= high(gy); ++y) {
            const std::int32_t rowCell = (z * perAxis + y) * perAxis;
            for (std::int32_t x = low(gx); x <= high(gx); ++x) {
                const std::int32_t* cellFrom =
                    cellVertices_.data() + cellStart_[static_cast<std::size_t>(rowCell) + static_cast<std::size_t>(x)];
                const std::int32_t* cellTo =
                    cellVertices_.data() + cellStart_[static_cast<std::size_t>(rowCell + x) + 1];
                if (begin > 0) cellFrom = std::lower_bound(cellFrom, cellTo, begin);
                for (const std::int32_t* p = cellFrom; p != cellTo && *p < end; ++p) {
                    const std::int32_t t = *p;
                    const std::int32_t dx = cx - kx_[t];
                    const std::int32_t dy = cy - ky_[t];
                    const std::int32_t dz = cz - kz_[t];
                    const std::int32_t q = dx * dx + dy * dy + dz * dz;
                    if (q >= surelyOut_ || t == skip) continue;
                    if (q > surelyIn_ && !ExactlyWithin(c, t)) continue;
                    out[count++] = t;
                }
            }
        }
    }
    // Many candidates against the range go through the marks, whose words
    // are read in order; few are sorted.
    if (static_cast<std::int64_t>(count - first) * 512 < static_cast<std::int64_t>(end) - begin) {
        std::sort(out + first, out + count);
        return count;
    }
    std::uint64_t* marks = marks_.data();
    for (std::int32_t k = first; k < count; ++k) {
        marks[out[k] >> 6] |= std::uint64_t{1} << (out[k] & 63);
    }
    std::int32_t k = first;
    for (std::int32_t word = begin >> 6; k < count; ++word) {
        std::uint64_t bits = marks[word];
        if (bits == 0) continue;
        marks[word] = 0;
        for (; bits != 0; bits &= bits - 1) out[k++] = word * 64 + std::countr_zero(bits);
    }
    return count;
}

std::int32_t NeighbourScan::Collect(std::int32_t c, std::int32_t begin, std::int32_t end, std::int32_t skip,
                                    std::int32_t* out, std::int32_t count) const {
    if (cellsPerAxis_ > 0) return CollectFromCells(c, begin, end, skip, out, count);
    if (skip >= begin && skip < end) {
        count = CollectRange(c, begin, skip, out, count);
        return CollectRange(c, skip + 1, end, out, count);
    }
    return CollectRange(c, begin, end, out, count);
}

}  // namespace nexorin
