#pragma once
// The size of a chart's picture: width and height in screen pixels (96 to the
// inch) or in millimetres, and the resolution of a PNG. Text and lines keep
// their size in points whatever the picture's size, so a small figure stays
// readable. The window's Save Chart As... and nexorin-cli's --image-size and
// --dpi both describe a picture this way.

#include <string>
#include <string_view>

namespace nexorin {

enum class FigureUnit { Pixels, Millimetres };

inline constexpr double kScreenDpi = 96.0;
inline constexpr double kMillimetresPerInch = 25.4;
// A PNG's resolution unless one is asked for: twice the screen's.
inline constexpr int kDefaultPngDpi = 192;
// Sides outside these bounds are refused: smaller charts cannot lay out their
// axes, larger ones outgrow a metafile's 16-bit coordinates.
inline constexpr int kMinFigurePixels = 100;
inline constexpr int kMaxFigurePixels = 8000;
inline constexpr int kMinPngDpi = 50;
inline constexpr int kMaxPngDpi = 1200;
// A PNG's largest side in its own pixels, so a large size at a high
// resolution cannot ask for gigabytes.
inline constexpr int kMaxPngPixels = 20000;

struct FigureSize {
    double width = 0;  // 0 (either side): the chart's own size
    double height = 0;
    FigureUnit unit = FigureUnit::Pixels;
    int pngDpi = kDefaultPngDpi;

    bool IsChartsOwn() const { return !(width > 0 && height > 0); }
};

// A length in screen pixels, rounded to the nearest whole pixel.
int FigurePixels(double length, FigureUnit unit);

// A PNG side's pixels: the length at the resolution (in screen pixels or
// millimetres), rounded.
int PngPixels(double length, FigureUnit unit, int dpi);

// "85x60mm", "1000x700px" or "1000x700" (pixels); the sides may be decimal
// numbers and an upper-case X is taken too. Throws std::invalid_argument with
// a message that names what is wrong, also for a side outside the bounds.
FigureSize ParseFigureSize(std::string_view text);

// The text ParseFigureSize reads back ("85x60mm", "1000x700px").
std::string FigureSizeText(const FigureSize& size);

}  // namespace nexorin
