#include "cli/export_option.h"

#include <dlfcn.h>
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cctype>
#include <climits>
#include <string>
#include <vector>

#include "network/errors.h"

namespace nexorin::cli {

namespace {

constexpr const char* kImageExtensions[] = {".svg", ".pdf", ".png", ".wmf"};

bool HasImageExtension(const std::string& path) {
    std::string lower = path;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return std::any_of(std::begin(kImageExtensions), std::end(kImageExtensions), [&](const char* extension) {
        const std::string e = extension;
        return lower.size() > e.size() && lower.compare(lower.size() - e.size(), e.size(), e) == 0;
    });
}

const CLI::Validator kImageFile(
    [](std::string& path) {
        return HasImageExtension(path) ? std::string() : "the file name must end in .svg, .pdf, .png or .wmf";
    },
    "FILE");

// The directory holding the running program, with a trailing slash.
std::string ProgramDirectory() {
    std::vector<char> buffer(PATH_MAX + 1);
    const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (length <= 0) return {};
    const std::string path(buffer.data(), static_cast<std::size_t>(length));
    return path.substr(0, path.rfind('/') + 1);
}

// The chart module beside the program (the build tree) or in the library
// module directory of an installation (<prefix>/bin and <prefix>/NEXORIN_MODULE_DIR).
DrawChartsFunction LoadChartModule() {
    static DrawChartsFunction loaded = [] {
        const std::string directory = ProgramDirectory();
        std::string problems;
        for (const std::string& candidate :
             {directory + kChartModuleFile, directory + "../" NEXORIN_MODULE_DIR "/" + kChartModuleFile}) {
            void* module = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
            if (module == nullptr) {
                const char* reason = dlerror();
                problems += std::string("\n  ") + (reason != nullptr ? reason : candidate);
                continue;
            }
            if (void* entry = dlsym(module, kChartModuleEntry)) return reinterpret_cast<DrawChartsFunction>(entry);
            problems += "\n  " + candidate + ": no entry point " + kChartModuleEntry;
        }
        throw Error(std::string("Cannot load the chart module ") + kChartModuleFile + ":" + problems);
    }();
    return loaded;
}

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
    command.parse_complete_callback([&options] {
        if (options.linear && !options.enabled && options.degreeChartImage.empty() && options.ageChartImage.empty()) {
            throw CLI::ValidationError("--linear", "needs --export, --degree-chart-image or --age-chart-image");
        }
    });
}

void ExportIfAsked(const ExportOptions& options, const Graph& graph, const std::string& chartTitle, std::int32_t smooth,
                   DegreeKind degreeKind) {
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
    std::string error;
    if (!LoadChartModule()(request, &error)) throw Error(error);
}

}  // namespace nexorin::cli
