// Scaling into 16-bit coordinates, cutting geometry at the guard, dashes.
#include <gtest/gtest.h>

#include <cmath>

#include <QLineF>

#include "wmf/wmf_coordinates.h"
#include "wmf/wmf_dashes.h"

namespace nexorin::wmf {
namespace {

TEST(Coordinates, ScaleKeepsThePictureWithin16Bits) {
    struct Case {
        int w, h, scale;
    };
    for (const Case c : {Case{800, 500, 15}, Case{2184, 100, 15}, Case{2185, 100, 14}, Case{100, 3000, 10},
                         Case{40000, 10, 1}, Case{0, 0, 15}}) {
        EXPECT_EQ(ChooseScale(c.w, c.h), c.scale) << c.w << "x" << c.h;
    }
}

TEST(Coordinates, FarPointsAreCutNotWrapped) {
    const CoordinateMapper mapper(15);  // guard 32000 units
    // From inside to far right: the piece ends on the guard, still to the right.
    auto pieces = mapper.ClipPolyline(QPolygonF({QPointF(10, 10), QPointF(1e6, 10)}));
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0][0], (Point16{150, 150}));
    EXPECT_EQ(pieces[0][1], (Point16{32000, 150}));
    // Leaving and coming back gives two pieces; the straight line between
    // the guard crossings is not drawn.
    pieces = mapper.ClipPolyline(QPolygonF({QPointF(0, 0), QPointF(0, -1e5), QPointF(100, -1e5), QPointF(100, 0)}));
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].back(), (Point16{0, -32000}));
    EXPECT_EQ(pieces[1].front(), (Point16{1500, -32000}));
    EXPECT_EQ(pieces[1].back(), (Point16{1500, 0}));
    // Entirely outside: nothing.
    EXPECT_TRUE(mapper.ClipPolyline(QPolygonF({QPointF(5000, 0), QPointF(6000, 0)})).empty());

    const auto polygon = mapper.ClipPolygon(QPolygonF({QPointF(0, 0), QPointF(1e7, 0), QPointF(0, 100)}));
    ASSERT_GE(polygon.size(), 3u);
    for (const Point16 p : polygon) {
        EXPECT_GE(p.x, 0);
        EXPECT_LE(p.x, 32000);
        EXPECT_GE(p.y, 0);
        EXPECT_LE(p.y, 1500);
    }
}

TEST(Coordinates, LengthsScaleAndRound) {
    const CoordinateMapper mapper(15);
    EXPECT_EQ(mapper.MapLength(3.0), 45);
    EXPECT_EQ(mapper.MapLength(0.0, 1), 1);
    EXPECT_EQ(mapper.Map(QPointF(10.04, -2.0)), (Point16{151, -30}));
}

TEST(Dashes, PatternRepeatsAlongThePolyline) {
    // 4 on, 2 off along 100 units: dashes start every 6 units, the last cut short.
    const auto dashes = CutIntoDashes(QPolygonF({QPointF(0, 0), QPointF(50, 0), QPointF(50, 50)}), {4, 2}, 0, 1);
    ASSERT_EQ(dashes.size(), 17);
    double total = 0;
    for (const QPolygonF& d : dashes)
        for (qsizetype i = 1; i < d.size(); ++i) total += QLineF(d[i - 1], d[i]).length();
    EXPECT_NEAR(total, 16 * 4 + 4, 1e-9);
    // The dash across the corner bends with the line.
    EXPECT_EQ(dashes[8].size(), 3);
    EXPECT_EQ(dashes[8][1], QPointF(50, 0));
}

}  // namespace
}  // namespace nexorin::wmf
