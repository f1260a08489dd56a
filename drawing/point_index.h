#pragma once
// Finds the point nearest to a place, for the vertex under the mouse: the
// points are filed in a grid of square cells, so a look costs the points in
// the cells near the place, not all of them.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "drawing/force_layout.h"

namespace nexorin {

class PointIndex {
public:
    PointIndex() = default;
    explicit PointIndex(std::span<const PlanePoint> points);

    // The point nearest to at within radius, or nothing. Of points equally
    // near, the last: given in the order they are painted, that is the one
    // on top.
    std::optional<std::int32_t> Nearest(PlanePoint at, double radius) const;

private:
    std::int64_t CellOf(std::int64_t column, std::int64_t row) const { return row * columns_ + column; }

    std::vector<PlanePoint> points_;
    double left_ = 0;
    double bottom_ = 0;
    double cell_ = 1;
    std::int64_t columns_ = 0;
    std::int64_t rows_ = 0;
    std::vector<std::int64_t> cellStart_;  // cells + 1 offsets into filed_
    std::vector<std::int32_t> filed_;      // point indices, cell by cell, ascending in each
};

}  // namespace nexorin
