#include "drawing/drawing_view.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace nexorin {

namespace {
struct Box {
    double low[3];
    double high[3];
};

Box BoxOf(std::span<const SpacePoint> places) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    Box box{{kInf, kInf, kInf}, {-kInf, -kInf, -kInf}};
    for (const SpacePoint& p : places) {
        const double c[3] = {p.x, p.y, p.z};
        for (int k = 0; k < 3; ++k) {
            box.low[k] = std::min(box.low[k], c[k]);
            box.high[k] = std::max(box.high[k], c[k]);
        }
    }
    return box;
}
}  // namespace

std::vector<PlanePoint> ProjectPlaces(std::span<const SpacePoint> places, int dimensions, DrawingPlane plane,
                                      Turn turn) {
    std::vector<PlanePoint> points(places.size());
    if (places.empty()) return points;
    if (dimensions < 3) plane = DrawingPlane::kXY;
    // A turned drawing turns about the centre of its box.
    double centre[3] = {0, 0, 0};
    if (plane == DrawingPlane::kTurned) {
        const Box box = BoxOf(places);
        for (int k = 0; k < 3; ++k) centre[k] = (box.low[k] + box.high[k]) / 2;
    }
    const double cosYaw = std::cos(turn.yaw);
    const double sinYaw = std::sin(turn.yaw);
    const double cosPitch = std::cos(turn.pitch);
    const double sinPitch = std::sin(turn.pitch);
    for (std::size_t i = 0; i < places.size(); ++i) {
        const double x = places[i].x;
        const double y = places[i].y;
        const double z = places[i].z;
        switch (plane) {
            case DrawingPlane::kXY: points[i] = {x, y}; break;
            case DrawingPlane::kXZ: points[i] = {x, z}; break;
            case DrawingPlane::kYZ: points[i] = {y, z}; break;
            case DrawingPlane::kTurned: {
                // Yaw about y, then pitch about the new x axis; the viewer
                // looks along z, so x and y remain.
                const double cx = x - centre[0];
                const double cy = y - centre[1];
                const double cz = z - centre[2];
                const double turnedX = cosYaw * cx + sinYaw * cz;
                const double turnedZ = -sinYaw * cx + cosYaw * cz;
                points[i] = {turnedX, cosPitch * cy - sinPitch * turnedZ};
                break;
            }
        }
    }
    return points;
}

std::vector<PlanePoint> TurnedBoxEdges(std::span<const SpacePoint> places, Turn turn) {
    std::vector<PlanePoint> ends;
    if (places.empty()) return ends;
    const Box box = BoxOf(places);
    // Corner k has the high end of axis a where bit a of k is set; an edge
    // joins two corners one bit apart.
    std::vector<SpacePoint> corners;
    corners.reserve(8);
    for (int k = 0; k < 8; ++k) {
        corners.push_back({static_cast<float>((k & 1) ? box.high[0] : box.low[0]),
                           static_cast<float>((k & 2) ? box.high[1] : box.low[1]),
                           static_cast<float>((k & 4) ? box.high[2] : box.low[2])});
    }
    // Turned about the box's centre, as the places are: the corners alone
    // have the same box.
    const std::vector<PlanePoint> turned = ProjectPlaces(corners, 3, DrawingPlane::kTurned, turn);
    for (int k = 0; k < 8; ++k) {
        for (int bit = 1; bit < 8; bit <<= 1) {
            if ((k & bit) == 0) {
                ends.push_back(turned[k]);
                ends.push_back(turned[k | bit]);
            }
        }
    }
    return ends;
}

namespace {
PlaneBounds Padded(PlaneBounds bounds) {
    // A single point, or a line, still gets an area to fit.
    if (!(bounds.Width() > 0)) {
        bounds.left -= 0.5;
        bounds.right += 0.5;
    }
    if (!(bounds.Height() > 0)) {
        bounds.bottom -= 0.5;
        bounds.top += 0.5;
    }
    return bounds;
}
}  // namespace

PlaneBounds BoundsOf(std::span<const PlanePoint> points) {
    if (points.empty()) return {};
    constexpr double kInf = std::numeric_limits<double>::infinity();
    PlaneBounds bounds{kInf, kInf, -kInf, -kInf};
    for (const PlanePoint& p : points) {
        bounds.left = std::min(bounds.left, p.x);
        bounds.right = std::max(bounds.right, p.x);
        bounds.bottom = std::min(bounds.bottom, p.y);
        bounds.top = std::max(bounds.top, p.y);
    }
    return Padded(bounds);
}

PlaneBounds TurningBounds(std::span<const SpacePoint> places) {
    if (places.empty()) return {};
    // Turned about the box's centre, every place stays within half the
    // box's diagonal of it.
    const Box box = BoxOf(places);
    double radius = 0;
    for (int k = 0; k < 3; ++k) {
        const double half = (box.high[k] - box.low[k]) / 2;
        radius += half * half;
    }
    radius = std::sqrt(radius);
    return Padded({-radius, -radius, radius, radius});
}

ViewFrame FittingFrame(const PlaneBounds& bounds) { return {1.0, bounds.Centre()}; }

ViewTransform TransformFor(const PlaneBounds& bounds, const ViewFrame& frame, const PictureArea& area) {
    const double fit = std::min(area.width / bounds.Width(), area.height / bounds.Height());
    ViewTransform t;
    t.scale = fit * frame.zoom;
    t.offsetX = area.left + area.width / 2 - t.scale * frame.centre.x;
    t.offsetY = area.top + area.height / 2 + t.scale * frame.centre.y;
    return t;
}

ViewFrame ZoomedAbout(const PlaneBounds& bounds, const ViewFrame& frame, const PictureArea& area, PlanePoint at,
                      double factor) {
    const ViewTransform before = TransformFor(bounds, frame, area);
    const PlanePoint fixed = before.ToPlane(at);
    ViewFrame next = frame;
    next.zoom = std::clamp(frame.zoom * factor, kMinZoom, kMaxZoom);
    const double applied = next.zoom / frame.zoom;
    // The fixed point keeps its place: the centre moves towards it.
    next.centre = {fixed.x + (frame.centre.x - fixed.x) / applied, fixed.y + (frame.centre.y - fixed.y) / applied};
    return next;
}

ViewFrame PannedBy(const PlaneBounds& bounds, const ViewFrame& frame, const PictureArea& area, double dx, double dy) {
    const double scale = TransformFor(bounds, frame, area).scale;
    ViewFrame next = frame;
    next.centre = {frame.centre.x - dx / scale, frame.centre.y + dy / scale};
    return next;
}

}  // namespace nexorin
