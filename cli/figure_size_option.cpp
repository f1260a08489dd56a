#include "cli/figure_size_option.h"

#include <CLI/CLI.hpp>
#include <stdexcept>
#include <string>

namespace nexorin::cli {

void AddFigureSizeOptions(CLI::App& command, FigureSizeOptions& options, const std::string& what,
                          const std::string& sizeOption, const std::string& dpiOption) {
    const CLI::Validator readable(
        [](std::string& text) {
            try {
                ParseFigureSize(text);
                return std::string();
            } catch (const std::invalid_argument& e) {
                return std::string(e.what());
            }
        },
        "SIZE");
    command
        .add_option_function<std::string>(
            sizeOption,
            [&options](const std::string& text) {
                const int dpi = options.size.pngDpi;
                options.size = ParseFigureSize(text);
                options.size.pngDpi = dpi;
                options.sizeGiven = true;
            },
            "Size of " + what +
                ": width x height in millimetres or pixels (96 to the inch), e.g. 85x60mm or 1000x700px. Text "
                "and lines keep their size in points, so a small figure stays readable")
        ->check(readable);
    command
        .add_option_function<int>(
            dpiOption,
            [&options](int dpi) {
                options.size.pngDpi = dpi;
                options.dpiGiven = true;
            },
            "Resolution of a PNG among " + what + ", in dots per inch (default " + std::to_string(kDefaultPngDpi) +
                ", twice the screen's)")
        ->check(CLI::Range(kMinPngDpi, kMaxPngDpi));
}

}  // namespace nexorin::cli
