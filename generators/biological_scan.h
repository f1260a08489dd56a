#pragma once
// Which vertices lie within the cutoff radius of a centre, without computing
// most distances. Every position is k/100 on each axis for a whole k, so the
// squared grid distance q = sum of (k_c - k_t)^2 is an integer, and the real
// distance differs from sqrt(q)/100 by far less than 1e-6. Pairs whose grid
// distance is more than a safety margin from the radius are decided by q
// alone; the few in the margin are decided by the exact rounded distance.
// The result is therefore exactly "rounded distance <= radius".
// When every position is on the grid and the radius leaves some pairs out,
// the vertices are also filed in grid cells, and a centre looks only at the
// cells that can hold a candidate; the candidates are then put into
// ascending order.

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "generators/biological_graph.h"
#include "network/graph.h"

namespace nexorin {

// A thread's working lists for the scan and the weights.
struct ScanScratch {
    std::vector<std::int32_t> candidates;
    std::vector<std::int32_t> thresholds;
    std::vector<float> distances;
    // One bit per vertex, all clear between calls: puts many candidates in
    // ascending order faster than sorting them.
    std::vector<std::uint64_t> marks;
};

class NeighbourScan {
public:
    NeighbourScan(const Graph& graph, DistanceMetric metric, float radius);

    // The distance from centre c to t as the binding rules use it: the
    // extended-precision distance rounded to a 32-bit float.
    float RoundedDistance(std::int32_t c, std::int32_t t) const {
        return exactGrid_ ? GridDistance(c, t) : ChainDistance(c, t);
    }

    // Whether a running total of (radius - distance) terms may be kept in
    // double instead of long double with the same float after every step:
    // on the grid every term and every total is a multiple of 2^-30 (or of
    // the radius's last bit when only distance 0 is within it), and with
    // fewer than 2^20 vertices each exact sum fits in 53 bits, so both
    // precisions hold it exactly and round it to float once.
    bool DoubleTotalsExact() const { return doubleTotals_; }

    // RoundedDistance(c, t) for every t of candidates[0 .. count), into out.
    void RoundedDistances(std::int32_t c, const std::int32_t* candidates, std::int32_t count, float* out) const;

    // The candidates t of centre c with begin <= t < end and t != skip, in
    // ascending order, into scratch.candidates (grown as needed); returns
    // their count. Safe on several threads at once, each with its own
    // scratch.
    std::int32_t Collect(std::int32_t c, std::int32_t begin, std::int32_t end, std::int32_t skip,
                         ScanScratch& scratch) const;

    // Whether centre c has a candidate t with begin <= t < end, t != skip:
    // Collect's count is above 0, found without collecting.
    bool AnyCandidate(std::int32_t c, std::int32_t begin, std::int32_t end, std::int32_t skip) const;

    // Whether centre c surely has a candidate of linear weight radius - d of
    // at least `weight` (0 < weight) among begin <= t < end: true only when
    // it has; false may also mean the grid cannot tell.
    bool AnyWeighing(std::int32_t c, std::int32_t begin, std::int32_t end, double weight) const;

    float Radius() const { return radius_; }

private:
    // The extended-precision chain itself.
    float ChainDistance(std::int32_t c, std::int32_t t) const;
    // The same float from integers: a grid coordinate times 2^30 is a whole
    // number below 2^30, so the squared differences and their sum are exact
    // in 64 bits, as they are in long double; the sum is rounded to double
    // once. The double root then rounds to the same float as the long double
    // one unless it lies exactly halfway between two floats (then the long
    // double root decides).
    float GridDistance(std::int32_t c, std::int32_t t) const {
        const std::int64_t dx = std::int64_t{ex_[c]} - ex_[t];
        const std::int64_t dy = std::int64_t{ey_[c]} - ey_[t];
        const std::int64_t dz = std::int64_t{ez_[c]} - ez_[t];
        const std::uint64_t sum = static_cast<std::uint64_t>(dx * dx) + static_cast<std::uint64_t>(dy * dy) +
                                  static_cast<std::uint64_t>(dz * dz);
        const double rounded = static_cast<double>(sum) * 0x1p-60;
        const double root = std::sqrt(rounded);
        if ((std::bit_cast<std::uint64_t>(root) & 0x1FFFFFFFu) == 0x10000000u) [[unlikely]] {
            return static_cast<float>(std::sqrt(static_cast<long double>(rounded)));
        }
        return static_cast<float>(root);
    }

    bool ExactlyWithin(std::int32_t c, std::int32_t t) const { return !(RoundedDistance(c, t) > radius_); }
    std::int32_t CollectRange(std::int32_t c, std::int32_t begin, std::int32_t end, std::int32_t* out,
                              std::int32_t count) const;
    std::int32_t CollectFromCells(std::int32_t c, std::int32_t begin, std::int32_t end, std::int32_t skip,
                                  ScanScratch& scratch) const;
    // Calls visit(from, to, whole) for the runs cellVertices_[from .. to) of
    // the cells near centre c that can hold a candidate t, begin <= t < end,
    // whole telling that every vertex of the run is one; stops when visit
    // returns true, and returns whether it did.
    template <class Visit>
    bool VisitCells(std::int32_t c, std::int32_t begin, std::int32_t end, std::int32_t farthestIn,
                    const Visit& visit) const;
    void BuildCells();

    const Graph& graph_;
    bool spatial_;
    float radius_;
    // q <= surelyIn_: candidate; q >= surelyOut_: not; otherwise exact check.
    std::int32_t surelyIn_ = -1;
    std::int32_t surelyOut_ = 0;
    std::vector<std::int16_t> kx_, ky_, kz_;  // grid index k of each coordinate, -100 .. 100
    // Every position on the grid: ex_, ey_, ez_ hold each coordinate times
    // 2^30 (a whole number); z is 0 under the planar metric.
    bool exactGrid_ = false;
    // Every position on the grid and the radius a number: the grid
    // distances decide.
    bool gridDecides_ = false;
    bool doubleTotals_ = false;
    std::vector<std::int32_t> ex_, ey_, ez_;

    // Cells of cellSide_ grid steps per axis (none when cellsPerAxis_ is 0);
    // the vertices of cell k are cellVertices_[cellStart_[k] .. cellStart_[k+1]),
    // ascending. A candidate lies at most reach_ cells away on each axis.
    std::int32_t cellSide_ = 0;
    std::int32_t cellsPerAxis_ = 0;
    std::int32_t reach_ = 0;
    std::vector<std::int32_t> cellStart_;
    std::vector<std::int32_t> cellVertices_;
    std::vector<std::int16_t> cellKx_, cellKy_, cellKz_;  // grid indexes in the order of cellVertices_
};

}  // namespace nexorin
