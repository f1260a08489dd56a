#include "app/chart_view.h"

#include <QChart>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QMouseEvent>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <limits>

#include "app/fonts.h"

namespace {
QLineSeries* MakeSeries(const QString& name) {
    auto* series = new QLineSeries;
    series->setObjectName(name);
    series->setName(name);
    QPen pen(Qt::red);
    pen.setWidth(3);
    series->setPen(pen);
    series->setPointsVisible(false);
    series->setPointLabelsVisible(false);
    return series;
}
}  // namespace

ChartView::ChartView(const QString& objectName, const QString& seriesName, QWidget* parent)
    : QChartView(parent) {
    setObjectName(objectName);
    auto* chart = new QChart;
    chart->setObjectName(objectName + "Chart");
    chart->setBackgroundBrush(Qt::white);
    chart->setPlotAreaBackgroundVisible(false);
    chart->legend()->hide();
    chart->setTitle(QString());
    chart->setTitleFont(ArialFont(16, true));
    chart->setTitleBrush(Qt::blue);
    chart->setAnimationOptions(QChart::GridAxisAnimations);
    setChart(chart);
    setRenderHint(QPainter::Antialiasing);
    setRubberBand(QChartView::RectangleRubberBand);  // drag a rectangle to zoom, right click to zoom out
    setBackgroundBrush(Qt::white);

    series_ = MakeSeries(seriesName);
    logSeries_ = MakeSeries(seriesName + "Logarithmic");
    chart->addSeries(series_);
    chart->addSeries(logSeries_);
    ApplyAxes();
    connect(chart, &QChart::plotAreaChanged, this, &ChartView::UpdateEnvelope);
}

void ChartView::SetPoints(const std::vector<nexorin::ChartPoint>& points) {
    QList<QPointF> all;
    QList<QPointF> positive;
    all.reserve(static_cast<qsizetype>(points.size()));
    positive.reserve(static_cast<qsizetype>(points.size()));
    for (const nexorin::ChartPoint& p : points) {
        all.append(QPointF(p.x, p.y));
        if (p.x > 0 && p.y > 0) positive.append(QPointF(p.x, p.y));
    }
    PrepareForPoints(all.size());
    series_->replace(all);
    logSeries_->replace(positive);
    FitAxes();
    UpdateEnvelope();
}

void ChartView::SetLogarithmic(bool logarithmic) {
    if (logarithmic == logarithmic_) return;
    logarithmic_ = logarithmic;
    ApplyAxes();
}

void ChartView::ApplyAxes() {
    QChart* c = chart();
    for (QAbstractAxis* axis : c->axes()) {
        c->removeAxis(axis);
        delete axis;
    }
    QAbstractAxis* axisX = nullptr;
    QAbstractAxis* axisY = nullptr;
    if (logarithmic_) {
        auto* x = new QLogValueAxis;
        auto* y = new QLogValueAxis;
        for (QLogValueAxis* axis : {x, y}) {
            axis->setBase(2);
            axis->setLabelFormat("%g");
            axis->setMinorTickCount(-1);
        }
        axisX = x;
        axisY = y;
    } else {
        auto* x = new QValueAxis;
        auto* y = new QValueAxis;
        for (QValueAxis* axis : {x, y}) {
            axis->setLabelFormat("%g");
        }
        axisX = x;
        axisY = y;
    }
    axisX->setObjectName(objectName() + "BottomAxis");
    axisY->setObjectName(objectName() + "LeftAxis");
    axisY->setTitleFont(ArialFont(19, true));
    axisY->setTitleBrush(Qt::black);
    c->addAxis(axisX, Qt::AlignBottom);
    c->addAxis(axisY, Qt::AlignLeft);

    QLineSeries* shown = logarithmic_ ? logSeries_ : series_;
    QLineSeries* hidden = logarithmic_ ? series_ : logSeries_;
    hidden->setVisible(false);
    shown->setVisible(true);
    if (c->series().contains(shown)) {  // out of the chart while drawn by its envelope
        shown->attachAxis(axisX);
        shown->attachAxis(axisY);
    }
    FitAxes();
    WatchForEnvelope();
    UpdateEnvelope();
}

void ChartView::FitAxes() {
    const QList<QAbstractAxis*> bottom = chart()->axes(Qt::Horizontal);
    const QList<QAbstractAxis*> left = chart()->axes(Qt::Vertical);
    if (bottom.isEmpty() || left.isEmpty()) return;
    const QList<QPointF> points = DrawnSeries()->points();
    double maxX = 0, maxY = 0;
    double minX = std::numeric_limits<double>::infinity(), minY = minX;
    for (const QPointF& p : points) {
        minX = std::min(minX, p.x());
        minY = std::min(minY, p.y());
        maxX = std::max(maxX, p.x());
        maxY = std::max(maxY, p.y());
    }
    if (logarithmic_) {
        auto fit = [](QAbstractAxis* axis, double low, double high) {
            if (!(low > 0) || !std::isfinite(low)) {
                low = 1;
                high = 2;
            }
            double from = std::exp2(std::floor(std::log2(low)));
            double to = std::exp2(std::ceil(std::log2(high)));
            if (to <= from) to = from * 2;
            axis->setRange(from, to);
        };
        fit(bottom.front(), minX, maxX);
        fit(left.front(), minY, maxY);
    } else {
        auto fit = [](QAbstractAxis* axis, double low, double high) {
            auto* value = static_cast<QValueAxis*>(axis);
            if (!std::isfinite(low)) low = high = 0;
            low = std::min(low, 0.0);
            if (high <= low) high = low + 1;
            value->setRange(low, high);
            value->applyNiceNumbers();
        };
        fit(bottom.front(), minX, maxX);
        fit(left.front(), minY, maxY);
    }
}

void ChartView::SetTitle(const QString& title) { chart()->setTitle(title); }

QString ChartView::TitleLine() const { return chart()->title().section(u'\n', 0, 0); }

void ChartView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        event->accept();
        emit DoubleClicked();
        return;
    }
    QChartView::mouseDoubleClickEvent(event);
}
