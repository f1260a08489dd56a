#include "cli/export_option.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "cli/chart_module_loader.h"
#include "network/errors.h"

namespace nexorin::cli {

namespace {

constexpr const char* kImageExtensions[] = {".svg", ".pdf", ".png", ".wmf"};

// Whether the name ends in the extension (any letter case) after at least one character.
bool HasExtension(const std::string& path, const std::string& extension) {
    std::string lower = path;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.size() > extension.size() &&
           lower.compare(lower.size() - extension.size(), extension.size(), extension) == 0;
}

bool HasImageExtension(const std::string& path) {
    return std::any_of(std::begin(kImageExtensions), std::end(kImageExtensions),
                       [&](const char* extension) { return HasExtension(path, extension); });
}

const CLI::Validator kImageFile(
    [](std::string& path) {
        return HasImageExtension(path) ? std::string() : "the file name must end in .svg, .pdf, .png or .wmf";
    },
    "FILE");

}  // namespace

void AddExportOptions(CLI::App& command, ExportOptions& options) {
    command.add_flag("--export", options.enabled,
                     "Also export as the window does: data/<title>.wmf (degree chart), data/<title>_age.wmf "
                     "(age chart) and data/<title>.net (network), <title> being the degree chart's title, in the "
                     "directory data of the working directory, which must exist. The charts are drawn offscreen "
                     "at " +
                         std::to_string(kExportChartWidth) + " x " + std::to_string(kExportChartHeight) + " pixels");
    command
        .add_option("--degree-chart-image", options.degreeChartImage,
                    "Also draw the degree/frequency chart into this file: SVG, PDF, PNG (at twice the size) or "
                    "Windows metafile, by its extension (.svg, .pdf, .png, .wmf)")
        ->check(kImageFile);
    command
        .add_option("--age-chart-image", options.ageChartImage,
                    "Also draw the age/degree chart into this file, as --degree-chart-image does")
        ->check(kImageFile);
    command.add_flag("--linear", options.linear, "Draw the charts on linear axes instead of logarithmic");
    AddFigureSizeOptions(command, options.imageSize, "the chart images (not of --export's files)");
    command.parse_complete_callback([&options] {
        const bool images = !options.degreeChartImage.empty() || !options.ageChartImage.empty();
        if (options.linear && !options.enabled && !images) {
            throw CLI::ValidationError("--linear", "needs --export, --degree-chart-image or --age-chart-image");
        }
        if (options.imageSize.sizeGiven && !images) {
            throw CLI::ValidationError("--image-size", "needs --degree-chart-image or --age-chart-image");
        }
        const bool png = HasExtension(options.degreeChartImage, ".png") || HasExtension(options.ageChartImage, ".png");
        if (options.imageSize.dpiGiven && !png) {
            throw CLI::ValidationError("--dpi", "needs a PNG chart image (--degree-chart-image or --age-chart-image)");
        }
        const FigureSize& size = options.imageSize.size;
        if (png && !size.IsChartsOwn()) {
            for (const double side : {size.width, size.height}) {
                if (PngPixels(side, size.unit, size.pngDpi) > kMaxPngPixels) {
                    throw CLI::ValidationError(
                        "--image-size and --dpi",
                        "a PNG is drawn with at most " + std::to_string(kMaxPngPixels) + " pixels a side");
                }
            }
        }
    });
}

void ExportIfAsked(const ExportOptions& options, const Graph& graph, const std::string& chartTitle, std::int32_t smooth,
                   DegreeKind degreeKind, const PowerLawFit* fit) {
    if (!options.enabled && options.degreeChartImage.empty() && options.ageChartImage.empty()) return;
    ChartRequest request;
    request.graph = &graph;
    request.title = chartTitle;
    request.smooth = smooth;
    request.degreeKind = degreeKind;
    request.linear = options.linear;
    request.exportFiles = options.enabled;
    request.degreeImage = options.degreeChartImage;
    request.ageImage = options.ageChartImage;
    request.imageSize = options.imageSize.size;
    request.fit = fit;
    std::string error;
    static const auto draw = reinterpret_cast<DrawChartsFunction>(ChartModuleEntry(kChartModuleEntry));
    if (!draw(request, &error)) throw Error(error);
}

}  // namespace nexorin::cli
