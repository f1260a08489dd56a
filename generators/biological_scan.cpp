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
constexpr std::int32_t kWideReach = 24;

// in < q < outside in one comparison: two would make a branch on which side
// of the radius q lies, which near the radius is a coin toss.
bool InMargin(std::int32_t q, std::int32_t in, std::int32_t outside) {
    const std::uint32_t low = static_cast<std::uint32_t>(in) + 1u;
    return static_cast<std::uint32_t>(q) - low < static_cast<std::uint32_t>(outside) - low;
}

// The least and the greatest distance, in grid steps along one axis, from
// grid position p to a cell covering positions from .. to.
std::int32_t NearestStep(std::int32_t p, std::int32_t from, std::int32_t to) {
    return p < from ? from - p : (p > to ? p - to : 0);
}
std::int32_t FarthestStep(std::int32_t p, std::int32_t from, std::int32_t to) { return std::max(p - from, to - p); }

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
    if (onGrid) {
        std::int32_t exact[201];
        exactGrid_ = true;
        for (std::int32_t k = -100; k <= 100; ++k) {
            const double scaled = std::ldexp(static_cast<double>(static_cast<float>(k) / 100.0f), 30);
            exact[k + 100] = static_cast<std::int32_t>(scaled);
            exactGrid_ = exactGrid_ && static_cast<double>(exact[k + 100]) == scaled;
        }
        if (exactGrid_) {
            ex_.resize(static_cast<std::size_t>(n));
            ey_.resize(static_cast<std::size_t>(n));
            ez_.resize(static_cast<std::size_t>(n));
            for (std::int32_t i = 0; i < n; ++i) {
                ex_[i] = exact[kx_[i] + 100];
                ey_[i] = exact[ky_[i] + 100];
                ez_[i] = exact[kz_[i] + 100];
            }
        }
        doubleTotals_ = exactGrid_ && n < (1 << 20) && r >= 0.0 && r <= 4.0;
    }
    if (!onGrid || std::isnan(r)) {
        // Nothing can be decided on the grid: every pair takes the exact check.
        surelyIn_ = -1;
        surelyOut_ = kNeverQ;
        return;
    }
    gridDecides_ = true;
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
    // A wide reach takes smaller cells, down to 8 grid steps in the plane:
    // then most cells near a centre lie wholly inside or wholly outside the
    // radius, and there are not so many that visiting them costs more.
    std::int32_t side = std::max(1, (reachSteps + 1) / 2);
    if (reachSteps >= kWideReach)
        side = spatial_ ? std::max(12, (reachSteps + 1) / 4) : std::max(8, (reachSteps + 1) / 8);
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
    std::vector<std::int32_t> next(cellStart_.begin(), cellStart_.end() - 1);
    for (std::int32_t t = 0; t < n; ++t) cellVertices_[next[cellOf[t]]++] = t;
    cellKx_.resize(static_cast<std::size_t>(n));
    cellKy_.resize(static_cast<std::size_t>(n));
    cellKz_.resize(static_cast<std::size_t>(n));
    for (std::int32_t i = 0; i < n; ++i) {
        cellKx_[i] = kx_[cellVertices_[i]];
        cellKy_[i] = ky_[cellVertices_[i]];
        cellKz_[i] = kz_[cellVertices_[i]];
    }
}

float NeighbourScan::ChainDistance(std::int32_t c, std::int32_t t) const {
    const NodeData& a = graph_.nodes[c];
    const NodeData& b = graph_.nodes[t];
    return static_cast<float>(spatial_ ? Distance3D(a, b) : Distance2D(a, b));
}

void NeighbourScan::RoundedDistances(std::int32_t c, const std::int32_t* candidates, std::int32_t count,
                                     float* out) const {
    if (!exactGrid_) {
        for (std::int32_t i = 0; i < count; ++i) out[i] = ChainDistance(c, candidates[i]);
        return;
    }
    // GridDistance in blocks, so that the square roots, the slow step, run
    // two to an instruction.
    const std::int64_t cx = ex_[c];
    const std::int64_t cy = ey_[c];
    const std::int64_t cz = ez_[c];
    constexpr std::int32_t kBlock = 256;
    double sums[kBlock];
    double roots[kBlock];
    for (std::int32_t first = 0; first < count; first += kBlock) {
        const std::int32_t size = std::min(kBlock, count - first);
        for (std::int32_t i = 0; i < size; ++i) {
            const std::int32_t t = candidates[first + i];
            const std::int64_t dx = cx - ex_[t];
            const std::int64_t dy = cy - ey_[t];
            const std::int64_t dz = cz - ez_[t];
            const std::uint64_t sum = static_cast<std::uint64_t>(dx * dx) + static_cast<std::uint64_t>(dy * dy) +
                                      static_cast<std::uint64_t>(dz * dz);
            sums[i] = static_cast<double>(sum) * 0x1p-60;
        }
        for (std::int32_t i = 0; i < size; ++i) roots[i] = std::sqrt(sums[i]);
        for (std::int32_t i = 0; i < size; ++i) {
            out[first + i] = static_cast<float>(roots[i]);
            if ((std::bit_cast<std::uint64_t>(roots[i]) & 0x1FFFFFFFu) == 0x10000000u) [[unlikely]] {
                out[first + i] = static_cast<float>(std::sqrt(static_cast<long double>(sums[i])));
            }
        }
    }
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
            if (InMargin(q[i], in, outside)) [[unlikely]] {
                candidate = ExactlyWithin(c, t);
            }
            count += candidate ? 1 : 0;
        }
    }
    return count;
}

template <class Visit>
bool NeighbourScan::VisitCells(std::int32_t c, std::int32_t begin, std::int32_t end, std::int32_t farthestIn,
                               const Visit& visit) const {
    const std::int32_t cx = kx_[c];
    const std::int32_t cy = ky_[c];
    const std::int32_t cz = kz_[c];
    const std::int32_t side = cellSide_;
    const std::int32_t perAxis = cellsPerAxis_;
    const std::int32_t outside = surelyOut_;
    auto low = [this](std::int32_t g) { return std::max(0, g - reach_); };
    auto high = [this, perAxis](std::int32_t g) { return std::min(perAxis - 1, g + reach_); };
    // Grid steps from the centre to a cell's near and far side on one axis.
    auto span = [side](std::int32_t p, std::int32_t cell, std::int32_t& nearest, std::int32_t& farthest) {
        const std::int32_t from = cell * side;
        const std::int32_t to = std::min(200, from + side - 1);
        nearest = NearestStep(p, from, to);
        farthest = FarthestStep(p, from, to);
    };
    const std::int32_t gx = (cx + 100) / side;
    const std::int32_t gy = (cy + 100) / side;
    const std::int32_t gz = spatial_ ? (cz + 100) / side : 0;
    const std::int32_t zFrom = spatial_ ? low(gz) : 0;
    const std::int32_t zTo = spatial_ ? high(gz) : 0;
    const std::int32_t* vertices = cellVertices_.data();
    for (std::int32_t z = zFrom; z <= zTo; ++z) {
        std::int32_t nearZ = 0;
        std::int32_t farZ = 0;
        if (spatial_) span(cz + 100, z, nearZ, farZ);
        for (std::int32_t y = low(gy); y <= high(gy); ++y) {
            std::int32_t nearY = 0;
            std::int32_t farY = 0;
            span(cy + 100, y, nearY, farY);
            const std::int32_t rowCell = (z * perAxis + y) * perAxis;
            for (std::int32_t x = low(gx); x <= high(gx); ++x) {
                std::int32_t nearX = 0;
                std::int32_t farX = 0;
                span(cx + 100, x, nearX, farX);
                const std::int32_t nearQ = nearX * nearX + nearY * nearY + nearZ * nearZ;
                if (nearQ >= outside) continue;
                const std::size_t cell = static_cast<std::size_t>(rowCell) + static_cast<std::size_t>(x);
                std::int32_t from = cellStart_[cell];
                std::int32_t to = cellStart_[cell + 1];
                if (begin > 0) {
                    from =
                        static_cast<std::int32_t>(std::lower_bound(vertices + from, vertices + to, begin) - vertices);
                }
                if (to > from && vertices[to - 1] >= end) {
                    to = static_cast<std::int32_t>(std::lower_bound(vertices + from, vertices + to, end) - vertices);
                }
                if (to <= from) continue;
                const std::int32_t farQ = farX * farX + farY * farY + farZ * farZ;
                if (visit(from, to, farQ <= farthestIn)) return true;
            }
        }
    }
    return false;
}

std::int32_t NeighbourScan::CollectFromCells(std::int32_t c, std::int32_t begin, std::int32_t end, std::int32_t skip,
                                             ScanScratch& scratch) const {
    const std::int32_t cx = kx_[c];
    const std::int32_t cy = ky_[c];
    const std::int32_t cz = kz_[c];
    const std::int32_t in = surelyIn_;
    const std::int32_t outside = surelyOut_;
    const std::int32_t* vertices = cellVertices_.data();
    const std::int16_t* kx = cellKx_.data();
    const std::int16_t* ky = cellKy_.data();
    const std::int16_t* kz = cellKz_.data();
    std::vector<std::int32_t>& list = scratch.candidates;
    std::int32_t count = 0;
    VisitCells(c, begin, end, in, [&](std::int32_t from, std::int32_t to, bool whole) {
        // Room for the whole run: every vertex is written, kept or not.
        const auto needed = static_cast<std::size_t>(count) + static_cast<std::size_t>(to - from);
        if (list.size() < needed) list.resize(std::max(2 * list.size(), needed));
        std::int32_t* out = list.data();
        if (whole) {
            // The whole cell is within the radius.
            std::copy(vertices + from, vertices + to, out + count);
            count += to - from;
            return false;
        }
        for (std::int32_t i = from; i < to; ++i) {
            const std::int32_t dx = cx - kx[i];
            const std::int32_t dy = cy - ky[i];
            const std::int32_t dz = cz - kz[i];
            const std::int32_t q = dx * dx + dy * dy + dz * dz;
            // Written unconditionally and kept only for a candidate.
            out[count] = vertices[i];
            bool candidate = q <= in;
            if (InMargin(q, in, outside)) [[unlikely]] {
                candidate = ExactlyWithin(c, vertices[i]);
            }
            count += candidate ? 1 : 0;
        }
        return false;
    });
    std::int32_t* out = list.data();
    // The centre itself, when it is to be left out, is found in the ordered list.
    const bool dropSkip = skip >= begin && skip < end;
    // Many candidates against the range go through the marks, whose words
    // are read in order; few are sorted.
    if (static_cast<std::int64_t>(count) * 512 < static_cast<std::int64_t>(end) - begin) {
        std::sort(out, out + count);
        if (dropSkip) {
            std::int32_t* found = std::lower_bound(out, out + count, skip);
            if (found != out + count && *found == skip) {
                std::copy(found + 1, out + count, found);
                --count;
            }
        }
        return count;
    }
    const std::size_t words = kx_.size() / 64 + 1;
    if (scratch.marks.size() < words) scratch.marks.assign(words, 0);
    std::uint64_t* marks = scratch.marks.data();
    for (std::int32_t k = 0; k < count; ++k) {
        marks[out[k] >> 6] |= std::uint64_t{1} << (out[k] & 63);
    }
    if (dropSkip) {
        const std::uint64_t bit = std::uint64_t{1} << (skip & 63);
        if ((marks[skip >> 6] & bit) != 0) {
            marks[skip >> 6] &= ~bit;
            --count;
        }
    }
    std::int32_t k = 0;
    for (std::int32_t word = begin >> 6; k < count; ++word) {
        std::uint64_t bits = marks[word];
        if (bits == 0) continue;
        marks[word] = 0;
        for (; bits != 0; bits &= bits - 1) out[k++] = word * 64 + std::countr_zero(bits);
    }
    return count;
}

std::int32_t NeighbourScan::Collect(std::int32_t c, std::int32_t begin, std::int32_t end, std::int32_t skip,
                                    ScanScratch& scratch) const {
    if (cellsPerAxis_ > 0) return CollectFromCells(c, begin, end, skip, scratch);
    std::vector<std::int32_t>& list = scratch.candidates;
    if (list.size() < static_cast<std::size_t>(std::max(0, end - begin))) {
        list.resize(static_cast<std::size_t>(end - begin));
    }
    if (skip >= begin && skip < end) {
        const std::int32_t count = CollectRange(c, begin, skip, list.data(), 0);
        return CollectRange(c, skip + 1, end, list.data(), count);
    }
    return CollectRange(c, begin, end, list.data(), 0);
}

bool NeighbourScan::AnyCandidate(std::int32_t c, std::int32_t begin, std::int32_t end, std::int32_t skip) const {
    const std::int32_t cx = kx_[c];
    const std::int32_t cy = ky_[c];
    const std::int32_t cz = kz_[c];
    const std::int32_t in = surelyIn_;
    const std::int32_t outside = surelyOut_;
    auto isCandidate = [&](std::int32_t t, std::int32_t kxT, std::int32_t kyT, std::int32_t kzT) {
        if (t == skip) return false;
        const std::int32_t dx = cx - kxT;
        const std::int32_t dy = cy - kyT;
        const std::int32_t dz = cz - kzT;
        const std::int32_t q = dx * dx + dy * dy + dz * dz;
        if (q <= in) return true;
        return InMargin(q, in, outside) && ExactlyWithin(c, t);
    };
    if (cellsPerAxis_ == 0) {
        for (std::int32_t t = begin; t < end; ++t) {
            if (isCandidate(t, kx_[t], ky_[t], kz_[t])) return true;
        }
        return false;
    }
    const std::int32_t* vertices = cellVertices_.data();
    return VisitCells(c, begin, end, in, [&](std::int32_t from, std::int32_t to, bool whole) {
        if (whole) return to - from > 1 || vertices[from] != skip;
        for (std::int32_t i = from; i < to; ++i) {
            if (isCandidate(vertices[i], cellKx_[i], cellKy_[i], cellKz_[i])) return true;
        }
        return false;
    });
}

bool NeighbourScan::AnyWeighing(std::int32_t c, std::int32_t begin, std::int32_t end, double weight) const {
    if (!gridDecides_) return false;
    // A grid distance of at most reach steps is a distance of at most
    // radius - weight, whatever the roundings.
    const double reach = (static_cast<double>(radius_) - weight - kMargin) * 100.0;
    if (!(reach >= 0.0)) return false;
    const auto within = static_cast<std::int32_t>(std::floor(std::fmin(reach * reach, 3.0 * 200.0 * 200.0)));
    const std::int32_t cx = kx_[c];
    const std::int32_t cy = ky_[c];
    const std::int32_t cz = kz_[c];
    auto near = [&](std::int32_t kxT, std::int32_t kyT, std::int32_t kzT) {
        const std::int32_t dx = cx - kxT;
        const std::int32_t dy = cy - kyT;
        const std::int32_t dz = cz - kzT;
        return dx * dx + dy * dy + dz * dz <= within;
    };
    if (cellsPerAxis_ == 0) {
        for (std::int32_t t = begin; t < end; ++t) {
            if (near(kx_[t], ky_[t], kz_[t])) return true;
        }
        return false;
    }
    return VisitCells(c, begin, end, within, [&](std::int32_t from, std::int32_t to, bool whole) {
        if (whole) return true;
        for (std::int32_t i = from; i < to; ++i) {
            if (near(cellKx_[i], cellKy_[i], cellKz_[i])) return true;
        }
        return false;
    });
}

}  // namespace nexorin
