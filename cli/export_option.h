#pragma once
// --export for nexorin-cli generate: the window's Export Chart and Pajek File
// after the generator, with both charts drawn offscreen by the window's own
// chart code. Offered only when the program is built with the window
// (NEXORIN_CLI_EXPORT); otherwise these do nothing and the option is absent.

#include <cstdint>
#include <string>

namespace CLI {
class App;
}

namespace nexorin {
struct Graph;
}

namespace nexorin::cli {

// The charts' fixed size in pixels when drawn offscreen.
inline constexpr int kExportChartWidth = 1000;
inline constexpr int kExportChartHeight = 700;

struct ExportOptions {
    bool enabled = false;
    bool linear = false;
};

#ifdef NEXORIN_CLI_EXPORT
void AddExportOptions(CLI::App& command, ExportOptions& options);

// When asked for, writes data/<title>.wmf, data/<title>_age.wmf and
// data/<title>.net in the working directory, as the window exports them.
// Throws Error "Cannot create file <path>" for the first file that fails.
void ExportIfAsked(const ExportOptions& options, const Graph& graph, const std::string& chartTitle,
                   std::int32_t smooth);
#else
inline void AddExportOptions(CLI::App&, ExportOptions&) {}
inline void ExportIfAsked(const ExportOptions&, const Graph&, const std::string&, std::int32_t) {}
#endif

}  // namespace nexorin::cli
