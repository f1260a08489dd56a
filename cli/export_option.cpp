#include "cli/export_option.h"

#include <CLI/CLI.hpp>
#include <QApplication>
#include <QChart>
#include <cstdio>
#include <memory>
#include <vector>

#include "app/chart_export.h"
#include "app/chart_view.h"
#include "app/console_text_codec.h"
#include "app/fonts.h"
#include "network/graph.h"
#include "stats/chart_points.h"
#include "stats/degree_table.h"

namespace nexorin::cli {

namespace {

// Qt's notes about the offscreen platform and fonts would mix with the
// console lines on standard error; the export reports through its errors.
class QuietQtMessages {
public:
    QuietQtMessages() : previous_(qInstallMessageHandler(&Handle)) {}
    ~QuietQtMessages() { qInstallMessageHandler(previous_); }
    QuietQtMessages(const QuietQtMessages&) = delete;
    QuietQtMessages& operator=(const QuietQtMessages&) = delete;

private:
    static void Handle(QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(message));
    }
    QtMessageHandler previous_;
};

// A QApplication on the offscreen platform, for as long as the export needs
// one. The charts are only ever drawn into files, so whatever platform the
// environment names (perhaps one without a display, on which Qt aborts) is
// not used.
std::unique_ptr<QApplication> OffscreenApplication() {
    if (QCoreApplication::instance() != nullptr) return nullptr;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "nexorin-cli";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QApplication>(argc, argv);
}

// A chart view as the window has it, at the fixed export size and without
// the axis animation, so the picture shows the final axes at once.
std::unique_ptr<ChartView> MakeChart(const char* objectName, const char* seriesName, bool logarithmic) {
    auto view = std::make_unique<ChartView>(objectName, seriesName);
    view->chart()->setAnimationOptions(QChart::NoAnimation);
    view->SetLogarithmic(logarithmic);
    view->resize(kExportChartWidth, kExportChartHeight);
    return view;
}

}  // namespace

void AddExportOptions(CLI::App& command, ExportOptions& options) {
    CLI::Option* exportFlag = command.add_flag("--export", options.enabled,
                     "Also export as the window does: data/<title>.wmf (degree chart), data/<title>_age.wmf "
                     "(age chart) and data/<title>.net (network), <title> being the degree chart's title, in the "
                     "directory data of the working directory, which must exist. The charts are drawn offscreen "
                     "at " + std::to_string(kExportChartWidth) + " x " + std::to_string(kExportChartHeight) +
                     " pixels");
    command.add_flag("--linear", options.linear, "Draw the exported charts on linear axes instead of logarithmic")
        ->needs(exportFlag);
}

void ExportIfAsked(const ExportOptions& options, const Graph& graph, const std::string& chartTitle,
                   std::int32_t smooth) {
    if (!options.enabled) return;
    const QuietQtMessages quiet;
    const std::unique_ptr<QApplication> application = OffscreenApplication();
    InstallFontSubstitutions();

    // The charts read the table's degree column back from its text, as the
    // window's charts do.
    std::vector<std::int32_t> degrees;
    const std::vector<DegreeTableRow> rows = DegreeTableRows(graph);
    degrees.reserve(rows.size());
    for (const DegreeTableRow& row : rows) degrees.push_back(DegreeCellValue(std::to_string(row.degree)));

    const std::unique_ptr<ChartView> degreeChart = MakeChart("DEGREE", "Series1", !options.linear);
    const std::unique_ptr<ChartView> ageChart = MakeChart("AGE", "Series2", !options.linear);
    degreeChart->SetTitle(LogicText(chartTitle));
    degreeChart->SetPoints(DegreeChartPoints(degrees, smooth));
    ageChart->SetPoints(AgeChartPoints(degrees, smooth));
    ExportChartsAndNetwork(*degreeChart, *ageChart, graph);
}

}  // namespace nexorin::cli
