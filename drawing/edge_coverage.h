#pragma once
// The edges of a raster picture, all in one translucent colour. A painter
// blending a hundred thousand translucent lines pixel by pixel takes
// seconds; here each line adds its coverage to the pixels it crosses (two
// pixels a step along its longer axis, shared by how near the line passes,
// as antialiased lines are drawn), and the picture's alpha follows from the
// sum: k lines of opacity a over a pixel let (1 - a)^k of the background
// through, exactly as k translucent lines painted one over another.

#include <cstdint>
#include <vector>

#include "drawing/degree_style.h"

namespace nexorin {

class EdgeCoverage {
public:
    EdgeCoverage(int width, int height);

    // Adds a line between two points of the picture (pixel centres at
    // i + 0.5), weighted: 1 for a line one pixel wide, which then adds about
    // its length to the cells' sum. The part outside the picture is cut off.
    void AddLine(double x0, double y0, double x1, double y1, float weight);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Row by row, the coverage of each pixel.
    const std::vector<float>& Cells() const { return cells_; }

    // The lines as premultiplied 0xAARRGGBB pixels, row by row, each line
    // of the given colour and opacity: to be painted over the background.
    std::vector<std::uint32_t> Pixels(Rgb colour, double opacity) const;

private:
    void Plot(std::int64_t x, std::int64_t y, float amount) {
        if (x >= 0 && y >= 0 && x < width_ && y < height_) cells_[static_cast<std::size_t>(y * width_ + x)] += amount;
    }

    int width_;
    int height_;
    std::vector<float> cells_;
};

}  // namespace nexorin
