/*
 * Builds a Qt line chart inside a view, records that view's painting as a metafile, and converts
 * data points to view pixels. One fixture passes through all these steps, so a computed position
 * refers to the same axes and size as the saved picture. The view owns the chart and, through it,
 * the series, so the fixture's raw pointers are valid only while the view lives.
 */
#include "chart_fixture.h"

#include <algorithm>

#include <QLogValueAxis>
#include <QPainter>
#include <QPen>
#include <QValueAxis>

#include "wmf/wmf_file.h"
#include "wmf/wmf_paint_device.h"

namespace nexorin::wmf::test_support {

ChartFixture MakeChart(const QString& title, const std::vector<QPointF>& points, bool logarithmic, int width,
                       int height) {
    ChartFixture f;
    f.series = new QLineSeries;
    for (const QPointF& p : points) f.series->append(p);
    QPen pen(Qt::red);
    pen.setWidth(3);
    f.series->setPen(pen);

    f.chart = new QChart;
    f.chart->setTitle(title);
    f.chart->legend()->hide();
    f.chart->addSeries(f.series);
    // Starting from 1 gives linear axes a non-empty range even without points: a largest y of 0.5
    // still yields 0 to 1.
    double maxX = 1, maxY = 1;
    for (const QPointF& p : points) {
        maxX = std::max(maxX, p.x());
        maxY = std::max(maxY, p.y());
    }
    for (Qt::Alignment side : {Qt::AlignBottom, Qt::AlignLeft}) {
        const double top = side == Qt::AlignBottom ? maxX : maxY;
        QAbstractAxis* axis = nullptr;
        if (logarithmic) {
            auto* log = new QLogValueAxis;
            log->setBase(2);
            log->setRange(1, top);
            axis = log;
        } else {
            auto* linear = new QValueAxis;
            linear->setRange(0, top);
            axis = linear;
        }
        // The axis must belong to the chart before a series can attach to it.
        f.chart->addAxis(axis, side);
        f.series->attachAxis(axis);
    }
    f.view = std::make_unique<QChartView>(f.chart);
    f.view->resize(width, height);
    return f;
}

void SaveChart(const ChartFixture& fixture, const QString& path) {
    MetafileDevice device(fixture.view->width(), fixture.view->height());
    {
        // The widget's own render (QGraphicsView::render would draw only
        // the scene).
        QWidget& widget = *fixture.view;
        // The inner block ends the painter before the device's bytes are read.
        QPainter painter(&device);
        widget.render(&painter);
    }
    SaveMetafile(device.bytes(), path);
}

QPointF ViewPosition(const ChartFixture& fixture, QPointF point) {
    const QPointF inChart = fixture.chart->mapToPosition(point, fixture.series);
    const QPointF inScene = fixture.chart->mapToScene(inChart);
    // mapFromScene returns whole pixels, so the result carries no fraction.
    return QPointF(fixture.view->mapFromScene(inScene));
}

}  // namespace nexorin::wmf::test_support
