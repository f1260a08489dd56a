// The record layer: header fields, byte order of parameters, string padding
// and the object table as players keep it.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "metafile_checker.h"
#include "wmf/wmf_record_writer.h"

namespace nexorin::wmf {
namespace {

using test_support::CheckMetafile;

// Reads a little-endian word directly from the bytes, so the header fields are tested without
// relying on the checker.
std::uint16_t WordAt(const std::string& b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) | (static_cast<std::uint8_t>(b[at + 1]) << 8));
}

TEST(RecordWriter, HeadersOfAnEmptyPicture) {
    RecordWriter writer(0, 0, 800, 500, 96);
    const std::string bytes = writer.Finish();
    ASSERT_EQ(bytes.size(), 22u + 18u + 6u);
    EXPECT_EQ(bytes.substr(0, 4), std::string("\xD7\xCD\xC6\x9A", 4));
    // Starting from the key, 0xCDD7 ^ 0x9AC6 = 0x5711. The zero words change nothing, and 800, 500
    // and 96 then give 0x5431, 0x55C5 and 0x55A5.
    EXPECT_EQ(WordAt(bytes, 20), 0x55A5);  // the checksum of this box and inch
    EXPECT_EQ(bytes.substr(22, 6), std::string("\x01\x00\x09\x00\x00\x03", 6));
    EXPECT_EQ(WordAt(bytes, 28), 12);  // header 9 + end record 3 words
    const auto m = CheckMetafile(bytes);
    EXPECT_TRUE(m.problems.empty()) << m.problems.front();
    EXPECT_EQ(m.right, 800);
    EXPECT_EQ(m.bottom, 500);
    EXPECT_EQ(m.inch, 96);
    EXPECT_EQ(m.maxRecord, 3u);
}

TEST(RecordWriter, ParametersInTheOrderPlayersReadThem) {
    RecordWriter writer(0, 0, 100, 100, 96);
    writer.SetWindowExt(800, 500);
    // The arguments run left, top, right, bottom and are stored in reverse. Four different values
    // make any swap visible.
    writer.Rectangle(1, 2, 3, 4);
    const Point16 points[] = {{10, 20}, {30, 40}};
    writer.Polyline(points);
    writer.ExtTextOut({7, 9}, "abc", {});
    const auto m = CheckMetafile(writer.Finish());
    ASSERT_TRUE(m.problems.empty()) << m.problems.front();
    // Four calls give four records, and Finish adds the end record.
    ASSERT_EQ(m.records.size(), 5u);
    const auto& ext = m.records[0];
    EXPECT_EQ(ext.function, 0x020C);
    EXPECT_EQ(ext.I16(0), 500);  // height first
    EXPECT_EQ(ext.I16(1), 800);
    const auto& rect = m.records[1];  // bottom, right, top, left
    EXPECT_EQ(std::vector<int>({rect.I16(0), rect.I16(1), rect.I16(2), rect.I16(3)}), std::vector<int>({4, 3, 2, 1}));
    const auto& poly = m.records[2];  // count, then x, y pairs
    EXPECT_EQ(std::vector<int>({poly.I16(0), poly.I16(1), poly.I16(2), poly.I16(3), poly.I16(4)}),
              std::vector<int>({2, 10, 20, 30, 40}));
    const auto& text = m.records[3];  // y, x, length, options, string padded to even
    // Three header words, four parameter words and two words for three characters plus a padding
    // byte.
    EXPECT_EQ(text.words, 3u + 4u + 2u);
    EXPECT_EQ(text.I16(0), 9);
    EXPECT_EQ(text.I16(1), 7);
    EXPECT_EQ(text.I16(2), 3);
    EXPECT_EQ(text.params.substr(8), std::string("abc\0", 4));
    EXPECT_EQ(m.records[4].function, 0x0000);
}

// Indices returned by the writer must match the slots a player will assign on its own, since the
// file never states them. The final check replays the records through the checker's separate
// table.
TEST(RecordWriter, ObjectsTakeTheLowestFreeSlot) {
    RecordWriter writer(0, 0, 100, 100, 96);
    EXPECT_EQ(writer.CreatePenIndirect(kPenSolid, 1, {}), 0);
    EXPECT_EQ(writer.CreateBrushIndirect(kBrushSolid, {}, 0), 1);
    LogFont font;
    font.faceName = "Odd";  // "Odd\0" is even; the record still pads correctly either way
    EXPECT_EQ(writer.CreateFontIndirect(font), 2);
    writer.DeleteObject(1);
    EXPECT_EQ(writer.CreatePenIndirect(kPenSolid, 2, {}), 1);  // the hole, not slot 3
    writer.DeleteObject(0);
    writer.DeleteObject(2);
    font.faceName = "Even";
    // Slots 0 and 2 are free here while 1 is in use, so the next two objects fill 0 and 2, and the
    // one after them extends the table to 3.
    EXPECT_EQ(writer.CreateFontIndirect(font), 0);
    EXPECT_EQ(writer.CreateBrushIndirect(kBrushNull, {}, 0), 2);
    EXPECT_EQ(writer.CreateBrushIndirect(kBrushNull, {}, 0), 3);
    writer.SelectObject(3);
    // The refused calls must not leave a record behind, or the checker would report an object that
    // is not live.
    EXPECT_THROW(writer.SelectObject(4), std::logic_error);
    EXPECT_THROW(writer.DeleteObject(7), std::logic_error);
    EXPECT_EQ(writer.Objects().PeakSize(), 4);
    const auto m = CheckMetafile(writer.Finish());
    EXPECT_TRUE(m.problems.empty()) << m.problems.front();
    EXPECT_EQ(m.numberOfObjects, 4);
    EXPECT_EQ(m.peakObjects, 4);
}

// The longest allowed polyline must be written correctly, while one point more and an empty list
// are both refused. The file is finished after the exceptions to show that they left it intact.
TEST(RecordWriter, PolylineLengthLimits) {
    RecordWriter writer(0, 0, 100, 100, 96);
    std::vector<Point16> points(kMaxPolyPoints);
    writer.Polyline(points);
    points.push_back({});
    EXPECT_THROW(writer.Polyline(points), std::length_error);  // the count would turn negative
    EXPECT_THROW(writer.Polyline({}), std::length_error);
    const auto m = CheckMetafile(writer.Finish());
    EXPECT_TRUE(m.problems.empty()) << m.problems.front();
    // The 4 is three header words plus the point count, and each point adds two words.
    EXPECT_EQ(m.maxRecord, 4u + 2u * kMaxPolyPoints);
}

// Each case damages one part of a good file, which guards against a checker that accepts
// everything. The placeable checksum covers only the first 20 bytes, so changes further on don't
// disturb it.
TEST(MetafileChecker, CatchesWhatPlayersForgive) {
    RecordWriter writer(0, 0, 100, 100, 96);
    writer.SelectObject(writer.CreatePenIndirect(kPenSolid, 1, {}));
    const std::string good = writer.Finish();
    ASSERT_TRUE(CheckMetafile(good).problems.empty());

    std::string badChecksum = good;
    badChecksum[20] ^= 1;
    EXPECT_FALSE(CheckMetafile(badChecksum).problems.empty());
    std::string smallTable = good;
    smallTable[22 + 10] = 0;  // NumberOfObjects 0 with one object in use
    EXPECT_FALSE(CheckMetafile(smallTable).problems.empty());
    std::string smallMaxRecord = good;
    // The largest record here is the pen's, at 8 words, so announcing 3 is too small.
    smallMaxRecord[22 + 12] = 3;
    EXPECT_FALSE(CheckMetafile(smallMaxRecord).problems.empty());
    std::string selectsNothing = good;
    // The end record takes the last 6 bytes, and the 2 bytes before it are the index of the object
    // to select. Only slot 0 is filled, so 5 names nothing.
    selectsNothing[selectsNothing.size() - 6 - 2] = 5;  // SELECTOBJECT 5
    EXPECT_FALSE(CheckMetafile(selectsNothing).problems.empty());
    EXPECT_FALSE(CheckMetafile(good.substr(0, good.size() - 6)).problems.empty());  // no end record
}

}  // namespace
}  // namespace nexorin::wmf
