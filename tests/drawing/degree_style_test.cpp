// How degrees look: the logarithmic scale, the colours and sizes along it,
// the key's degrees and the edges' opacity.
#include <gtest/gtest.h>

#include <cmath>

#include "drawing/degree_style.h"

namespace nexorin::test {
namespace {

TEST(DegreeStyle, ScaleIsLogarithmicFromTheLowestToTheHighest) {
    const DegreeScale scale = DegreeScaleOf(std::vector<std::int32_t>{7, 3, 0, 99, 15});
    EXPECT_EQ(scale.Lowest(), 0);
    EXPECT_EQ(scale.Highest(), 99);
    EXPECT_DOUBLE_EQ(scale.Position(0), 0);
    EXPECT_DOUBLE_EQ(scale.Position(99), 1);
    // log(1 + d): 9 is halfway between 0 and 99.
    EXPECT_NEAR(scale.Position(9), 0.5, 1e-12);
    EXPECT_DOUBLE_EQ(scale.Position(-5), 0);
    EXPECT_DOUBLE_EQ(scale.Position(1000), 1);
    for (const double p : {0.0, 0.2, 0.77, 1.0})
        EXPECT_NEAR(scale.Position(int(std::lround(scale.DegreeAt(p)))), p, 0.05);
    EXPECT_DOUBLE_EQ(DegreeScale(4, 4).Position(4), 0);
    EXPECT_EQ(DegreeScaleOf({}).Highest(), 0);
}

TEST(DegreeStyle, ColoursRunFromBlueToDarkRedAndDotsGrowAlongTheScale) {
    const Rgb low = DegreeColour(0);
    const Rgb high = DegreeColour(1);
    EXPECT_GT(low.blue, low.red);
    EXPECT_GT(high.red, high.blue);
    EXPECT_EQ(DegreeColour(-1), low);
    EXPECT_EQ(DegreeColour(2), high);
    // No jump: neighbouring positions differ by little.
    for (int i = 0; i < 100; ++i) {
        const Rgb a = DegreeColour(i / 100.0);
        const Rgb b = DegreeColour((i + 1) / 100.0);
        EXPECT_LE(std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue), 30);
    }
    for (const std::int32_t n : {10, 2000, 100000}) {
        EXPECT_DOUBLE_EQ(DotDiameter(1, n), 4 * DotDiameter(0, n));
        EXPECT_LT(DotDiameter(0.3, n), DotDiameter(0.6, n));
    }
    EXPECT_GT(DotDiameter(0, 2000), DotDiameter(0, 10000));
    EXPECT_GT(DotDiameter(0, 100000), 0.5);
}

TEST(DegreeStyle, KeyNamesTheEndsAndRoundNumbersFarEnoughApart) {
    const struct {
        std::int32_t lowest, highest;
        std::vector<std::int32_t> key;
    } cases[] = {
        {2, 104, {2, 5, 10, 20, 50, 104}},       {0, 13, {0, 1, 5, 13}}, {4, 40, {4, 10, 20, 40}}, {3, 3, {3}},
        {1, 100000, {1, 20, 200, 2000, 100000}},
    };
    for (const auto& c : cases) {
        const std::vector<std::int32_t> key = KeyDegrees(DegreeScale(c.lowest, c.highest));
        EXPECT_EQ(key, c.key) << c.lowest << ".." << c.highest;
        EXPECT_LE(key.size(), 6u);
    }
}

TEST(DegreeStyle, EdgesGrowLighterAsTheyCoverMore) {
    double previous = 1;
    for (const double coverage : {0.01, 0.1, 0.5, 1.0, 3.0, 30.0, 3000.0}) {
        const double opacity = EdgeOpacity(coverage);
        EXPECT_LE(opacity, previous);
        EXPECT_GE(opacity, 0.01);
        EXPECT_LE(opacity, 0.85);
        previous = opacity;
    }
    // Covering the area about once, a quarter of the white shows the lines.
    EXPECT_NEAR(EdgeOpacity(1), 0.25, 1e-12);
    // One horizontal edge across a 10 x 4 box, drawn 10 pixels a unit and 2 wide.
    const std::vector<PlanePoint> points{{0, 2}, {10, 2}};
    const std::vector<VertexPair> edges{{0, 1}};
    EXPECT_NEAR(MeanEdgeCoverage(points, edges, 10, PlaneBounds{0, 0, 10, 4}, 2), 100.0 * 2 / 4000, 1e-12);
}

}  // namespace
}  // namespace nexorin::test
