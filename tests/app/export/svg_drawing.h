#pragma once
// An exported metafile as libwmf's wmf2svg draws it: a reader written
// independently of our writer. Standard library only, so the window tests
// and the command-line tests share it.

#include <string>
#include <vector>

namespace nexorin::test {

struct SvgPoint {
    double x = 0;
    double y = 0;
};

// One polyline or line of the picture with its style attribute as written.
struct SvgStroke {
    std::string style;
    bool polyline = false;
    std::vector<SvgPoint> points;
};

struct SvgDrawing {
    bool converted = false;  // wmf2svg ran and wrote a picture
    std::string problem;     // why not, when it did not
    double width = 0;
    double height = 0;
    std::vector<std::vector<SvgPoint>> redPolylines;  // the series line's runs (lines too), in drawing order
    std::vector<std::string> texts;                   // every text element's content
    std::vector<SvgStroke> strokes;                   // every polyline and line, in drawing order

    // The red line's vertices, its chunks joined where each one starts at
    // the end of the previous one.
    std::vector<SvgPoint> RedLine() const;
    bool HasText(const std::string& text) const;
};

// Runs wmf2svg on the file (no shell: any name is passed as it is).
SvgDrawing DrawWithWmf2Svg(const std::string& wmfPath);

}  // namespace nexorin::test
