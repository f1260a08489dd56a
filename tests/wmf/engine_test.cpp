// Painting straight into the metafile device with a QPainter.
#include <gtest/gtest.h>

#include <set>

#include <QPainter>
#include <QPainterPath>

#include "metafile_checker.h"
#include "wmf/wmf_paint_device.h"

namespace nexorin::wmf {
namespace {

using test_support::CheckedMetafile;
using test_support::CheckMetafile;

// Runs the callback on a fresh device and turns each problem the checker finds into a non-fatal
// failure, so every test using this helper also checks the file's structure. The painter lives in
// its own block and has ended before the bytes are read. The returned records view a copy held by
// the result, so they outlive the device.
template <typename Paint>
CheckedMetafile PaintInto(int width, int height, Paint&& paint, std::string* keep = nullptr) {
    MetafileDevice device(width, height);
    {
        QPainter painter(&device);
        paint(painter);
    }
    if (keep) *keep = device.bytes();
    auto m = CheckMetafile(device.bytes());
    for (const auto& problem : m.problems) ADD_FAILURE() << problem;
    return m;
}

TEST(PaintEngine, PictureSizeAndPhysicalSize) {
    MetafileDevice device(800, 500);
    EXPECT_EQ(device.width(), 800);
    EXPECT_EQ(device.logicalDpiX(), 96);
    EXPECT_EQ(device.physicalDpiY(), 96);
    // Nothing is drawn here, so the box and the window extent come from the device alone. At 15
    // units per pixel and 96 pixels per inch, the box is 12000 by 7500 units with 1440 units to
    // the inch.
    const auto m = PaintInto(800, 500, [](QPainter&) {});
    EXPECT_EQ(m.right, 800 * 15);
    EXPECT_EQ(m.bottom, 500 * 15);
    EXPECT_EQ(m.inch, 96 * 15);
    EXPECT_TRUE(m.Find(0x0103).empty());  // no map mode
    // The window extent stores its height before its width.
    const auto ext = m.Find(0x020C);
    ASSERT_EQ(ext.size(), 1u);
    EXPECT_EQ(ext[0]->I16(0), 500 * 15);
    EXPECT_EQ(ext[0]->I16(1), 800 * 15);
}

// Each of the 300 rounds changes the pen, brush and font, so a writer that never deleted objects
// would need hundreds of slots. The test holds the peak to 15 and expects the header to announce
// exactly that peak.
TEST(PaintEngine, ManyColoursKeepTheObjectTableSmall) {
    const auto m = PaintInto(200, 200, [](QPainter& p) {
        for (int i = 0; i < 300; ++i) {
            p.setPen(QPen(QColor::fromHsv(i % 360, 255, 255), 1 + i % 3));
            p.setBrush(QColor::fromHsv((i * 7) % 360, 200, 200));
            p.drawRect(i % 150, i % 130, 20, 10);
            p.setFont(QFont("Sans", 8 + i % 5));
            p.drawText(QPointF(10, 10 + i % 100), "x");
        }
    });
    EXPECT_LE(m.peakObjects, 15);
    EXPECT_EQ(m.numberOfObjects, m.peakObjects);
    // Objects still in use when painting stops must be deleted too, before the end record.
    EXPECT_EQ(m.liveObjectsAtEnd, 0);
    EXPECT_GT(m.Find(0x01F0).size(), 200u);  // objects were deleted as they fell out of use
}

TEST(PaintEngine, ColoursWidthsAndFontsAreFlattenedAndScaled) {
    const auto m = PaintInto(100, 100, [](QPainter& p) {
        p.setPen(QPen(QColor(0, 0, 255), 3));
        // Half-transparent red has to become opaque, here by blending with white: red stays 255,
        // while green and blue fall to about 255 - 128 = 127. Either rounding, 127 or 128, is
        // accepted below.
        p.setBrush(QColor(255, 0, 0, 128));
        p.drawRect(QRectF(10, 10, 20, 20));
        QFont font("Sans");
        font.setPixelSize(12);
        font.setBold(true);
        p.setFont(font);
        p.rotate(-90);
        p.drawText(QPointF(-50, 20), "up");
    });
    std::set<std::vector<int>> brushes;
    // A brush record holds its style in word 0 and red, green and blue in bytes 2 to 4. The casts
    // keep values above 127 from turning negative.
    for (const auto* r : m.Find(0x02FC))
        brushes.insert({r->U16(0), static_cast<std::uint8_t>(r->params[2]), static_cast<std::uint8_t>(r->params[3]),
                        static_cast<std::uint8_t>(r->params[4])});
    EXPECT_TRUE(brushes.count({0, 255, 127, 127}) || brushes.count({0, 255, 128, 128}));
    bool widePen = false;
    // Word 1 of a pen record is its width and byte 8 the blue part of its colour, so the 3 px pen
    // shows up as 3 * 15 = 45.
    for (const auto* r : m.Find(0x02FA))
        widePen = widePen || (r->I16(1) == 45 && static_cast<std::uint8_t>(r->params[8]) == 255);
    EXPECT_TRUE(widePen) << "3 px blue pen at scale 15";
    const auto fonts = m.Find(0x02FB);
    ASSERT_EQ(fonts.size(), 1u);
    // A negative height asks for the character height rather than the cell height, so 12 px
    // becomes -180.
    EXPECT_EQ(fonts[0]->I16(0), -12 * 15);
    EXPECT_EQ(fonts[0]->I16(2), 900);  // escapement: text running up
    // Word 4 is the weight, and 700 is bold.
    EXPECT_EQ(fonts[0]->I16(4), 700);
    const auto texts = m.Find(0x0A32);
    ASSERT_EQ(texts.size(), 1u);
    // Turning by -90 degrees takes (x, y) to (y, -x), so (-50, 20) lands at (20, 50), or 300 and
    // 750 units. The record stores y first.
    EXPECT_EQ(texts[0]->I16(1), 20 * 15);  // x, after the quarter turn
    EXPECT_EQ(texts[0]->I16(0), 50 * 15);  // y
}

TEST(PaintEngine, ClipsBecomeSavedClipRectangles) {
    const auto m = PaintInto(100, 100, [](QPainter& p) {
        p.setClipRect(QRect(10, 20, 30, 40));
        p.drawLine(0, 0, 100, 100);
        p.setClipping(false);
        p.drawLine(0, 100, 100, 0);
    });
    const auto clips = m.Find(0x0416);
    ASSERT_EQ(clips.size(), 1u);
    // The record holds bottom, right, top, left, so reading it backwards gives the usual order.
    // The right edge is (10 + 30) * 15 = 600 and the bottom (20 + 40) * 15 = 900.
    EXPECT_EQ(std::vector<int>({clips[0]->I16(3), clips[0]->I16(2), clips[0]->I16(1), clips[0]->I16(0)}),
              std::vector<int>({150, 300, 600, 900}));
    EXPECT_EQ(m.Find(0x001E).size(), 1u);
    EXPECT_EQ(m.Find(0x0127).size(), 1u);
    // The second line comes after the restore, unclipped.
    std::size_t restoreAt = 0, lastLineAt = 0;
    // Each match overwrites the index, which leaves the position of the last restore and the last
    // line-to.
    for (std::size_t i = 0; i < m.records.size(); ++i) {
        if (m.records[i].function == 0x0127) restoreAt = i;
        if (m.records[i].function == 0x0213) lastLineAt = i;
    }
    EXPECT_GT(lastLineAt, restoreAt);
}

TEST(PaintEngine, CurvesAndOffPageGeometry) {
    const auto m = PaintInto(100, 100, [](QPainter& p) {
        p.setBrush(Qt::green);
        p.drawEllipse(QRectF(10, 10, 50, 30));
        p.drawLine(QPointF(50, 50), QPointF(1e6, 50));
        // Two subpaths in one path must stay together, since drawing the inner ellipse as a
        // polygon of its own would fill the hole.
        QPainterPath ring;
        ring.addEllipse(QRectF(0, 0, 80, 80));
        ring.addEllipse(QRectF(20, 20, 40, 40));
        p.drawPath(ring);
    });
    const auto polygons = m.Find(0x0324);
    ASSERT_FALSE(polygons.empty());
    EXPECT_GT(polygons[0]->I16(0), 8);  // a flattened ellipse
    // The one segment: a move-to and a line-to, points stored y first.
    const auto moves = m.Find(0x0214);
    const auto lines = m.Find(0x0213);
    ASSERT_EQ(moves.size(), 1u);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(moves[0]->I16(1), 750);
    EXPECT_EQ(moves[0]->I16(0), 750);
    EXPECT_GT(lines[0]->I16(1), 30000);    // cut at the guard, not wrapped to negative
    ASSERT_EQ(m.Find(0x0538).size(), 1u);  // the ring: two polygons in one record
    EXPECT_EQ(m.Find(0x0538)[0]->U16(0), 2);
}

// Open lines are a move-to and line-tos (ImageMagick skips polylines of two
// points, and wmf2svg fills every polyline); polygons of two points too.
TEST(PaintEngine, OpenLinesAreMoveToAndLineTo) {
    const auto m = PaintInto(100, 100, [](QPainter& p) {
        p.drawLine(QPointF(10, 20), QPointF(90, 20));
        p.drawPolyline(QPolygonF({QPointF(10, 40), QPointF(50, 60)}));
        p.drawPolyline(QPolygonF({QPointF(10, 80), QPointF(50, 90), QPointF(90, 80)}));
    });
    EXPECT_TRUE(m.Find(0x0325).empty());
    for (const auto* r : m.Find(0x0324)) EXPECT_GT(r->I16(0), 2);
    const auto moves = m.Find(0x0214);
    const auto lines = m.Find(0x0213);
    ASSERT_EQ(moves.size(), 3u);
    // The two-point lines give one line-to each and the three-point one gives two, so three moves
    // go with four lines.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(std::vector<int>({moves[0]->I16(1), moves[0]->I16(0), lines[0]->I16(1), lines[0]->I16(0)}),
              std::vector<int>({150, 300, 1350, 300}));
    EXPECT_EQ(std::vector<int>({moves[1]->I16(1), moves[1]->I16(0), lines[1]->I16(1), lines[1]->I16(0)}),
              std::vector<int>({150, 600, 750, 900}));
    EXPECT_EQ(std::vector<int>({moves[2]->I16(1), moves[2]->I16(0), lines[2]->I16(1), lines[2]->I16(0),
                                lines[3]->I16(1), lines[3]->I16(0)}),
              std::vector<int>({150, 1200, 750, 1350, 1350, 1200}));
}

TEST(PaintEngine, TextIsLatin1) {
    const auto m = PaintInto(100, 100, [](QPainter& p) { p.drawText(QPointF(5, 50), QString::fromUtf8("Über – €")); });
    const auto texts = m.Find(0x0A32);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->I16(2), 8);
    // Letters b and e are hex digits, so the literal is split to end the escape after DC. The dash
    // and the euro sign have no Latin-1 code and become question marks. The text starts at byte 8,
    // after y, x, length and options.
    EXPECT_EQ(texts[0]->params.substr(8, 8), std::string("\xDC"
                                                         "ber ? ?",
                                                         8));
}

TEST(PaintEngine, ImagesAndWideDashes) {
    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(QColor(0, 0, 255, 255));
    image.setPixelColor(0, 0, QColor(255, 0, 0, 0));  // transparent: white in the file
    const auto m = PaintInto(100, 100, [&](QPainter& p) {
        p.drawImage(QRectF(10, 10, 40, 30), image);
        p.setPen(QPen(Qt::black, 4, Qt::DashLine));
        // The dash period is 24 px, so dashes start at 0, 24, 48, 72 and 96 along this line.
        p.drawLine(QPointF(0, 90), QPointF(100, 90));
    });
    const auto dibs = m.Find(0x0F43);
    ASSERT_EQ(dibs.size(), 1u);
    const auto* dib = dibs[0];
    EXPECT_EQ(dib->I16(3), 3);     // source height
    EXPECT_EQ(dib->I16(4), 4);     // source width
    EXPECT_EQ(dib->I16(7), 450);   // destination height
    EXPECT_EQ(dib->I16(8), 600);   // destination width
    EXPECT_EQ(dib->I16(9), 150);   // top
    EXPECT_EQ(dib->I16(10), 150);  // left
    // Bottom-up rows of blue-green-red: the top-left pixel is in the last row.
    const std::string_view pixels = dib->params.substr(22 + 40);
    // The pixels follow 22 bytes of parameters and a 40-byte bitmap header. A row of 4 pixels
    // takes 12 bytes, already a multiple of 4, so no padding is added and the last row starts at
    // byte 24.
    ASSERT_EQ(pixels.size(), 3u * 12u);
    EXPECT_EQ(pixels.substr(0, 3), std::string_view("\xFF\x00\x00", 3));
    EXPECT_EQ(pixels.substr(24, 3), std::string_view("\xFF\xFF\xFF", 3));
    // A 4 px dashed line: dashes of 16 px and gaps of 8 px, each its own stroke.
    EXPECT_GE(m.Find(0x0213).size(), 4u);
    // The low four bits of the pen style word select the line style, where 1 means dashed.
    for (const auto* pen : m.Find(0x02FA)) EXPECT_NE(pen->U16(0) & 0x000F, 1) << "no dash style left to the player";
}

}  // namespace
}  // namespace nexorin::wmf
