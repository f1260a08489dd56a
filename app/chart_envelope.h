#pragma once
// A line of far more points than its plot has pixel columns (the age chart
// of a million vertices) drawn by the points that shape it at that width: in
// each column the first, the lowest, the highest and the last point. The
// picture is the same, the drawing costs the width instead of the points.
// The chart's own series keeps every point; only what is drawn is thinned.

#include <QList>
#include <QPointF>

// points ascend in X. Columns split [fromX, toX] evenly, in log2 of X when
// logarithmicX; points left or right of it share one column on each side, so
// the line still enters and leaves the plot where it should.
QList<QPointF> VisibleEnvelope(const QList<QPointF>& points, double fromX, double toX, int columns, bool logarithmicX);
