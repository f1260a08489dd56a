#pragma once
// Builds a 16-bit Windows metafile record by record: the placeable header,
// the metafile header, the records and the end record. Every field is
// written byte by byte in little-endian order; the header fields that depend
// on the whole file (size, object table size, largest record) and the
// placeable checksum are filled in by Finish.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "wmf/wmf_object_table.h"

namespace nexorin::wmf {

struct Point16 {
    std::int16_t x = 0;
    std::int16_t y = 0;
    friend bool operator==(const Point16&, const Point16&) = default;
};

struct ColorRef {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const ColorRef&, const ColorRef&) = default;
};

// The logical font of a CREATEFONTINDIRECT record.
struct LogFont {
    std::int16_t height = 0;      // negative: character (em) height
    std::int16_t width = 0;       // 0: natural aspect ratio
    std::int16_t escapement = 0;  // tenths of a degree, counter-clockwise
    std::int16_t orientation = 0;
    std::int16_t weight = 400;
    std::uint8_t italic = 0;
    std::uint8_t underline = 0;
    std::uint8_t strikeOut = 0;
    std::uint8_t charSet = 0;  // ANSI
    std::uint8_t outPrecision = 0;
    std::uint8_t clipPrecision = 0;
    std::uint8_t quality = 0;
    std::uint8_t pitchAndFamily = 0;
    std::string faceName;  // at most 31 bytes are kept
    friend bool operator==(const LogFont&, const LogFont&) = default;
};

// Record function numbers.
enum class Function : std::uint16_t {
    Eof = 0x0000,
    SaveDc = 0x001E,
    RestoreDc = 0x0127,
    SetBkMode = 0x0102,
    SetPolyFillMode = 0x0106,
    SetTextAlign = 0x012E,
    SetBkColor = 0x0201,
    SetTextColor = 0x0209,
    SetWindowOrg = 0x020B,
    SetWindowExt = 0x020C,
    MoveTo = 0x0214,
    LineTo = 0x0213,
    Rectangle = 0x041B,
    IntersectClipRect = 0x0416,
    Polyline = 0x0325,
    Polygon = 0x0324,
    PolyPolygon = 0x0538,
    ExtTextOut = 0x0A32,
    CreatePenIndirect = 0x02FA,
    CreateBrushIndirect = 0x02FC,
    CreateFontIndirect = 0x02FB,
    SelectObject = 0x012D,
    DeleteObject = 0x01F0,
    StretchDib = 0x0F43,
};

inline constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7u;
inline constexpr int kPlaceableBytes = 22;
inline constexpr int kHeaderWords = 9;
inline constexpr int kMaxPolyPoints = 32767;  // the point count is a signed 16-bit field

// Pen styles and flags.
inline constexpr std::uint16_t kPenSolid = 0x0000;
inline constexpr std::uint16_t kPenNull = 0x0005;
inline constexpr std::uint16_t kPenEndCapRound = 0x0000;
inline constexpr std::uint16_t kPenEndCapSquare = 0x0100;
inline constexpr std::uint16_t kPenEndCapFlat = 0x0200;
inline constexpr std::uint16_t kPenJoinRound = 0x0000;
inline constexpr std::uint16_t kPenJoinBevel = 0x1000;
inline constexpr std::uint16_t kPenJoinMiter = 0x2000;
// Brush styles.
inline constexpr std::uint16_t kBrushSolid = 0;
inline constexpr std::uint16_t kBrushNull = 1;
inline constexpr std::uint16_t kBrushHatched = 2;
// Background modes, fill modes, text alignment.
inline constexpr std::uint16_t kBkTransparent = 1;
inline constexpr std::uint16_t kBkOpaque = 2;
inline constexpr std::uint16_t kFillAlternate = 1;
inline constexpr std::uint16_t kFillWinding = 2;
inline constexpr std::uint16_t kAlignLeft = 0;
inline constexpr std::uint16_t kAlignBaseline = 24;

class RecordWriter {
public:
    // The picture's bounding box in logical units and how many logical units
    // make an inch.
    RecordWriter(std::int16_t left, std::int16_t top, std::int16_t right, std::int16_t bottom,
                 std::uint16_t unitsPerInch);

    void SetWindowOrg(std::int16_t x, std::int16_t y);
    void SetWindowExt(std::int16_t width, std::int16_t height);
    void SetBkMode(std::uint16_t mode);
    void SetPolyFillMode(std::uint16_t mode);
    void SetTextAlign(std::uint16_t flags);
    void SetTextColor(ColorRef color);
    void SetBkColor(ColorRef color);
    void SaveDc();
    void RestoreDc();  // the most recent save
    void IntersectClipRect(std::int16_t left, std::int16_t top, std::int16_t right, std::int16_t bottom);

    void MoveTo(Point16 p);
    void LineTo(Point16 p);
    void Rectangle(std::int16_t left, std::int16_t top, std::int16_t right, std::int16_t bottom);
    // 1 to kMaxPolyPoints points; throws std::length_error otherwise.
    void Polyline(std::span<const Point16> points);
    void Polygon(std::span<const Point16> points);
    void PolyPolygon(const std::vector<std::vector<Point16>>& polygons);
    // Text at (x, y) in the current alignment; dx holds one advance per byte
    // of text, or is empty.
    void ExtTextOut(Point16 at, std::string_view text, std::span<const std::int16_t> dx);
    // A 24-bit bottom-up device-independent bitmap: rows of width*3 bytes
    // padded to 4, bottom row first, blue-green-red.
    void StretchDib(std::int16_t destLeft, std::int16_t destTop, std::int16_t destWidth, std::int16_t destHeight,
                    int pixelWidth, int pixelHeight, std::string_view rows);

    // Object creation returns the table index players will assign.
    int CreatePenIndirect(std::uint16_t style, std::int16_t width, ColorRef color);
    int CreateBrushIndirect(std::uint16_t style, ColorRef color, std::uint16_t hatch);
    int CreateFontIndirect(const LogFont& font);
    // Both throw std::logic_error when the index is not a live object.
    void SelectObject(int index);
    void DeleteObject(int index);

    const ObjectTable& Objects() const { return objects_; }
    std::uint32_t MaxRecordWords() const { return maxRecordWords_; }

    // Appends the end record and returns the whole file. The writer must not
    // be used afterwards.
    std::string Finish();

private:
    class Record;
    void Append(const Record& record);

    std::int16_t bbox_[4];
    std::uint16_t unitsPerInch_;
    std::string records_;
    std::uint32_t maxRecordWords_ = 0;
    ObjectTable objects_;
};

}  // namespace nexorin::wmf
