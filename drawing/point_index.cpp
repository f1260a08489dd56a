/*
 * Files points into a uniform grid with a counting sort, then answers a query by measuring only
 * the points in cells touched by the square around the search circle. The constructor fixes the
 * origin, cell side and cell counts, and Nearest relies on the same values to find the cells
 * again.
 */
#include "drawing/point_index.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "drawing/drawing_view.h"

namespace nexorin {

PointIndex::PointIndex(std::span<const PlanePoint> points) : points_(points.begin(), points.end()) {
    if (points_.empty()) return;
    const PlaneBounds bounds = BoundsOf(points_);
    // About two points a cell over the bounds.
    const double area = bounds.Width() * bounds.Height();
    // For 100 points over 10 by 5, the area 50 gives side 1, hence 11 columns and 6 rows.
    cell_ = std::sqrt(2.0 * area / static_cast<double>(points_.size()));
    // Bounds without area would give side 0, which the counts below cannot be divided by.
    if (!(cell_ > 0)) cell_ = 1;
    left_ = bounds.left;
    bottom_ = bounds.bottom;
    // The cap of 4096 cells an axis keeps long, thin bounds from asking for a huge grid.
    columns_ = std::clamp<std::int64_t>(static_cast<std::int64_t>(bounds.Width() / cell_) + 1, 1, 1 << 12);
    rows_ = std::clamp<std::int64_t>(static_cast<std::int64_t>(bounds.Height() / cell_) + 1, 1, 1 << 12);
    // Refits the side so that the counts, capped or not, still span both extents; in the example
    // it becomes 10/11, the larger quotient.
    cell_ = std::max(bounds.Width() / static_cast<double>(columns_), bounds.Height() / static_cast<double>(rows_));
    auto cellOf = [this](const PlanePoint& p) {
        // A point on the right edge can divide out to columns_, one past the end; the clamp files
        // it in the last column, and likewise for rows.
        const auto column = std::clamp<std::int64_t>(static_cast<std::int64_t>((p.x - left_) / cell_), 0, columns_ - 1);
        const auto row = std::clamp<std::int64_t>(static_cast<std::int64_t>((p.y - bottom_) / cell_), 0, rows_ - 1);
        return CellOf(column, row);
    };
    cellStart_.assign(static_cast<std::size_t>(columns_ * rows_ + 1), 0);
    for (const PlanePoint& p : points_) ++cellStart_[cellOf(p) + 1];
    std::partial_sum(cellStart_.begin(), cellStart_.end(), cellStart_.begin());
    filed_.resize(points_.size());
    std::vector<std::int64_t> next(cellStart_.begin(), cellStart_.end() - 1);
    for (std::size_t i = 0; i < points_.size(); ++i) filed_[next[cellOf(points_[i])]++] = static_cast<std::int32_t>(i);
}

std::optional<std::int32_t> PointIndex::Nearest(PlanePoint at, double radius) const {
    // The negated test turns away a NaN radius as well as a negative one.
    if (points_.empty() || !(radius >= 0)) return std::nullopt;
    auto index = [this](double value, double origin, std::int64_t count) {
        const double cell = std::floor((value - origin) / cell_);
        // Clamped while still a double, because a far-off value might not fit the integer.
        return static_cast<std::int64_t>(std::clamp(cell, 0.0, static_cast<double>(count - 1)));
    };
    // The cells the circle reaches; outside the grid nothing is filed.
    if (at.x + radius < left_ || at.y + radius < bottom_ || at.x - radius > left_ + cell_ * columns_ ||
        at.y - radius > bottom_ + cell_ * rows_) {
        return std::nullopt;
    }
    const std::int64_t column0 = index(at.x - radius, left_, columns_);
    const std::int64_t column1 = index(at.x + radius, left_, columns_);
    const std::int64_t row0 = index(at.y - radius, bottom_, rows_);
    const std::int64_t row1 = index(at.y + radius, bottom_, rows_);
    std::optional<std::int32_t> best;
    // Squared distances are compared, so no root is needed.
    double bestDistance = radius * radius;
    for (std::int64_t row = row0; row <= row1; ++row) {
        for (std::int64_t column = column0; column <= column1; ++column) {
            const std::int64_t cell = CellOf(column, row);
            for (std::int64_t k = cellStart_[cell]; k < cellStart_[cell + 1]; ++k) {
                const std::int32_t i = filed_[k];
                const double dx = points_[i].x - at.x;
                const double dy = points_[i].y - at.y;
                const double distance = dx * dx + dy * dy;
                // Cells are not visited in index order, so ties compare indices: of points 3 and 8
                // equally near, 8 wins whichever is met first. The !best case admits a point
                // exactly on the circle.
                if (distance < bestDistance || (distance == bestDistance && (!best || i > *best))) {
                    best = i;
                    bestDistance = distance;
                }
            }
        }
    }
    return best;
}

}  // namespace nexorin
