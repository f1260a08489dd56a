// The edges' raster against a pixel-by-pixel reference, and the alpha that
// k translucent lines over a pixel give.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "drawing/edge_coverage.h"

namespace nexorin::test {
namespace {

// The coverage of pixel (px, py) from one line inside the picture, worked
// out for that pixel alone: the line's height over the pixel's column (its
// width over the row when steep), shared with the neighbouring row by the
// distance, scaled by the line's length per column.
double ReferenceCoverage(double x0, double y0, double x1, double y1, float weight, int px, int py) {
    // Pixel centres at whole numbers.
    x0 -= 0.5;
    y0 -= 0.5;
    x1 -= 0.5;
    y1 -= 0.5;
    if (std::fabs(y1 - y0) > std::fabs(x1 - x0)) {
        std::swap(x0, y0);
        std::swap(x1, y1);
        std::swap(px, py);
    }
    if (x0 > x1) {
        std::swap(x0, x1);
        std::swap(y0, y1);
    }
    if (px < std::lround(x0) || px > std::lround(x1)) return 0;
    const double slope = x1 > x0 ? (y1 - y0) / (x1 - x0) : 0;
    const double y = y0 + slope * (px - x0);
    const double away = std::fabs(y - py);
    if (away >= 1) return 0;
    return weight * std::sqrt(1 + slope * slope) * (1 - away);
}

TEST(EdgeCoverage, MatchesThePixelByPixelReference) {
    std::mt19937 random(11);
    const int width = 37;
    const int height = 23;
    std::uniform_real_distribution<double> x(1, width - 1);
    std::uniform_real_distribution<double> y(1, height - 1);
    for (int round = 0; round < 30; ++round) {
        EdgeCoverage coverage(width, height);
        struct Line {
            double x0, y0, x1, y1;
            float weight;
        };
        std::vector<Line> lines;
        for (int k = 0; k < 1 + round % 5; ++k) {
            lines.push_back({x(random), y(random), x(random), y(random), 0.5f + 0.25f * static_cast<float>(k)});
            const Line& l = lines.back();
            coverage.AddLine(l.x0, l.y0, l.x1, l.y1, l.weight);
        }
        for (int py = 0; py < height; ++py) {
            for (int px = 0; px < width; ++px) {
                double expected = 0;
                for (const Line& l : lines) expected += ReferenceCoverage(l.x0, l.y0, l.x1, l.y1, l.weight, px, py);
                EXPECT_NEAR(coverage.Cells()[static_cast<std::size_t>(py * width + px)], expected, 1e-4)
                    << "round " << round << " pixel " << px << "," << py;
            }
        }
    }
}

TEST(EdgeCoverage, ALineAddsAboutItsLengthAndNothingOutsideThePicture) {
    EdgeCoverage coverage(100, 80);
    coverage.AddLine(10.5, 10.5, 70.5, 50.5, 1);
    double sum = 0;
    for (const float c : coverage.Cells()) sum += c;
    EXPECT_NEAR(sum, std::hypot(60, 40), 1.5);

    // Far outside, crossing, and a point: the crossing line adds about the
    // part of it inside; the others nothing.
    EdgeCoverage cut(100, 80);
    cut.AddLine(-500, -500, -400, 300, 1);
    cut.AddLine(50, 40, 50, 40, 0);
    double none = 0;
    for (const float c : cut.Cells()) none += c;
    EXPECT_EQ(none, 0);
    cut.AddLine(-1000.5, 40.5, 1000.5, 40.5, 1);
    double across = 0;
    for (const float c : cut.Cells()) across += c;
    EXPECT_NEAR(across, 100, 1.01);
    cut.AddLine(std::nan(""), 0, 5, 5, 1);  // ignored
}

TEST(EdgeCoverage, PixelsShowKLinesAsKTranslucentLinesPaintedOverEachOther) {
    EdgeCoverage coverage(8, 3);
    // On the pixel centres of row 1: each line covers its pixels once.
    for (int k = 0; k < 3; ++k) coverage.AddLine(0.5, 1.5, 7.5, 1.5, 1);
    const std::vector<std::uint32_t> pixels = coverage.Pixels({200, 100, 0}, 0.4);
    const double alpha = 1 - std::pow(0.6, 3);
    const std::uint32_t a = pixels[8 + 3] >> 24;
    EXPECT_NEAR(a, 255 * alpha, 0.51);
    EXPECT_NEAR((pixels[8 + 3] >> 16) & 0xFF, 200 * a / 255.0, 0.51);  // premultiplied
    EXPECT_NEAR((pixels[8 + 3] >> 8) & 0xFF, 100 * a / 255.0, 0.51);
    EXPECT_EQ(pixels[8 + 3] & 0xFF, 0u);
    EXPECT_EQ(pixels[3], 0u);  // rows 0 and 2 untouched
    EXPECT_EQ(pixels[16 + 3], 0u);
    EXPECT_EQ(coverage.Pixels({1, 2, 3}, 1.0)[8 + 3] >> 24, 255u);
}

}  // namespace
}  // namespace nexorin::test
