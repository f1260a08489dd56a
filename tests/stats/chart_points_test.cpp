/*
 * Checks the smoothing of integer series and the two kinds of chart points built from vertex
 * degrees. Degree points count the vertices per degree, smooth those counts and leave out zeros;
 * age points keep one point per vertex in order. Hand-worked cases pin the results, and random
 * series compare SmoothValues with the plain double loop of PlainSmooth.
 */
#include <gtest/gtest.h>

#include <random>

#include "stats/chart_points.h"
#include "stats/smoothing.h"

namespace nexorin {
namespace {

using Values = std::vector<std::int32_t>;

// The moving average term by term.
Values PlainSmooth(const Values& values, std::int32_t w) {
    const std::int32_t length = static_cast<std::int32_t>(values.size());
    Values smoothed(values.size());
    for (std::int32_t i = 0; i < length; ++i) {
        std::int64_t sum = 0;
        for (std::int32_t j = -w; j <= w; ++j) {
            if (i + j >= 0 && i + j <= length - 1) sum += values[i + j];
        }
        // The divisor stays 2w + 1 at the ends too, where terms outside the series add nothing,
        // and the fraction is dropped towards zero: {3, 9, 4} with w = 1 starts with 12 / 3 = 4
        // and ends with 13 / 3 = 4.
        smoothed[i] = static_cast<std::int32_t>(sum / (2 * w + 1));
    }
    return smoothed;
}

std::vector<std::pair<double, double>> Pairs(const std::vector<ChartPoint>& points) {
    std::vector<std::pair<double, double>> pairs;
    for (const ChartPoint& p : points) pairs.emplace_back(p.x, p.y);
    return pairs;
}

TEST(ChartPoints, SevenTwosAndOneNine) {
    const Values degrees{2, 2, 9, 2, 2, 2, 2, 2};
    EXPECT_EQ(SmoothValues(Values{0, 0, 7, 0, 0, 0, 0, 0, 0, 1}, 3), (Values{1, 1, 1, 1, 1, 1, 0, 0, 0, 0}));
    // Seven vertices of degree 2 smooth to 7 / 7 = 1 at degrees 0 to 5, but the points start at
    // degree 2. The one vertex of degree 9 gives 1 / 7 = 0 and drops out.
    EXPECT_EQ(Pairs(DegreeChartPoints(degrees, 3)),
              (std::vector<std::pair<double, double>>{{2, 1}, {3, 1}, {4, 1}, {5, 1}}));
    EXPECT_EQ(Pairs(DegreeChartPoints(degrees, 0)), (std::vector<std::pair<double, double>>{{2, 7}, {9, 1}}));
    EXPECT_EQ(Pairs(AgeChartPoints(degrees, 0)),
              (std::vector<std::pair<double, double>>{{0, 2}, {1, 2}, {2, 9}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2}}));
}

TEST(ChartPoints, EmptyAndLowDegrees) {
    EXPECT_TRUE(DegreeChartPoints({}, 3).empty());
    EXPECT_TRUE(AgeChartPoints({}, 3).empty());
    EXPECT_TRUE(DegreeChartPoints({1, 0, 1, 1}, 0).empty());
    EXPECT_EQ(AgeChartPoints({1, 0, 1, 1}, 1).size(), 4u);
}

TEST(ChartPoints, NegativeValuesCountAsDegreeZero) {
    // Only a hand-edited table holds these; they must not reach outside the counts.
    EXPECT_EQ(Pairs(DegreeChartPoints({-5, 3, 3, -1}, 0)), (std::vector<std::pair<double, double>>{{3, 2}}));
    EXPECT_EQ(Pairs(DegreeChartPoints({-5, -5, -5}, 2)), (std::vector<std::pair<double, double>>{}));
    EXPECT_EQ(Pairs(AgeChartPoints({-5, 3}, 0)), (std::vector<std::pair<double, double>>{{0, -5}, {1, 3}}));
}

TEST(Smoothing, MatchesTheTermByTermAverage) {
    std::mt19937 rng(11);
    for (int round = 0; round < 300; ++round) {
        Values values(rng() % 60);
        // One round in three shifts the values to -100 .. 99, so negative sums are divided too.
        for (std::int32_t& v : values) v = static_cast<std::int32_t>(rng() % 200) - (round % 3 == 0 ? 100 : 0);
        const std::int32_t w = static_cast<std::int32_t>(rng() % 40);
        ASSERT_EQ(SmoothValues(values, w), PlainSmooth(values, w)) << w;
    }
    EXPECT_EQ(SmoothValues({3, 9, 4}, 0), (Values{3, 9, 4}));
}

}  // namespace
}  // namespace nexorin
