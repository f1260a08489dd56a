#pragma once
// Device pixels to metafile units. Coordinates in the file are signed 16-bit,
// so every point is scaled by an integer factor, rounded, and geometry
// reaching outside a guard rectangle is cut there first: a point past the
// 16-bit range would otherwise wrap around to the far side of the picture.

#include <vector>

#include <QPointF>
#include <QPolygonF>
#include <QRectF>

#include "wmf/wmf_record_writer.h"

namespace nexorin::wmf {

// The largest factor (at most 15) that keeps a width x height picture
// within 16-bit coordinates.
int ChooseScale(int width, int height);

// An open polyline in device pixels cut to a rectangle: the pieces inside, in
// order. Players keep drawing inside a clip rectangle, but some of them size
// the picture by every point a record holds, clipped away or not.
std::vector<QPolygonF> CutPolylineToRect(const QPolygonF& device, const QRectF& rect);

class CoordinateMapper {
public:
    // Metafile units per device pixel; guard is the half-width of the
    // square around the origin that geometry is cut to, in metafile units.
    explicit CoordinateMapper(int scale, double guard = 32000.0);

    int scale() const { return scale_; }
    // One point; points outside the guard are clamped (use for positions
    // such as text origins, where cutting makes no sense).
    Point16 Map(QPointF device) const;
    // A length (pen width, font height) in metafile units, at least minimum.
    int MapLength(double deviceLength, int minimum = 0) const;
    // An open polyline cut to the guard: the pieces that lie inside.
    std::vector<std::vector<Point16>> ClipPolyline(const QPolygonF& device) const;
    // A closed polygon cut to the guard (the parts outside are replaced by
    // runs along the guard's edges, which lie outside the picture).
    std::vector<Point16> ClipPolygon(const QPolygonF& device) const;

private:
    Point16 Round(QPointF scaled) const;
    int scale_;
    double guard_;
};

}  // namespace nexorin::wmf
