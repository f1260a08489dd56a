#pragma once
// One line chart of the window: a red line series holding every point, drawn
// on two linear or two base-2 logarithmic axes. A logarithmic axis cannot
// place 0, and one such point makes Qt Charts drop the whole line, so in the
// logarithmic view a second series draws only the points with X > 0 and
// Y > 0; the full series stays the one of record.

#include <QChartView>
#include <QMargins>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "stats/chart_points.h"

class ChartFitLegend;
class QGraphicsTextItem;
class QLineSeries;
class QTimer;

class ChartView : public QChartView {
    Q_OBJECT
public:
    ChartView(const QString& objectName, const QString& seriesName, QWidget* parent = nullptr);

    // Replaces every point in one batch.
    void SetPoints(const std::vector<nexorin::ChartPoint>& points);

    void SetLogarithmic(bool logarithmic);
    bool IsLogarithmic() const { return logarithmic_; }

    // The title's lines; the generators keep exactly one. The chart draws the
    // whole title: a title too wide for one line is broken onto two (and
    // only when two lines cannot hold it, drawn smaller, down to 11 pixels);
    // the text itself stays as given.
    void SetTitle(const QString& title);
    QString TitleLine() const;
    // The lines the title is drawn on now, and their pixel size.
    QStringList DrawnTitleLines() const { return drawnTitleLines_; }
    int DrawnTitlePixelSize() const { return drawnTitlePixelSize_; }

    // A second curve over the data, dashed in another colour, on the same
    // axes (the axes stay fitted to the data), with a small legend of the
    // given lines when there are any. The series draws the part of the curve
    // inside the axes' ranges, so no picture shows it beyond the plot area.
    // Empty points remove the curve and its legend.
    void SetOverlay(const std::vector<nexorin::ChartPoint>& points, const QStringList& legend = {});
    QLineSeries* OverlaySeries() const { return overlay_; }
    const std::vector<nexorin::ChartPoint>& OverlayPoints() const { return overlayPoints_; }
    // The legend's lines; empty while no legend is shown.
    QStringList OverlayLegend() const;

    // Zooms back out to the whole data, animated as every zoom is.
    void ResetZoom();

    QLineSeries* Series() const { return series_; }
    QLineSeries* DrawnSeries() const { return logarithmic_ ? logSeries_ : series_; }

signals:
    void DoubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The axes animate a zoom only: a new network, a smoothing change or a
    // resize shows its final axes at once, so the tick labels always match
    // the line. Stopping ends a zoom's animation where it is, and the axes
    // are laid out again for their ranges.
    void AnimateZoom(const std::function<void()>& zoom);
    void StopAnimation();
    void ClipOverlay();
    void PlaceLegend();
    void ApplyAxes();
    // Fits both axes to the drawn points: whole powers of 2 on logarithmic
    // axes, rounded ends from 0 on linear ones.
    void FitAxes();
    void AttachToAxes(QLineSeries* series);
    void LayOutTitle();
    // Turns the bottom axis's labels upright when they would not fit side by
    // side, where Qt Charts would cut every one of them to "1...".
    void TurnCrowdedLabels();
    void ThinCrowdedPowers();
    // Draws a line of more points than pixel columns by its envelope
    // (chart_envelope.cpp); the series keep every point.
    void UpdateEnvelope();
    void WatchForEnvelope();
    void PrepareForPoints(qsizetype points);
    bool NeedsEnvelope(qsizetype points) const;
    int EnvelopeColumns() const;

    QString title_;
    QMargins baseMargins_;
    QStringList drawnTitleLines_;
    int drawnTitlePixelSize_ = 0;
    QGraphicsTextItem* wrappedTitle_ = nullptr;
    QLineSeries* overlay_ = nullptr;
    std::vector<nexorin::ChartPoint> overlayPoints_;
    ChartFitLegend* legend_ = nullptr;
    int legendCorner_ = 0;
    QTimer* animationEnd_ = nullptr;

    QLineSeries* series_;
    QLineSeries* logSeries_;
    QLineSeries* envelope_ = nullptr;
    bool logarithmic_ = true;
};
