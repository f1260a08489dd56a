#pragma once
// Where a drawing's vertices appear: the plane they are projected on (a 3D
// network turned by two angles, or seen along one axis), and the view of that
// plane in a picture: zoom and centre, kept as the picture changes size. The
// picture's y grows downwards, the plane's upwards.

#include <cstdint>
#include <span>
#include <vector>

#include "drawing/force_layout.h"

namespace nexorin {

struct SpacePoint {
    float x = 0;
    float y = 0;
    float z = 0;
};

enum class DrawingPlane : std::uint8_t {
    kTurned,  // turned by Turn's angles, then seen along the new z axis
    kXY,
    kXZ,
    kYZ,
};

// Radians: yaw about the vertical axis first, then pitch about the
// horizontal one.
struct Turn {
    double yaw = 0.5;
    double pitch = 0.35;
};

// The places in the plane. A 2D drawing is always its x and y; a turned one
// turns about the centre of the places' box, which lands on the origin.
std::vector<PlanePoint> ProjectPlaces(std::span<const SpacePoint> places, int dimensions, DrawingPlane plane,
                                      Turn turn);

// The twelve edges of the places' box, turned as ProjectPlaces turns them:
// two points an edge. They show how a turned 3D drawing lies.
std::vector<PlanePoint> TurnedBoxEdges(std::span<const SpacePoint> places, Turn turn);

// A rectangle of the plane, x to the right and y upwards.
struct PlaneBounds {
    double left = -1;
    double bottom = -1;
    double right = 1;
    double top = 1;

    double Width() const { return right - left; }
    double Height() const { return top - bottom; }
    PlanePoint Centre() const { return {(left + right) / 2, (bottom + top) / 2}; }
};

// The smallest rectangle holding every point; a point or none gets a unit
// square around it.
PlaneBounds BoundsOf(std::span<const PlanePoint> points);
// A square round the origin holding every turned projection of the places
// (the sphere round their box), so turning does not zoom.
PlaneBounds TurningBounds(std::span<const SpacePoint> places);

// A rectangle of the picture, in its pixels; y downwards.
struct PictureArea {
    double left = 0;
    double top = 0;
    double width = 1;
    double height = 1;
};

// What the user chose: zoom 1 fits the bounds to the area, centre is the
// plane point at the area's centre.
struct ViewFrame {
    double zoom = 1;
    PlanePoint centre;
};

// Plane to picture: picture = (offsetX + scale x, offsetY - scale y).
struct ViewTransform {
    double scale = 1;
    double offsetX = 0;
    double offsetY = 0;

    PlanePoint ToPicture(PlanePoint p) const { return {offsetX + scale * p.x, offsetY - scale * p.y}; }
    PlanePoint ToPlane(PlanePoint p) const { return {(p.x - offsetX) / scale, (offsetY - p.y) / scale}; }
};

// The frame that shows all of the bounds.
ViewFrame FittingFrame(const PlaneBounds& bounds);

ViewTransform TransformFor(const PlaneBounds& bounds, const ViewFrame& frame, const PictureArea& area);

// The frame after zooming by factor about a picture point, which stays
// where it is.
ViewFrame ZoomedAbout(const PlaneBounds& bounds, const ViewFrame& frame, const PictureArea& area, PlanePoint at,
                      double factor);
// The frame after moving the picture by dx, dy pixels.
ViewFrame PannedBy(const PlaneBounds& bounds, const ViewFrame& frame, const PictureArea& area, double dx, double dy);

// The size of a drawing's picture, in pixels of 96 to the inch, where no
// other is asked for.
inline constexpr int kDrawingPictureWidth = 1000;
inline constexpr int kDrawingPictureHeight = 800;

// Zoom is kept within these: a drawing can be seen whole or a few vertices
// at a time, never lost.
inline constexpr double kMinZoom = 0.25;
inline constexpr double kMaxZoom = 4096;

}  // namespace nexorin
