// nexorin-cli-charts.so: the window's own chart code, drawing offscreen for
// nexorin-cli's --export, --degree-chart-image and --age-chart-image (the
// network drawing's entry is in drawing_module.cpp).

#include "cli/chart_module.h"

#include <QChart>
#include <QStringList>
#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "app/chart_export.h"
#include "app/chart_image.h"
#include "app/chart_view.h"
#include "app/console_text_codec.h"
#include "app/fonts.h"
#include "cli/offscreen_qt.h"
#include "network/errors.h"
#include "network/graph.h"
#include "stats/chart_points.h"
#include "stats/degree_table.h"
#include "stats/power_law_fit.h"

namespace nexorin::cli {

namespace {

// A chart view as the window has it, at the fixed size and without the axis
// animation, so the picture shows the final axes at once.
std::unique_ptr<ChartView> MakeChart(const char* objectName, const char* seriesName, bool logarithmic) {
    auto view = std::make_unique<ChartView>(objectName, seriesName);
    view->chart()->setAnimationOptions(QChart::NoAnimation);
    view->SetLogarithmic(logarithmic);
    view->resize(kExportChartWidth, kExportChartHeight);
    return view;
}

void SaveImage(ChartView& chart, const std::string& path, const FigureSize& size) {
    const QString file = QString::fromLocal8Bit(path);
    const std::optional<ChartImageFormat> format = ChartImageFormatOf(file);
    if (!format) throw Error(CannotCreateFileMessage(path));
    SaveChartImage(chart, file, *format, size);
}

// The fitted curve and its legend, as the window's Fit Power Law draws them.
void DrawFit(ChartView& chart, const PowerLawFit& fit, const std::vector<std::int32_t>& degrees) {
    std::int32_t largest = 0;
    for (std::int32_t d : degrees) largest = std::max(largest, d);
    QStringList legend;
    for (const std::string& line : PowerLawFitLegendLines(fit)) legend.append(LogicText(line));
    chart.SetOverlay(PowerLawCurve(fit, largest), legend);
}

void DrawCharts(const ChartRequest& request) {
    const QuietQtMessages quiet;
    const std::unique_ptr<QApplication> application = OffscreenApplication();
    InstallFontSubstitutions();

    // The charts read the table's degree column back from its text, as the
    // window's charts do.
    std::vector<std::int32_t> degrees;
    const std::vector<DegreeTableRow> rows = DegreeTableRows(*request.graph, request.degreeKind);
    degrees.reserve(rows.size());
    for (const DegreeTableRow& row : rows) degrees.push_back(DegreeCellValue(std::to_string(row.degree)));

    const std::unique_ptr<ChartView> degreeChart = MakeChart("DEGREE", "Series1", !request.linear);
    const std::unique_ptr<ChartView> ageChart = MakeChart("AGE", "Series2", !request.linear);
    degreeChart->SetTitle(LogicText(request.title));
    degreeChart->SetPoints(DegreeChartPoints(degrees, request.smooth));
    ageChart->SetPoints(AgeChartPoints(degrees, request.smooth));
    if (request.fit != nullptr) DrawFit(*degreeChart, *request.fit, degrees);
    if (request.exportFiles) ExportChartsAndNetwork(*degreeChart, *ageChart, *request.graph);
    if (!request.degreeImage.empty()) SaveImage(*degreeChart, request.degreeImage, request.imageSize);
    if (!request.ageImage.empty()) SaveImage(*ageChart, request.ageImage, request.imageSize);
}

}  // namespace

}  // namespace nexorin::cli

extern "C" __attribute__((visibility("default"))) bool NexorinDrawCharts(const nexorin::cli::ChartRequest& request,
                                                                         std::string* error) {
    try {
        nexorin::cli::DrawCharts(request);
        return true;
    } catch (const std::exception& failure) {
        *error = failure.what();
    } catch (...) {
        *error = "Cannot draw the charts";
    }
    return false;
}
