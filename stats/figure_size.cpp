/*
 * Converts picture lengths to screen or PNG pixels, and translates a picture size from and to its
 * text form. Parsing strips the unit, splits at the cross, reads each side, then checks the sides
 * in screen pixels whatever the unit.
 */
#include "stats/figure_size.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace nexorin {

int FigurePixels(double length, FigureUnit unit) {
    // 85 mm gives 85 / 25.4 * 96 = 321.26, so 321 pixels.
    const double pixels = unit == FigureUnit::Millimetres ? length / kMillimetresPerInch * kScreenDpi : length;
    return static_cast<int>(std::lround(pixels));
}

int PngPixels(double length, FigureUnit unit, int dpi) {
    // Scales the unrounded length: 85 mm at 192 dpi is 642.52, so 643 pixels, not twice the
    // rounded 321.
    const double inches = unit == FigureUnit::Millimetres ? length / kMillimetresPerInch : length / kScreenDpi;
    return static_cast<int>(std::lround(inches * dpi));
}

namespace {
double ParseSide(std::string_view text, std::string_view whole) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole side must be consumed, so "20x30" fails as a height; from_chars also accepts "inf"
    // and "nan", hence the finite test.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        throw std::invalid_argument("\"" + std::string(whole) +
                                    "\" is not a size such as 85x60mm or 1000x700px (width x height)");
    }
    return value;
}
}  // namespace

FigureSize ParseFigureSize(std::string_view text) {
    FigureSize size;
    std::string_view sides = text;
    // The unit goes first, so the x of "px" cannot be taken for the cross.
    if (sides.ends_with("mm")) {
        size.unit = FigureUnit::Millimetres;
        sides.remove_suffix(2);
    } else if (sides.ends_with("px")) {
        sides.remove_suffix(2);
    }
    const std::size_t cross = sides.find_first_of("xX");
    if (cross == std::string_view::npos) ParseSide({}, text);  // throws the usage message
    size.width = ParseSide(sides.substr(0, cross), text);
    size.height = ParseSide(sides.substr(cross + 1), text);
    for (double side : {size.width, size.height}) {
        // Bounds apply after rounding: 99.5 px becomes 100 and passes.
        const int pixels = FigurePixels(side, size.unit);
        if (!(side > 0) || pixels < kMinFigurePixels || pixels > kMaxFigurePixels) {
            throw std::invalid_argument(
                "\"" + std::string(text) + "\": each side must be from " + std::to_string(kMinFigurePixels) + " to " +
                std::to_string(kMaxFigurePixels) + " pixels (" +
                std::to_string(static_cast<int>(std::ceil(kMinFigurePixels * kMillimetresPerInch / kScreenDpi))) +
                " to " +
                std::to_string(static_cast<int>(std::floor(kMaxFigurePixels * kMillimetresPerInch / kScreenDpi))) +
                " mm)");
        }
    }
    return size;
}

std::string FigureSizeText(const FigureSize& size) {
    auto number = [](double value) {
        char buffer[32];
        // Without a precision, to_chars gives the shortest text that reads back as the same
        // double.
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        return std::string(buffer, result.ptr);
    };
    return number(size.width) + "x" + number(size.height) + (size.unit == FigureUnit::Millimetres ? "mm" : "px");
}

}  // namespace nexorin
