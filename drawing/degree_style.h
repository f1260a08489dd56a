#pragma once
// How a drawing shows degrees: a vertex's dot is sized and coloured by its
// degree on a logarithmic scale, from the smallest degree drawn to the
// largest, and a small key names the degrees of a few colours. Edges are
// thin lines, more translucent the more there are.

#include <cstdint>
#include <span>
#include <vector>

#include "drawing/drawing_view.h"
#include "drawing/drawn_edges.h"

namespace nexorin {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Degree d sits at log(1 + d) between log(1 + lowest) and log(1 + highest),
// so isolated vertices have a place too.
class DegreeScale {
public:
    DegreeScale() = default;
    DegreeScale(std::int32_t lowest, std::int32_t highest);

    // 0 at the lowest degree, 1 at the highest, clamped; 0 when all are equal.
    double Position(std::int32_t degree) const;
    // The degree at a position, real-valued: the inverse of Position.
    double DegreeAt(double position) const;

    std::int32_t Lowest() const { return lowest_; }
    std::int32_t Highest() const { return highest_; }

private:
    std::int32_t lowest_ = 0;
    std::int32_t highest_ = 0;
};

// The scale from the lowest to the highest of the degrees (0 to 0 for none).
DegreeScale DegreeScaleOf(std::span<const std::int32_t> degrees);

// The colour at a position of the scale: blue for the least connected
// vertices through orange to dark red for the hubs.
Rgb DegreeColour(double position);

// A dot's diameter in points: a few points at position 0, four times that
// at 1, smaller when many vertices share the picture.
double DotDiameter(double position, std::int32_t drawnVertices);

// Edges in points, and their opacity (1 opaque) for lines that cover the
// drawing's area this many times over on average (their length times their
// width over the area): where they cross the drawing about as often as the
// average, a quarter of the white shows their colour, so a few lines are
// dark and a dense tangle stays light enough to show where it is densest.
inline constexpr double kEdgeWidth = 0.5;
double EdgeOpacity(double coverage);
// That coverage for the lines between the points, in a picture of them:
// their lengths in it times the width (in its pixels), over the area of the
// points' bounds in it.
double MeanEdgeCoverage(std::span<const PlanePoint> points, std::span<const VertexPair> edges, double scale,
                        const PlaneBounds& bounds, double width);
// The colour of the edges.
inline constexpr Rgb kEdgeColour{60, 60, 60};

// The degrees the key names: the lowest, the highest and, between them,
// round numbers (1, 2, 5, 10, 20, 50, ...) far enough apart on the scale
// to be read; ascending, at most six.
std::vector<std::int32_t> KeyDegrees(const DegreeScale& scale);

}  // namespace nexorin
