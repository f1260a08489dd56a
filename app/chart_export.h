#pragma once
// Export Chart and Pajek File: the degree chart, the age chart and the
// network written side by side into the directory "data" of the working
// directory, all three named after the degree chart's title. The window and
// nexorin-cli both export through here.

#include <QString>
#include <string>

#include "network/graph.h"

class ChartView;
class QWidget;

namespace nexorin {

// Where the export writes, in the order it writes: "data/<title>.wmf",
// "data/<title>_age.wmf", "data/<title>.net", with the platform's separator,
// or the same three names in another directory.
struct ExportPaths {
    QString degreeChart;
    QString ageChart;
    QString network;
};

inline constexpr const char* kExportDirectory = "data";

ExportPaths ExportPathsFor(const QString& title, const QString& directory = QString::fromLatin1(kExportDirectory));

// A widget as it looks now, recorded as a metafile at its current size;
// empty when the painting could not be recorded.
std::string RenderAsMetafile(QWidget& chart);

// Saves RenderAsMetafile(chart) to path, complete or not at all. Throws Error
// "Cannot create file <path>: <reason>".
void SaveChartAsMetafile(QWidget& chart, const QString& path);

// Writes the three files in order into the directory, each chart as it looks
// now. The title is the first line of the degree chart's title. The directory
// is not created. The first chart that cannot be written throws Error "Cannot
// create file <path>: <reason>", the path as the directory was given; the
// files before it stay written, the ones after it are not.
void ExportChartsAndNetwork(ChartView& degreeChart, ChartView& ageChart, const Graph& graph,
                            const QString& directory = QString::fromLatin1(kExportDirectory));

}  // namespace nexorin
