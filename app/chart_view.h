#pragma once
// One line chart of the window: a red line series holding every point, drawn
// on two linear or two base-2 logarithmic axes. A logarithmic axis cannot
// place 0, and one such point makes Qt Charts drop the whole line, so in the
// logarithmic view a second series draws only the points with X > 0 and
// Y > 0; the full series stays the one of record.

#include <QChartView>
#include <QString>
#include <vector>

#include "stats/chart_points.h"

class QLineSeries;

class ChartView : public QChartView {
    Q_OBJECT
public:
    ChartView(const QString& objectName, const QString& seriesName, QWidget* parent = nullptr);

    // Replaces every point in one batch.
    void SetPoints(const std::vector<nexorin::ChartPoint>& points);

    void SetLogarithmic(bool logarithmic);
    bool IsLogarithmic() const { return logarithmic_; }

    // The title's lines; the generators keep exactly one.
    void SetTitle(const QString& title);
    QString TitleLine() const;

    QLineSeries* Series() const { return series_; }
    QLineSeries* DrawnSeries() const { return logarithmic_ ? logSeries_ : series_; }

signals:
    void DoubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void ApplyAxes();
    // Fits both axes to the drawn points: whole powers of 2 on logarithmic
    // axes, rounded ends from 0 on linear ones.
    void FitAxes();
    // Draws a line of more points than pixel columns by its envelope
    // (chart_envelope.cpp); the series keep every point.
    void UpdateEnvelope();
    void WatchForEnvelope();
    void PrepareForPoints(qsizetype points);
    bool NeedsEnvelope(qsizetype points) const;
    int EnvelopeColumns() const;

    QLineSeries* series_;
    QLineSeries* logSeries_;
    QLineSeries* envelope_ = nullptr;
    bool logarithmic_ = true;
};
