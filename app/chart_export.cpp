#include "app/chart_export.h"

#include <QDir>

#include "app/chart_view.h"
#include "app/console_text_codec.h"
#include "app/wmf/save_widget_metafile.h"
#include "network/pajek_writer.h"

namespace nexorin {

ExportPaths ExportPathsFor(const QString& title) {
    const QString stem = QStringLiteral("data") + QDir::separator() + title;
    return {stem + QStringLiteral(".wmf"), stem + QStringLiteral("_age.wmf"), stem + QStringLiteral(".net")};
}

void ExportChartsAndNetwork(ChartView& degreeChart, ChartView& ageChart, const Graph& graph) {
    const ExportPaths paths = ExportPathsFor(degreeChart.TitleLine());
    wmf::SaveWidgetAsMetafile(degreeChart, paths.degreeChart);
    wmf::SaveWidgetAsMetafile(ageChart, paths.ageChart);
    SaveNetworkToFile(graph, LocalPath(paths.network));
}

}  // namespace nexorin
