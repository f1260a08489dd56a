#include "app/chart_export.h"

#include <QDir>
#include <QPainter>
#include <QWidget>

#include "app/chart_view.h"
#include "app/console_text_codec.h"
#include "network/errors.h"
#include "network/pajek_writer.h"
#include "wmf/wmf_file.h"
#include "wmf/wmf_paint_device.h"

namespace nexorin {

std::string RenderAsMetafile(QWidget& chart) {
    wmf::MetafileDevice device(chart.width(), chart.height());
    QPainter painter;
    if (!painter.begin(&device)) return {};
    chart.render(&painter);
    painter.end();
    return device.bytes();
}

void SaveChartAsMetafile(QWidget& chart, const QString& path) {
    try {
        wmf::SaveMetafile(RenderAsMetafile(chart), path);
    } catch (const wmf::SaveError& e) {
        throw Error(e.what());
    }
}

ExportPaths ExportPathsFor(const QString& title, const QString& directory) {
    const QString stem = directory + QDir::separator() + title;
    return {stem + QStringLiteral(".wmf"), stem + QStringLiteral("_age.wmf"), stem + QStringLiteral(".net")};
}

void ExportChartsAndNetwork(ChartView& degreeChart, ChartView& ageChart, const Graph& graph, const QString& directory) {
    const ExportPaths paths = ExportPathsFor(degreeChart.TitleLine(), directory);
    SaveChartAsMetafile(degreeChart, paths.degreeChart);
    SaveChartAsMetafile(ageChart, paths.ageChart);
    SaveNetworkToFile(graph, LocalPath(paths.network));
}

}  // namespace nexorin
