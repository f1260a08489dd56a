/*
 * Scales device pixels to signed 16-bit metafile units and cuts away what would not fit. A
 * CoordinateMapper holds a factor, such as ChooseScale returns, and a guard; its clip methods
 * scale first, cut in doubles and round to Point16 last. Open lines pass through ClipSegment
 * segment by segment and may fall into several pieces, while a polygon stays one outline.
 * CutPolylineToRect makes the same cut but stays in device pixels, so its pieces can go on to
 * ClipPolyline.
 */
#include "wmf/wmf_coordinates.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace nexorin::wmf {

int ChooseScale(int width, int height) {
    const int extent = std::max({width, height, 1});
    // A 5000 x 3000 picture gets 32767 / 5000 = 6, putting its far edge at 30000; 800 x 600 would
    // allow 40 and is held to 15. Above 32767 pixels the quotient is 0 and is raised to 1.
    return std::clamp(32767 / extent, 1, 15);
}

CoordinateMapper::CoordinateMapper(int scale, double guard) : scale_(scale), guard_(guard) {}

Point16 CoordinateMapper::Round(QPointF scaled) const {
    const auto one = [this](double v) {
        // The clamp has to precede the cast: with the default guard 40000 becomes 32000, where a
        // bare 16-bit cast would wrap. This relies on a guard of at most 32767.
        return static_cast<std::int16_t>(std::lround(std::clamp(v, -guard_, guard_)));
    };
    return Point16{one(scaled.x()), one(scaled.y())};
}

Point16 CoordinateMapper::Map(QPointF device) const { return Round(device * scale_); }

int CoordinateMapper::MapLength(double deviceLength, int minimum) const {
    // The sign is dropped; 1.5 pixels at scale 15 give 22.5, rounded to 23.
    const double scaled = std::abs(deviceLength) * scale_;
    return static_cast<int>(std::clamp(std::lround(scaled), static_cast<long>(minimum), 32767L));
}

namespace {

// Liang-Barsky: cuts segment a-b to the square |x|,|y| <= g. Returns false
// when nothing of it is inside; otherwise t0 <= t1 bound the inside part.
bool ClipSegment(QPointF a, QPointF b, double g, double& t0, double& t1) {
    t0 = 0.0;
    t1 = 1.0;
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() + g, g - a.x(), a.y() + g, g - a.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            // Parallel to this side, so there is no crossing to compute; a negative q puts the
            // whole segment outside.
            if (q[i] < 0.0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        // Negative p means the segment enters across this side, positive that it leaves. From
        // (-2,0) to (2,0) with g = 1, the left side gives t0 = -1 / -4 = 0.25 and the right one t1
        // = 3 / 4 = 0.75.
        if (p[i] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    return true;
}

bool Inside(QPointF p, double g) { return std::abs(p.x()) <= g && std::abs(p.y()) <= g; }

}  // namespace

std::vector<QPolygonF> CutPolylineToRect(const QPolygonF& device, const QRectF& rect) {
    std::vector<QPolygonF> pieces;
    if (device.size() < 2) {
        if (device.size() == 1 && rect.contains(device[0])) pieces.push_back(device);
        return pieces;
    }
    // The rectangle moved to the origin's square, so the guard's cut serves.
    const QPointF centre = rect.center();
    const double halfWidth = rect.width() / 2;
    const double halfHeight = rect.height() / 2;
    // Negated comparisons refuse a NaN size along with an empty one, before toSquare divides by
    // it.
    if (!(halfWidth > 0) || !(halfHeight > 0)) return pieces;
    const auto toSquare = [&](QPointF p) {
        return QPointF((p.x() - centre.x()) / halfWidth, (p.y() - centre.y()) / halfHeight);
    };
    QPolygonF current;
    for (qsizetype i = 1; i < device.size(); ++i) {
        const QPointF a = device[i - 1];
        const QPointF b = device[i];
        double t0 = 0.0;
        double t1 = 1.0;
        if (!ClipSegment(toSquare(a), toSquare(b), 1.0, t0, t1)) {
            if (!current.isEmpty()) pieces.push_back(std::exchange(current, QPolygonF()));
            continue;
        }
        if (current.isEmpty() || t0 > 0.0) {
            if (!current.isEmpty()) pieces.push_back(std::exchange(current, QPolygonF()));
            // t is the same fraction of the segment in square and device coordinates, so it can be
            // applied to the original points.
            current.append(t0 > 0.0 ? a + (b - a) * t0 : a);
        }
        current.append(t1 < 1.0 ? a + (b - a) * t1 : b);
        if (t1 < 1.0) pieces.push_back(std::exchange(current, QPolygonF()));
    }
    if (!current.isEmpty()) pieces.push_back(std::move(current));
    return pieces;
}

std::vector<std::vector<Point16>> CoordinateMapper::ClipPolyline(const QPolygonF& device) const {
    std::vector<std::vector<Point16>> pieces;
    if (device.isEmpty()) return pieces;
    std::vector<Point16> current;
    const auto flush = [&] {
        if (!current.empty()) pieces.push_back(std::move(current));
        current.clear();
    };
    if (device.size() == 1) {
        const QPointF p = device[0] * scale_;
        // Tested before Round, which would move an outside point onto the guard instead of
        // dropping it.
        if (Inside(p, guard_)) pieces.push_back({Round(p)});
        return pieces;
    }
    for (qsizetype i = 1; i < device.size(); ++i) {
        const QPointF a = device[i - 1] * scale_;
        const QPointF b = device[i] * scale_;
        double t0 = 0.0;
        double t1 = 1.0;
        if (!ClipSegment(a, b, guard_, t0, t1)) {
            flush();
            continue;
        }
        const QPointF start = a + (b - a) * t0;
        const QPointF end = a + (b - a) * t1;
        // With t0 at 0 and a piece open, the start is already its last point; otherwise the line
        // comes in from outside and needs a new piece.
        if (current.empty() || t0 > 0.0) {
            flush();
            current.push_back(Round(start));
        }
        current.push_back(Round(end));
        if (t1 < 1.0) flush();
    }
    flush();
    return pieces;
}

std::vector<Point16> CoordinateMapper::ClipPolygon(const QPolygonF& device) const {
    // Sutherland-Hodgman against the four sides of the guard square.
    std::vector<QPointF> poly;
    poly.reserve(static_cast<std::size_t>(device.size()));
    for (const QPointF& p : device) poly.push_back(p * scale_);
    const double g = guard_;
    for (int side = 0; side < 4 && !poly.empty(); ++side) {
        const auto inside = [&](QPointF p) {
            switch (side) {
                case 0: return p.x() >= -g;
                case 1: return p.x() <= g;
                case 2: return p.y() >= -g;
                default: return p.y() <= g;
            }
        };
        // Called only when a and b lie on opposite sides of the edge, so the divisor is not zero.
        const auto cross = [&](QPointF a, QPointF b) {
            const double edge = (side == 0 || side == 2) ? -g : g;
            double t = 0.0;
            if (side < 2)
                t = (edge - a.x()) / (b.x() - a.x());
            else
                t = (edge - a.y()) / (b.y() - a.y());
            return a + (b - a) * t;
        };
        std::vector<QPointF> out;
        out.reserve(poly.size() + 4);
        for (std::size_t i = 0; i < poly.size(); ++i) {
            const QPointF cur = poly[i];
            // For i = 0 this is the last point, so the closing edge is cut too.
            const QPointF prev = poly[(i + poly.size() - 1) % poly.size()];
            if (inside(cur)) {
                if (!inside(prev)) out.push_back(cross(prev, cur));
                out.push_back(cur);
            } else if (inside(prev)) {
                out.push_back(cross(prev, cur));
            }
        }
        poly = std::move(out);
    }
    std::vector<Point16> result;
    result.reserve(poly.size());
    for (const QPointF& p : poly) result.push_back(Round(p));
    return result;
}

}  // namespace nexorin::wmf
