#pragma once
// The chart options of nexorin-cli's commands: --export (the window's Export
// Chart and Pajek File), --degree-chart-image and --age-chart-image (one
// chart as SVG, PDF, PNG or Windows metafile, by the file's extension), their
// size (--image-size, --dpi) and --linear. The charts are drawn offscreen by the window's own chart code in
// the module nexorin-cli-charts.so, loaded only when one of these is given.
// Offered only when the program is built with the window
// (NEXORIN_CLI_EXPORT); otherwise these do nothing and the options are absent.

#include <cstdint>
#include <string>

#include "cli/chart_module.h"
#include "cli/figure_size_option.h"

namespace CLI {
class App;
}

namespace nexorin {
struct Graph;
struct PowerLawFit;
}  // namespace nexorin

namespace nexorin::cli {

struct ExportOptions {
    bool enabled = false;  // --export
    bool linear = false;
    std::string degreeChartImage;
    std::string ageChartImage;
    FigureSizeOptions imageSize;
};

#ifdef NEXORIN_CLI_EXPORT
void AddExportOptions(CLI::App& command, ExportOptions& options);

// When asked for, writes data/<title>.wmf, data/<title>_age.wmf and
// data/<title>.net in the working directory, as the window exports them,
// then the chart images, the degrees of the given kind. A fit, when given, is
// drawn over the degree chart with its legend, as the window's Fit Power Law
// draws it. Throws Error "Cannot create file <path>" for the first file that
// fails.
void ExportIfAsked(const ExportOptions& options, const Graph& graph, const std::string& chartTitle, std::int32_t smooth,
                   DegreeKind degreeKind, const PowerLawFit* fit);
#else
inline void AddExportOptions(CLI::App&, ExportOptions&) {}
inline void ExportIfAsked(const ExportOptions&, const Graph&, const std::string&, std::int32_t, DegreeKind,
                          const PowerLawFit*) {}
#endif

}  // namespace nexorin::cli
