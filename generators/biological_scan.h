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

#include <cstdint>
#include <vector>

#include "generators/biological_graph.h"
#include "network/graph.h"

namespace nexorin {

class NeighbourScan {
public:
    NeighbourScan(const Graph& graph, DistanceMetric metric, float radius);

    // The distance from centre c to t as the binding rules use it: the
    // extended-precision distance rounded to a 32-bit float.
    float RoundedDistance(std::int32_t c, std::int32_t t) const;

    // Appends the candidates t of centre c with begin <= t < end and t != skip,
    // in ascending order. out must have room for end - begin more entries past
    // count; returns the new count.
    std::int32_t Collect(std::int32_t c, std::int32_t begin, std::int32_t end, std::int32_t skip, std::int32_t* out,
                         std::int32_t count) const;

    float Radius() const { return radius_; }

private:
    bool ExactlyWithin(std::int32_t c, std::int32_t t) const { return !(RoundedDistance(c, t) > radius_); }
    std::int32_t CollectRange(std::int32_t c, std::int32_t begin, std::int32_t end, std::int32_t* out,
                              std::int32_t count) const;
    std::int32_t CollectFromCells(std::int32_t c, std::int32_t begin, std::int32_t end, std::int32_t skip,
                                  std::int32_t* out, std::int32_t count) const;
    void BuildCells();

    const Graph& graph_;
    bool spatial_;
    float radius_;
    // q <= surelyIn_: candidate; q >= surelyOut_: not; otherwise exact check.
    std::int32_t surelyIn_ = -1;
    std::int32_t surelyOut_ = 0;
    std::vector<std::int16_t> kx_, ky_, kz_;  // grid index k of each coordinate, -100 .. 100

    // Cells of cellSide_ grid steps per axis (none when cellsPerAxis_ is 0);
    // the vertices of cell k are cellVertices_[cellStart_[k] .. cellStart_[k+1]),
    // ascending. A candidate lies at most reach_ cells away on each axis.
    std::int32_t cellSide_ = 0;
    std::int32_t cellsPerAxis_ = 0;
    std::int32_t reach_ = 0;
    std::vector<std::int32_t> cellStart_;
    std::vector<std::int32_t> cellVertices_;
    // One bit per vertex, all clear between calls: puts many candidates in
    // ascending order faster than sorting them.
    mutable std::vector<std::uint64_t> marks_;
};

}  // namespace nexorin
