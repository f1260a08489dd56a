#pragma once
// A chart view like the application's: a titled chart with one red line
// series of width 3 on linear or base-2 logarithmic axes.

#include <memory>
#include <vector>

#include <QChartView>
#include <QLineSeries>
#include <QPointF>
#include <QString>

namespace nexorin::wmf::test_support {

struct ChartFixture {
    std::unique_ptr<QChartView> view;
    QChart* chart = nullptr;
    QLineSeries* series = nullptr;
};

ChartFixture MakeChart(const QString& title, const std::vector<QPointF>& points, bool logarithmic, int width = 800,
                       int height = 500);

// The view recorded as a metafile and saved to path, as the window's
// export does.
void SaveChart(const ChartFixture& fixture, const QString& path);

// Where a series point lands in the view, in view pixels.
QPointF ViewPosition(const ChartFixture& fixture, QPointF point);

}  // namespace nexorin::wmf::test_support
