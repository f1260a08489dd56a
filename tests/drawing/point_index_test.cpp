// The vertex under the mouse: PointIndex against a look at every point.
#include <gtest/gtest.h>

#include <random>

#include "drawing/point_index.h"

namespace nexorin::test {
namespace {

std::optional<std::int32_t> NearestByLook(const std::vector<PlanePoint>& points, PlanePoint at, double radius) {
    std::optional<std::int32_t> best;
    double bestDistance = radius * radius;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double dx = points[i].x - at.x;
        const double dy = points[i].y - at.y;
        if (dx * dx + dy * dy <= bestDistance) {
            best = static_cast<std::int32_t>(i);
            bestDistance = dx * dx + dy * dy;
        }
    }
    return best;
}

TEST(PointIndex, FindsWhatALookAtEveryPointFinds) {
    std::mt19937 random(5);
    for (int round = 0; round < 40; ++round) {
        // On a coarse grid, so that points coincide and ties happen.
        std::uniform_int_distribution<int> grid(-20, 20);
        std::vector<PlanePoint> points(static_cast<std::size_t>(1 + round * 7));
        for (PlanePoint& p : points) p = {grid(random) * 0.25, grid(random) * (round % 3 == 0 ? 0.0 : 0.5)};
        const PointIndex index(points);
        std::uniform_real_distribution<double> place(-7, 7);
        for (int look = 0; look < 200; ++look) {
            const PlanePoint at{place(random), place(random)};
            const double radius = std::vector<double>{0.0, 0.1, 0.6, 3.0, 30.0}[look % 5];
            EXPECT_EQ(index.Nearest(at, radius), NearestByLook(points, at, radius)) << round << " " << look;
        }
        // A point itself is found at radius 0, the last of those standing there.
        EXPECT_EQ(index.Nearest(points.front(), 0), NearestByLook(points, points.front(), 0));
    }
    EXPECT_EQ(PointIndex().Nearest({0, 0}, 10), std::nullopt);
}

}  // namespace
}  // namespace nexorin::test
