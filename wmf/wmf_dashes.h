#pragma once
// Dashed lines drawn as separate solid strokes: players drop the dash style
// of pens wider than one pixel, so the engine cuts the dashes itself.

#include <QList>
#include <QPolygonF>

namespace nexorin::wmf {

// The dashes of a polyline. pattern alternates dash and gap lengths in
// pattern units, offset (pattern units) is where the pattern starts, unit is
// the length of one pattern unit in the polyline's coordinates.
QList<QPolygonF> CutIntoDashes(const QPolygonF& line, const QList<qreal>& pattern, qreal offset, qreal unit);

}  // namespace nexorin::wmf
