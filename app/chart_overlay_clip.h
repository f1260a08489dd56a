#pragma once
// Cutting a curve to the rectangle of the axes' ranges, as the chart draws it:
// straight between its points on linear axes, straight in log-log terms on
// logarithmic ones. Qt Charts clips a series to the plot area only through the
// painter, which the SVG generator of Qt 6.4 ignores; a curve that never
// leaves the rectangle looks the same in every format.

#include <QList>
#include <QPointF>
#include <QRectF>
#include <vector>

#include "stats/chart_points.h"

// The part of the curve inside the ranges [box.left, box.right] x
// [box.top, box.bottom] (top is the lower value). Points inside are kept
// exactly; where the curve crosses an edge, the crossing is added. On
// logarithmic axes points with x <= 0 or y <= 0 are left out. The curves
// drawn this way fall or rise steadily, so they cross the rectangle once;
// should a curve enter it more than once, the first stretch inside is kept.
QList<QPointF> ClipCurveToRanges(const std::vector<nexorin::ChartPoint>& curve, const QRectF& box, bool logarithmic);
