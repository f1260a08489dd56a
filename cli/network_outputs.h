#pragma once
// What generate and stats write about a network besides the network itself:
// the degree table, the points of both charts, the export and the power-law
// fit. Every option about the charts is declared here, in one place, so a
// command offers them all alike.

#include <cstdint>
#include <string>
#include <vector>

#include "cli/export_option.h"
#include "stats/meant_degrees.h"

namespace CLI {
class App;
}

namespace nexorin {
struct Graph;
}

namespace nexorin::cli {

struct NetworkOutputOptions {
    std::int32_t smooth = 3;
    std::string table;
    std::string degreeChart;
    std::string ageChart;
    bool fit = false;
    DegreeKind degreeKind = DegreeKind::kAll;  // for arcs; not an option of every command
    ExportOptions exportFiles;
};

// --smooth, --table, --degree-chart, --age-chart, --fit and the export's options.
void AddNetworkOutputOptions(CLI::App& command, NetworkOutputOptions& options);

// Writes, in this order, the table, the export and chart images (titled
// chartTitle, with the fit drawn when asked for), the two charts' points,
// then the fit's header line and row on standard output. The
// files are streamed, so no output is held whole in memory. A fit that is
// impossible throws Error with the reason, after everything else is written.
// meantDegrees, when given, are MeantDegrees(graph, options.degreeKind) already.
void WriteNetworkOutputs(const NetworkOutputOptions& options, const Graph& graph, const std::string& chartTitle,
                         const std::vector<std::int32_t>* meantDegrees = nullptr);

}  // namespace nexorin::cli
