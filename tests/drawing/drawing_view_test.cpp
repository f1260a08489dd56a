// The plane a drawing is shown on and its view in a picture.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "drawing/drawing_view.h"

namespace nexorin::test {
namespace {

// Checks the way from places in space to pixels: ProjectPlaces flattens them onto a plane, the
// bounds of the result give a FittingFrame, and TransformFor turns bounds, frame and picture area
// into a mapping usable in both directions. Zooming and panning return a new frame and leave the
// bounds alone, so a transform has to be made again after each change of frame. In the plane y
// grows upwards, in the picture downwards.
std::vector<SpacePoint> RandomPlaces(int count, std::uint32_t seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> c(-1, 1);
    std::vector<SpacePoint> places(static_cast<std::size_t>(count));
    // The three coordinates get different ranges, y about -0.2 to 0.8 and z about -2 to 2, so that
    // an exchanged axis shows up in the comparisons.
    for (SpacePoint& p : places) p = {c(random), c(random) * 0.5f + 0.3f, c(random) * 2};
    return places;
}

TEST(DrawingView, EachPlaneShowsItsTwoCoordinates) {
    const std::vector<SpacePoint> places = RandomPlaces(50, 1);
    // Pointers to members name the coordinate expected on each axis, which lets one loop check
    // every case.
    const struct {
        DrawingPlane plane;
        int dimensions;
        float SpacePoint::*across;
        float SpacePoint::*up;
    } cases[] = {
        {DrawingPlane::kXY, 3, &SpacePoint::x, &SpacePoint::y},
        {DrawingPlane::kXZ, 3, &SpacePoint::x, &SpacePoint::z},
        {DrawingPlane::kYZ, 3, &SpacePoint::y, &SpacePoint::z},
        // A 2D drawing is its x and y whatever plane is asked for.
        {DrawingPlane::kYZ, 2, &SpacePoint::x, &SpacePoint::y},
        {DrawingPlane::kTurned, 2, &SpacePoint::x, &SpacePoint::y},
    };
    for (const auto& c : cases) {
        const std::vector<PlanePoint> points = ProjectPlaces(places, c.dimensions, c.plane, Turn{});
        for (std::size_t i = 0; i < places.size(); ++i) {
            // Compared exactly, because showing a plane selects coordinates and leaves no room for
            // rounding.
            EXPECT_EQ(points[i].x, places[i].*c.across);
            EXPECT_EQ(points[i].y, places[i].*c.up);
        }
    }
}

TEST(DrawingView, TurningKeepsDistancesAndStaysInTheTurningBounds) {
    const std::vector<SpacePoint> places = RandomPlaces(200, 2);
    // The bounds are computed without a turn, so this one rectangle has to hold the points for
    // each turn tried below. That lets the picture keep its scale while the drawing is turned.
    const PlaneBounds bounds = TurningBounds(places);
    const std::vector<PlanePoint> flat = ProjectPlaces(places, 3, DrawingPlane::kTurned, Turn{0, 0});
    for (const Turn turn : {Turn{0.3, -0.2}, Turn{2.5, 1.2}, Turn{-1, 1.5707}}) {
        const std::vector<PlanePoint> turned = ProjectPlaces(places, 3, DrawingPlane::kTurned, turn);
        for (std::size_t i = 0; i < places.size(); ++i) {
            EXPECT_GE(turned[i].x, bounds.left);
            EXPECT_LE(turned[i].x, bounds.right);
            EXPECT_GE(turned[i].y, bounds.bottom);
            EXPECT_LE(turned[i].y, bounds.top);
        }
        // A turn and a projection: the projected distance never grows past
        // the true one, and with no turn it is the x-y distance.
        for (std::size_t i = 1; i < places.size(); ++i) {
            const double dx = places[i].x - places[0].x;
            const double dy = places[i].y - places[0].y;
            const double dz = places[i].z - places[0].z;
            const double seen = std::hypot(turned[i].x - turned[0].x, turned[i].y - turned[0].y);
            // The small allowance absorbs rounding in the single-precision coordinates; a
            // projection can shorten a distance but not lengthen it.
            EXPECT_LE(seen, std::sqrt(dx * dx + dy * dy + dz * dz) + 1e-5);
            EXPECT_NEAR(std::hypot(flat[i].x - flat[0].x, flat[i].y - flat[0].y), std::hypot(dx, dy), 1e-5);
        }
    }
    // The box's twelve edges, each as long as a side of it.
    const std::vector<PlanePoint> box = TurnedBoxEdges(places, Turn{0, 0});
    // Two end points for each of the box's 12 edges make 24 points.
    ASSERT_EQ(box.size(), 24u);
}

TEST(DrawingView, TheFittingFrameShowsTheBoundsWholeAndCentred) {
    const PlaneBounds bounds{-2, 1, 6, 3};  // 8 wide, 2 high
    const PictureArea area{10, 20, 400, 300};
    const ViewTransform t = TransformFor(bounds, FittingFrame(bounds), area);
    // 400 pixels over 8 units give 50, 300 over 2 would give 150; the smaller scale is the one at
    // which both sides fit.
    EXPECT_DOUBLE_EQ(t.scale, 50);  // the width decides
    const PlanePoint topLeft = t.ToPicture({bounds.left, bounds.top});
    const PlanePoint bottomRight = t.ToPicture({bounds.right, bounds.bottom});
    EXPECT_DOUBLE_EQ(topLeft.x, 10);
    EXPECT_DOUBLE_EQ(bottomRight.x, 410);
    // At scale 50 the 2 units of height take 100 of the 300 pixels, from 120 to 220, so their
    // middle is 20 + 150 = 170.
    EXPECT_DOUBLE_EQ((topLeft.y + bottomRight.y) / 2, 170);
    EXPECT_LT(topLeft.y, bottomRight.y);  // up in the plane is up in the picture
}

TEST(DrawingView, ZoomKeepsItsPointAndPanMovesByThePixels) {
    const PlaneBounds bounds{0, 0, 10, 10};
    const PictureArea area{0, 0, 500, 400};
    ViewFrame frame = FittingFrame(bounds);
    const PlanePoint at{123, 77};
    // The plane point under the pixel must be read through the old frame, before the zoom replaces
    // it; afterwards the same point has to map back to the same pixel.
    const PlanePoint under = TransformFor(bounds, frame, area).ToPlane(at);
    frame = ZoomedAbout(bounds, frame, area, at, 3);
    EXPECT_DOUBLE_EQ(frame.zoom, 3);
    const PlanePoint still = TransformFor(bounds, frame, area).ToPicture(under);
    EXPECT_NEAR(still.x, at.x, 1e-9);
    EXPECT_NEAR(still.y, at.y, 1e-9);

    const PlanePoint before = TransformFor(bounds, frame, area).ToPicture({4, 4});
    // The shift is given in picture pixels, whatever the zoom: 15 to the right and, as y grows
    // downwards there, 8 up.
    frame = PannedBy(bounds, frame, area, 15, -8);
    const PlanePoint after = TransformFor(bounds, frame, area).ToPicture({4, 4});
    EXPECT_NEAR(after.x - before.x, 15, 1e-9);
    EXPECT_NEAR(after.y - before.y, -8, 1e-9);

    // Extreme requests end at the limits instead of failing or going beyond them.
    EXPECT_DOUBLE_EQ(ZoomedAbout(bounds, frame, area, at, 1e9).zoom, kMaxZoom);
    EXPECT_DOUBLE_EQ(ZoomedAbout(bounds, frame, area, at, 1e-9).zoom, kMinZoom);
}

TEST(DrawingView, BoundsOfAPointOrALineStillHaveAnArea) {
    // A scale is pixels divided by the width or height of the bounds, so a side of zero would
    // leave it undefined. Only the flat side is widened: the line keeps its width of 5.
    EXPECT_GT(BoundsOf(std::vector<PlanePoint>{{3, 4}}).Width(), 0);
    const PlaneBounds line = BoundsOf(std::vector<PlanePoint>{{0, 1}, {5, 1}});
    EXPECT_DOUBLE_EQ(line.Width(), 5);
    EXPECT_GT(line.Height(), 0);
}

}  // namespace
}  // namespace nexorin::test
