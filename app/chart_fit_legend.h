#pragma once
// The small legend of a fitted curve: a white box in a corner of the plot area
// with a sample of the dashed line and the fit's figures, one a line.
// It is an item of the chart's scene, so every picture of the chart shows it.

#include <QColor>
#include <QFont>
#include <QGraphicsItem>
#include <QPen>
#include <QStringList>

class ChartFitLegend : public QGraphicsItem {
public:
    ChartFitLegend(const QStringList& lines, const QPen& linePen, QGraphicsItem* parent);

    QStringList Lines() const { return lines_; }
    // Puts the box inside a corner of the plot area: 0 top right, 1 bottom
    // left, 2 top left, 3 bottom right.
    void PlaceIn(const QRectF& plotArea, int corner);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QStringList lines_;
    QPen linePen_;
    QFont font_;
    QSizeF size_;
};
