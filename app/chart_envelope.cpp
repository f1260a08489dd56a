#include "app/chart_envelope.h"

#include <QAbstractAxis>
#include <QChart>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QValueAxis>
#include <algorithm>
#include <array>
#include <cmath>

#include "app/chart_view.h"

QList<QPointF> VisibleEnvelope(const QList<QPointF>& points, double fromX, double toX, int columns, bool logarithmicX) {
    auto scaled = [logarithmicX](double x) { return logarithmicX ? std::log2(x) : x; };
    const double from = scaled(fromX);
    const double span = scaled(toX) - from;
    if (columns <= 0 || !(span > 0) || !std::isfinite(span)) return points;
    auto columnOf = [&](double x) -> long long {
        const double t = (scaled(x) - from) / span * columns;
        if (!(t >= 0)) return -1;  // left of the plot, or log2 of 0
        if (t >= columns) return columns;
        return static_cast<long long>(t);
    };

    QList<QPointF> kept;
    kept.reserve(qsizetype{4} * (columns + 2));
    const qsizetype n = points.size();
    qsizetype first = 0;
    while (first < n) {
        const long long column = columnOf(points[first].x());
        qsizetype lowest = first;
        qsizetype highest = first;
        qsizetype last = first + 1;
        for (; last < n && columnOf(points[last].x()) == column; ++last) {
            if (points[last].y() < points[lowest].y()) lowest = last;
            if (points[last].y() > points[highest].y()) highest = last;
        }
        std::array<qsizetype, 4> shape{first, lowest, highest, last - 1};
        std::sort(shape.begin(), shape.end());
        for (std::size_t i = 0; i < shape.size(); ++i) {
            if (i == 0 || shape[i] != shape[i - 1]) kept.append(points[shape[i]]);
        }
        first = last;
    }
    return kept;
}

namespace {
// A series outside the chart is only a store of points: Qt Charts lays out
// every series of a chart, hidden ones too, which for a million points takes
// seconds.
void TakeOut(QChart* chart, QLineSeries* series, QObject* owner) {
    if (!chart->series().contains(series)) return;
    chart->removeSeries(series);
    series->setParent(owner);
}

void PutIn(QChart* chart, QLineSeries* series) {
    if (chart->series().contains(series)) return;
    chart->addSeries(series);
}

void AttachSeriesToAxes(QChart* chart, QLineSeries* series) {
    for (QAbstractAxis* axis : chart->axes()) {
        if (!series->attachedAxes().contains(axis)) series->attachAxis(axis);
    }
}
}  // namespace

int ChartView::EnvelopeColumns() const {
    const int width = static_cast<int>(chart()->plotArea().width());
    return width > 0 ? width : 1024;  // a chart not laid out yet
}

bool ChartView::NeedsEnvelope(qsizetype points) const { return points > qsizetype{2} * EnvelopeColumns(); }

void ChartView::PrepareForPoints(qsizetype points) {
    if (!NeedsEnvelope(points)) return;
    TakeOut(chart(), series_, this);
    TakeOut(chart(), logSeries_, this);
}

void ChartView::UpdateEnvelope() {
    QLineSeries* full = logarithmic_ ? logSeries_ : series_;
    QLineSeries* other = logarithmic_ ? series_ : logSeries_;
    const QList<QAbstractAxis*> bottom = chart()->axes(Qt::Horizontal);
    if (bottom.isEmpty() || !NeedsEnvelope(full->count())) {
        if (envelope_ != nullptr) {
            envelope_->setVisible(false);
            envelope_->clear();
        }
        const bool wasOut = !chart()->series().contains(full);
        PutIn(chart(), series_);
        PutIn(chart(), logSeries_);
        if (wasOut) AttachSeriesToAxes(chart(), full);
        other->setVisible(false);
        full->setVisible(true);
        return;
    }
    TakeOut(chart(), series_, this);
    TakeOut(chart(), logSeries_, this);
    if (envelope_ == nullptr) {
        envelope_ = new QLineSeries;
        envelope_->setObjectName(objectName() + "Envelope");
        envelope_->setPen(series_->pen());
        envelope_->setPointsVisible(false);
        chart()->addSeries(envelope_);
    }
    double from = 0;
    double to = 0;
    if (auto* axis = qobject_cast<QValueAxis*>(bottom.front())) {
        from = axis->min();
        to = axis->max();
    } else if (auto* axis = qobject_cast<QLogValueAxis*>(bottom.front())) {
        from = axis->min();
        to = axis->max();
    }
    envelope_->replace(VisibleEnvelope(full->points(), from, to, EnvelopeColumns(), logarithmic_));
    AttachSeriesToAxes(chart(), envelope_);
    envelope_->setVisible(true);
}

void ChartView::WatchForEnvelope() {
    const QList<QAbstractAxis*> bottom = chart()->axes(Qt::Horizontal);
    if (bottom.isEmpty()) return;
    if (auto* axis = qobject_cast<QValueAxis*>(bottom.front())) {
        connect(axis, &QValueAxis::rangeChanged, this, &ChartView::UpdateEnvelope);
    } else if (auto* axis = qobject_cast<QLogValueAxis*>(bottom.front())) {
        connect(axis, &QLogValueAxis::rangeChanged, this, &ChartView::UpdateEnvelope);
    }
}
