#include "cli/network_outputs.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdio>
#include <optional>
#include <string_view>
#include <vector>

#include "cli/setting_checks.h"
#include "network/atomic_file.h"
#include "network/errors.h"
#include "network/graph.h"
#include "stats/chart_points.h"
#include "stats/degree_table.h"
#include "stats/power_law_fit.h"
#include "stats/smoothing.h"

namespace nexorin::cli {

namespace {

// Collects text and hands it to an AtomicFileWriter in chunks of about a
// megabyte, so a table of millions of rows never lives in memory whole.
class ChunkedFile {
public:
    explicit ChunkedFile(const std::string& path) : file_(path) { buffer_.reserve(kChunk + 256); }

    void Append(std::string_view text) {
        buffer_ += text;
        if (buffer_.size() >= kChunk) Flush();
    }
    void Append(char c) { buffer_ += c; }
    void AppendNumber(std::int64_t value) {
        char digits[24];
        const auto result = std::to_chars(digits, digits + sizeof digits, value);
        buffer_.append(digits, result.ptr);
    }
    // Shortest text that reads back as the same double ("2" for 2.0).
    void AppendNumber(double value) {
        char digits[64];
        const auto result = std::to_chars(digits, digits + sizeof digits, value);
        buffer_.append(digits, result.ptr);
    }
    void Commit() {
        Flush();
        file_.Commit();
    }

private:
    static constexpr std::size_t kChunk = std::size_t{1} << 20;

    void Flush() {
        file_.Write(buffer_);
        buffer_.clear();
    }

    AtomicFileWriter file_;
    std::string buffer_;
};

// "Vertex\tVal\tLabel", then one "vertex\tdegree\tlabel" line per vertex.
void WriteTable(const std::string& path, const std::vector<DegreeTableRow>& rows) {
    ChunkedFile file(path);
    file.Append(std::string(kDegreeTableHeaders[0]) + '\t' + kDegreeTableHeaders[1] + '\t' + kDegreeTableHeaders[2] +
                '\n');
    for (const DegreeTableRow& row : rows) {
        file.AppendNumber(std::int64_t{row.vertex});
        file.Append('\t');
        file.AppendNumber(std::int64_t{row.degree});
        file.Append('\t');
        file.Append(row.label);
        file.Append('\n');
    }
    file.Commit();
}

// One "x\ty" line per point.
void WritePoints(const std::string& path, const std::vector<ChartPoint>& points) {
    ChunkedFile file(path);
    for (const ChartPoint& p : points) {
        file.AppendNumber(p.x);
        file.Append('\t');
        file.AppendNumber(p.y);
        file.Append('\n');
    }
    file.Commit();
}

// The fit, or the reason why none is possible.
struct FitOutcome {
    std::optional<PowerLawFit> fit;
    std::string reason;
};

FitOutcome Fit(const std::vector<std::int32_t>& degrees) {
    try {
        return {FitPowerLaw(degrees), {}};
    } catch (const PowerLawFitError& e) {
        return {std::nullopt, e.what()};
    }
}

void PrintFit(const FitOutcome& outcome) {
    if (!outcome.fit) throw Error(outcome.reason);
    const std::string text = PowerLawFitHeader() + '\n' + PowerLawFitRow(*outcome.fit) + '\n';
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0) {
        throw Error("Cannot write to standard output");
    }
}

}  // namespace

void AddNetworkOutputOptions(CLI::App& command, NetworkOutputOptions& options) {
    command.add_option("--smooth", options.smooth, "Half-width of the charts' moving average (default 3)")
        ->check(WithinLimits(kSmoothingLimits));
    command.add_option("--table", options.table, "Write the degree table here, tab-separated");
    command.add_option("--degree-chart", options.degreeChart, "Write the degree/frequency chart's points here");
    command.add_option("--age-chart", options.ageChart, "Write the age/degree chart's points here");
    command.add_flag("--fit", options.fit,
                     "Fit a discrete power law to the degrees (maximum likelihood, x_min by the Kolmogorov-Smirnov "
                     "distance) and print a header line and a row, tab-separated, on standard output: alpha, "
                     "alpha_error, xmin, n_tail, ks. When no fit is possible (fewer than 2 distinct positive "
                     "degrees, or fewer than 10 vertices in the tail) the reason goes to standard error and the "
                     "exit status is 1, after the other outputs are written. The degree chart's image and export "
                     "then show the fitted line and its legend, as the window's Fit Power Law does");
    AddExportOptions(command, options.exportFiles);
}

void WriteNetworkOutputs(const NetworkOutputOptions& options, const Graph& graph, const std::string& chartTitle,
                         const std::vector<std::int32_t>* meantDegrees) {
    const bool wantsDegrees = !options.degreeChart.empty() || !options.ageChart.empty() || options.fit;
    const ExportOptions& charts = options.exportFiles;
    const bool wantsCharts = charts.enabled || !charts.degreeChartImage.empty() || !charts.ageChartImage.empty();
    if (options.table.empty() && !wantsDegrees && !wantsCharts) return;

    std::vector<DegreeTableRow> rows =
        meantDegrees != nullptr ? DegreeTableRowsOf(graph, *meantDegrees) : DegreeTableRows(graph, options.degreeKind);
    if (!options.table.empty()) WriteTable(options.table, rows);
    // The charts read the table's degree column back from its text.
    std::vector<std::int32_t> degrees;
    if (wantsDegrees) {
        degrees.reserve(rows.size());
        for (const DegreeTableRow& row : rows) degrees.push_back(DegreeCellValue(std::to_string(row.degree)));
    }
    rows = {};
    // The fit is drawn on the charts too, so it is made first and printed last.
    const FitOutcome fit = options.fit ? Fit(degrees) : FitOutcome{};
    ExportIfAsked(options.exportFiles, graph, chartTitle, options.smooth, options.degreeKind,
                  fit.fit ? &*fit.fit : nullptr);
    if (!options.degreeChart.empty()) {
        WritePoints(options.degreeChart, DegreeChartPoints(degrees, options.smooth));
    }
    if (!options.ageChart.empty()) WritePoints(options.ageChart, AgeChartPoints(degrees, options.smooth));
    if (options.fit) PrintFit(fit);
}

}  // namespace nexorin::cli
