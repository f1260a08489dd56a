/*
 * Serialises drawing calls into the bytes of a Windows metafile. Each call builds a Record of
 * parameters, and Append puts the size and function number in front and adds the result to
 * records_, so file order is call order. Creation calls also take an index from objects_, which
 * SelectObject and DeleteObject check before they write anything. Finish has to come last: it adds
 * the end record, builds both headers from totals gathered along the way and joins them to the
 * records.
 */
#include "wmf/wmf_record_writer.h"

#include <algorithm>
#include <stdexcept>

namespace nexorin::wmf {

namespace {

// Shifting instead of copying memory gives low byte first on any host: 0x0300 is stored as 00 03.
void PutU16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

void PutU32(std::string& out, std::uint32_t v) {
    PutU16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    PutU16(out, static_cast<std::uint16_t>(v >> 16));
}

// Overwrites two bytes that already exist and never grows the string, so at + 1 must lie inside
// out. Finish uses it to patch placeholders.
void SetU16(std::string& out, std::size_t at, std::uint16_t v) {
    out[at] = static_cast<char>(v & 0xFF);
    out[at + 1] = static_cast<char>(v >> 8);
}

void SetU32(std::string& out, std::size_t at, std::uint32_t v) {
    SetU16(out, at, static_cast<std::uint16_t>(v & 0xFFFF));
    SetU16(out, at + 2, static_cast<std::uint16_t>(v >> 16));
}

}  // namespace

// The parameters of one record; the size and function are added by Append.
class RecordWriter::Record {
public:
    explicit Record(Function function) : function_(function) {}
    Record& U16(std::uint16_t v) {
        PutU16(params_, v);
        return *this;
    }
    Record& I16(std::int16_t v) {
        PutU16(params_, static_cast<std::uint16_t>(v));
        return *this;
    }
    Record& U32(std::uint32_t v) {
        PutU32(params_, v);
        return *this;
    }
    Record& Byte(std::uint8_t v) {
        params_.push_back(static_cast<char>(v));
        return *this;
    }
    // The fourth byte is always zero and fills the colour up to the 32 bits that a metafile colour
    // occupies.
    Record& Color(ColorRef c) { return Byte(c.red).Byte(c.green).Byte(c.blue).Byte(0); }
    // Point arrays store x before y, unlike the single-point records, which write y first and so
    // don't use this helper.
    Record& Point(Point16 p) { return I16(p.x).I16(p.y); }
    // Bytes followed by a NUL when needed to keep the record an even length.
    Record& PaddedBytes(std::string_view bytes) {
        params_.append(bytes);
        // The test looks at the length of bytes, not of params_, so it only evens out the record
        // if everything added before it had an even length.
        if (bytes.size() % 2 != 0) params_.push_back('\0');
        return *this;
    }
    Function function() const { return function_; }
    const std::string& params() const { return params_; }

private:
    Function function_;
    std::string params_;
};

RecordWriter::RecordWriter(std::int16_t left, std::int16_t top, std::int16_t right, std::int16_t bottom,
                           std::uint16_t unitsPerInch)
    : bbox_{left, top, right, bottom}, unitsPerInch_(unitsPerInch) {}

void RecordWriter::Append(const Record& record) {
    // Record sizes are counted in 16-bit words. An odd byte would be lost in the division below
    // and shift every later record for the reader.
    if (record.params().size() % 2 != 0) throw std::logic_error("metafile record of odd length");
    // The 3 words are the size field (two) and the function number (one). MoveTo has 4 parameter
    // bytes, so its size is 3 + 2 = 5.
    const std::uint64_t words = 3 + record.params().size() / 2;
    if (words > 0xFFFFFFFFu) throw std::length_error("metafile record too large");
    PutU32(records_, static_cast<std::uint32_t>(words));
    PutU16(records_, static_cast<std::uint16_t>(record.function()));
    records_.append(record.params());
    // Kept for the header, where it tells a player how large a buffer the biggest record needs.
    maxRecordWords_ = std::max(maxRecordWords_, static_cast<std::uint32_t>(words));
}

void RecordWriter::SetWindowOrg(std::int16_t x, std::int16_t y) {
    // Metafile records hold the arguments in the reverse order of the drawing function's, hence y
    // before x here and height before width below.
    Append(Record(Function::SetWindowOrg).I16(y).I16(x));
}

void RecordWriter::SetWindowExt(std::int16_t width, std::int16_t height) {
    Append(Record(Function::SetWindowExt).I16(height).I16(width));
}

void RecordWriter::SetBkMode(std::uint16_t mode) { Append(Record(Function::SetBkMode).U16(mode)); }

void RecordWriter::SetPolyFillMode(std::uint16_t mode) { Append(Record(Function::SetPolyFillMode).U16(mode)); }

void RecordWriter::SetTextAlign(std::uint16_t flags) { Append(Record(Function::SetTextAlign).U16(flags)); }

void RecordWriter::SetTextColor(ColorRef color) { Append(Record(Function::SetTextColor).Color(color)); }

void RecordWriter::SetBkColor(ColorRef color) { Append(Record(Function::SetBkColor).Color(color)); }

void RecordWriter::SaveDc() { Append(Record(Function::SaveDc)); }

// A negative number counts back from the current state, whereas a positive one would name an
// absolute save level.
void RecordWriter::RestoreDc() { Append(Record(Function::RestoreDc).I16(-1)); }

void RecordWriter::IntersectClipRect(std::int16_t left, std::int16_t top, std::int16_t right, std::int16_t bottom) {
    // Reversed argument order again: bottom, right, top, left.
    Append(Record(Function::IntersectClipRect).I16(bottom).I16(right).I16(top).I16(left));
}

void RecordWriter::MoveTo(Point16 p) { Append(Record(Function::MoveTo).I16(p.y).I16(p.x)); }

void RecordWriter::LineTo(Point16 p) { Append(Record(Function::LineTo).I16(p.y).I16(p.x)); }

void RecordWriter::Rectangle(std::int16_t left, std::int16_t top, std::int16_t right, std::int16_t bottom) {
    Append(Record(Function::Rectangle).I16(bottom).I16(right).I16(top).I16(left));
}

namespace {

// The callers cast the count to a 16-bit field after this check. In a signed field 32768 would
// turn negative.
void CheckPointCount(std::size_t count) {
    if (count == 0 || count > static_cast<std::size_t>(kMaxPolyPoints))
        throw std::length_error("metafile polyline or polygon with an unsupported point count");
}

}  // namespace

void RecordWriter::Polyline(std::span<const Point16> points) {
    CheckPointCount(points.size());
    Record r(Function::Polyline);
    r.I16(static_cast<std::int16_t>(points.size()));
    for (Point16 p : points) r.Point(p);
    Append(r);
}

void RecordWriter::Polygon(std::span<const Point16> points) {
    CheckPointCount(points.size());
    Record r(Function::Polygon);
    r.I16(static_cast<std::int16_t>(points.size()));
    for (Point16 p : points) r.Point(p);
    Append(r);
}

// The counts of all polygons come before the first point, which is why there are two loops. Two
// triangles give 1 + 2 + 12 = 15 parameter words and a record of 18. A bad count throws before
// Append, so records_ stays unchanged.
void RecordWriter::PolyPolygon(const std::vector<std::vector<Point16>>& polygons) {
    if (polygons.empty() || polygons.size() > 0xFFFF)
        throw std::length_error("metafile polypolygon with an unsupported polygon count");
    Record r(Function::PolyPolygon);
    r.U16(static_cast<std::uint16_t>(polygons.size()));
    for (const auto& polygon : polygons) {
        CheckPointCount(polygon.size());
        r.U16(static_cast<std::uint16_t>(polygon.size()));
    }
    for (const auto& polygon : polygons)
        for (Point16 p : polygon) r.Point(p);
    Append(r);
}

void RecordWriter::ExtTextOut(Point16 at, std::string_view text, std::span<const std::int16_t> dx) {
    if (text.empty() || text.size() > 0x7FFF) throw std::length_error("metafile text of unsupported length");
    if (!dx.empty() && dx.size() != text.size()) throw std::logic_error("metafile text advances do not match the text");
    Record r(Function::ExtTextOut);
    // The zero means no options. With clipping or opaque options a rectangle would have to stand
    // between this field and the text.
    r.I16(at.y).I16(at.x).I16(static_cast<std::int16_t>(text.size())).U16(0);
    // Padding keeps the advances on a word boundary: 3 characters take 4 bytes, while the count
    // written above stays 3.
    r.PaddedBytes(text);
    for (std::int16_t advance : dx) r.I16(advance);
    Append(r);
}

void RecordWriter::StretchDib(std::int16_t destLeft, std::int16_t destTop, std::int16_t destWidth,
                              std::int16_t destHeight, int pixelWidth, int pixelHeight, std::string_view rows) {
    // Rounds a row up to a multiple of 4 bytes: 5 pixels take 15 bytes and give a stride of 16. A
    // negative width wraps to a huge value here, but the check below rejects it before the stride
    // is used.
    const std::size_t stride = (static_cast<std::size_t>(pixelWidth) * 3 + 3) / 4 * 4;
    if (pixelWidth <= 0 || pixelHeight <= 0 || pixelWidth > 0x7FFF || pixelHeight > 0x7FFF ||
        rows.size() != stride * static_cast<std::size_t>(pixelHeight))
        throw std::logic_error("metafile bitmap of inconsistent size");
    Record r(Function::StretchDib);
    r.U32(0x00CC0020u);  // SRCCOPY
    r.U16(0);            // colours are RGB values
    r.I16(static_cast<std::int16_t>(pixelHeight)).I16(static_cast<std::int16_t>(pixelWidth));
    r.I16(0).I16(0);  // source origin
    // The destination may differ in size from the bitmap; the player stretches the pixels to fit.
    r.I16(destHeight).I16(destWidth).I16(destTop).I16(destLeft);
    // BITMAPINFOHEADER
    r.U32(40).U32(static_cast<std::uint32_t>(pixelWidth)).U32(static_cast<std::uint32_t>(pixelHeight));
    // One plane, 24 bits per pixel, no compression, then the byte count of the rows.
    r.U16(1).U16(24).U32(0).U32(static_cast<std::uint32_t>(rows.size()));
    // The closing zeros declare no colour table, so the pixel rows can follow the header directly.
    r.U32(3780).U32(3780).U32(0).U32(0);  // 96 dpi in pixels per metre
    r.PaddedBytes(rows);
    Append(r);
}

int RecordWriter::CreatePenIndirect(std::uint16_t style, std::int16_t width, ColorRef color) {
    // The record stores the width as a point whose y is unused, hence the extra zero.
    Append(Record(Function::CreatePenIndirect).U16(style).I16(width).I16(0).Color(color));
    // Exactly one index is taken per creation record, and only after Append succeeded, so the
    // table and the records stay in step.
    return objects_.Create();
}

int RecordWriter::CreateBrushIndirect(std::uint16_t style, ColorRef color, std::uint16_t hatch) {
    Append(Record(Function::CreateBrushIndirect).U16(style).Color(color).U16(hatch));
    return objects_.Create();
}

int RecordWriter::CreateFontIndirect(const LogFont& font) {
    Record r(Function::CreateFontIndirect);
    r.I16(font.height).I16(font.width).I16(font.escapement).I16(font.orientation).I16(font.weight);
    r.Byte(font.italic).Byte(font.underline).Byte(font.strikeOut).Byte(font.charSet);
    r.Byte(font.outPrecision).Byte(font.clipPrecision).Byte(font.quality).Byte(font.pitchAndFamily);
    // 31 bytes plus the NUL fill the 32-byte limit for face names. "Symbol" becomes 7 bytes with
    // its NUL and is then padded to 8.
    std::string face = font.faceName.substr(0, 31);
    face.push_back('\0');
    r.PaddedBytes(face);
    Append(r);
    return objects_.Create();
}

void RecordWriter::SelectObject(int index) {
    if (!objects_.IsLive(index)) throw std::logic_error("selecting a metafile object that does not exist");
    Append(Record(Function::SelectObject).U16(static_cast<std::uint16_t>(index)));
}

void RecordWriter::DeleteObject(int index) {
    // The table is changed first, so a dead index throws before a record is written.
    if (!objects_.Delete(index)) throw std::logic_error("deleting a metafile object that does not exist");
    Append(Record(Function::DeleteObject).U16(static_cast<std::uint16_t>(index)));
}

std::string RecordWriter::Finish() {
    // Must precede the size calculation below, since the end record counts towards the file size.
    Append(Record(Function::Eof));

    std::string out;
    out.reserve(kPlaceableBytes + kHeaderWords * 2 + records_.size());
    PutU32(out, kPlaceableKey);
    PutU16(out, 0);  // handle, always 0 on disk
    for (std::int16_t v : bbox_) PutU16(out, static_cast<std::uint16_t>(v));
    PutU16(out, unitsPerInch_);
    PutU32(out, 0);
    // XOR of the ten words written so far, which is the whole placeable header except the checksum
    // itself. The casts to unsigned bytes stop a char of 0x80 or more from being sign-extended
    // into the other half of the word.
    std::uint16_t checksum = 0;
    for (std::size_t i = 0; i < out.size(); i += 2)
        checksum ^= static_cast<std::uint16_t>(static_cast<std::uint8_t>(out[i]) |
                                               (static_cast<std::uint8_t>(out[i + 1]) << 8));
    PutU16(out, checksum);

    // The size covers the metafile header and the records but not the placeable header in front of
    // them.
    const std::uint64_t fileWords = kHeaderWords + records_.size() / 2;
    if (fileWords > 0xFFFFFFFFu || objects_.PeakSize() > 0xFFFF) throw std::length_error("metafile too large");
    // The patches below are offsets from here: type, header size and version take 6 bytes, so the
    // file size sits at 6, the object count at 10 and the largest record at 12.
    const std::size_t header = out.size();
    PutU16(out, 1);  // memory metafile: the form every player accepts
    PutU16(out, kHeaderWords);
    PutU16(out, 0x0300);
    PutU32(out, 0);  // size, patched below
    PutU16(out, 0);  // object table size, patched below
    PutU32(out, 0);  // largest record, patched below
    PutU16(out, 0);
    SetU32(out, header + 6, static_cast<std::uint32_t>(fileWords));
    // The peak, not the final count, because players allocate the table once, before playing any
    // record.
    SetU16(out, header + 10, static_cast<std::uint16_t>(objects_.PeakSize()));
    SetU32(out, header + 12, maxRecordWords_);

    out.append(records_);
    records_.clear();
    return out;
}

}  // namespace nexorin::wmf
