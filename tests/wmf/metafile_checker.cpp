/*
 * Parses a placeable metafile and collects every departure from the format as text instead of
 * stopping at the first. The two headers are read at fixed offsets, then a loop walks the records
 * by their own size fields. Along the way it simulates the player's object table and the depth of
 * saved states, and the header's totals are compared with what the records really needed once the
 * loop ends. Only damage that hides where the next record starts, or bytes after the end record,
 * cuts the walk short.
 */
#include "metafile_checker.h"

#include <algorithm>
#include <map>
#include <set>

namespace nexorin::wmf::test_support {

namespace {

// Joins two bytes, low byte first. The casts stop a char above 127 from sign-extending into the
// high byte. The caller must make sure that at + 1 is inside the view.
std::uint16_t ReadU16(std::string_view b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) | (static_cast<std::uint8_t>(b[at + 1]) << 8));
}

std::uint32_t ReadU32(std::string_view b, std::size_t at) {
    return ReadU16(b, at) | (static_cast<std::uint32_t>(ReadU16(b, at + 2)) << 16);
}

// Record functions whose size never varies, with that size in words.
const std::map<std::uint16_t, std::uint32_t>& FixedSizes() {
    static const std::map<std::uint16_t, std::uint32_t> sizes = {
        {0x0000, 3}, {0x001E, 3}, {0x0127, 4}, {0x0103, 4}, {0x0104, 4}, {0x0107, 4}, {0x0201, 5}, {0x0209, 5},
        {0x020B, 5}, {0x020C, 5}, {0x020D, 5}, {0x020E, 5}, {0x0213, 5}, {0x0214, 5}, {0x041B, 7}, {0x0418, 7},
        {0x0416, 7}, {0x0415, 7}, {0x02FA, 8}, {0x02FC, 7}, {0x012D, 4}, {0x01F0, 4},
    };
    return sizes;
}

// The functions that fill a slot in the object table: pens, fonts, brushes, pattern brushes,
// regions and palettes. One missing here would shift every later index in the simulated table.
bool CreatesObject(std::uint16_t f) {
    return f == 0x02FA || f == 0x02FB || f == 0x02FC || f == 0x0142 || f == 0x06FF || f == 0x00F7;
}

}  // namespace

std::int16_t CheckedRecord::I16(std::size_t wordIndex) const { return static_cast<std::int16_t>(U16(wordIndex)); }

// The index counts 16-bit words after the record header, so index 2 reads bytes 4 and 5. It isn't
// checked against the length of params.
std::uint16_t CheckedRecord::U16(std::size_t wordIndex) const { return ReadU16(params, wordIndex * 2); }

// The pointers lead into records, so they are valid only while this object lives and its records
// don't change.
std::vector<const CheckedRecord*> CheckedMetafile::Find(std::uint16_t function) const {
    std::vector<const CheckedRecord*> found;
    for (const auto& r : records)
        if (r.function == function) found.push_back(&r);
    return found;
}

CheckedMetafile CheckMetafile(std::string_view input) {
    CheckedMetafile m;
    // The copy is made before any view is taken. It sits behind a shared pointer, so moving or
    // copying the result leaves the records' views valid.
    m.bytes = std::make_shared<const std::string>(input);
    const std::string_view b = *m.bytes;
    auto& problems = m.problems;
    // The smallest file is a 22-byte placeable header, an 18-byte standard header and a 6-byte end
    // record. Passing this test keeps all the fixed header reads below in range.
    if (b.size() < 22 + 18 + 6 || b.size() % 2 != 0) {
        problems.push_back("file too short or of odd length");
        return m;
    }
    if (ReadU32(b, 0) != 0x9AC6CDD7u) problems.push_back("bad placeable key");
    if (ReadU16(b, 4) != 0) problems.push_back("placeable handle not 0");
    m.left = static_cast<std::int16_t>(ReadU16(b, 6));
    m.top = static_cast<std::int16_t>(ReadU16(b, 8));
    m.right = static_cast<std::int16_t>(ReadU16(b, 10));
    m.bottom = static_cast<std::int16_t>(ReadU16(b, 12));
    m.inch = ReadU16(b, 14);
    if (m.left >= m.right || m.top >= m.bottom) problems.push_back("empty bounding box");
    if (m.inch == 0) problems.push_back("zero units per inch");
    if (ReadU32(b, 16) != 0) problems.push_back("placeable reserved field not 0");
    std::uint16_t sum = 0;
    // The checksum is the exclusive or of the ten words before it, at bytes 0 to 18.
    for (std::size_t at = 0; at < 20; at += 2) sum ^= ReadU16(b, at);
    if (sum != ReadU16(b, 20)) problems.push_back("bad placeable checksum");

    const std::size_t h = 22;
    if (ReadU16(b, h) != 1) problems.push_back("header type is not 1");
    if (ReadU16(b, h + 2) != 9) problems.push_back("header size is not 9");
    if (ReadU16(b, h + 4) != 0x0300) problems.push_back("version is not 0x0300");
    // The size counts words and leaves out the placeable header, so a 46-byte file has (46 - 22) /
    // 2 = 12.
    if (ReadU32(b, h + 6) != (b.size() - 22) / 2) problems.push_back("size field does not match the file");
    m.numberOfObjects = ReadU16(b, h + 10);
    m.maxRecord = ReadU32(b, h + 12);
    if (ReadU16(b, h + 16) != 0) problems.push_back("number of members not 0");

    // Entry i tells whether slot i holds an object. Entries are cleared but never removed, so the
    // length is also the highest slot count so far.
    std::vector<bool> live;
    int saves = 0;
    std::uint32_t largest = 0;
    std::size_t at = h + 18;
    bool sawEof = false;
    while (at < b.size()) {
        if (sawEof) {
            problems.push_back("bytes after the end record");
            break;
        }
        if (b.size() - at < 6) {
            problems.push_back("truncated record header");
            break;
        }
        CheckedRecord r;
        r.words = ReadU32(b, at);
        r.function = ReadU16(b, at + 4);
        // Fewer than 3 words can't hold the record header, and a size of 0 would keep the loop in
        // place forever. Without a usable size the next record can't be found, so the walk ends.
        if (r.words < 3 || (b.size() - at) / 2 < r.words) {
            problems.push_back("record size out of range at byte " + std::to_string(at));
            break;
        }
        r.params = b.substr(at + 6, r.words * 2 - 6);
        largest = std::max(largest, r.words);
        const auto fixed = FixedSizes().find(r.function);
        if (fixed != FixedSizes().end() && fixed->second != r.words)
            problems.push_back("record " + std::to_string(r.function) + " of wrong size");
        const std::size_t paramWords = r.words - 3;
        switch (r.function) {
            case 0x0000: sawEof = true; break;
            case 0x0103: problems.push_back("map mode record in a placeable file"); break;
            case 0x0102:
            case 0x0106:
            case 0x012E:
                // These records have one parameter word, optionally followed by a reserved one.
                if (r.words != 4 && r.words != 5) problems.push_back("mode record of wrong size");
                break;
            case 0x0325:
            case 0x0324: {
                const int n = r.I16(0);
                // One count word and two words per point: three points need 1 + 6 = 7.
                if (n < 1 || paramWords != 1 + 2 * static_cast<std::size_t>(n))
                    problems.push_back("poly record size does not match its point count");
                break;
            }
            case 0x0538: {
                const std::size_t polys = r.U16(0);
                std::size_t points = 0;
                // The bound on i keeps a false polygon count from reading past the record.
                // Polygons of 4 and 3 points need 1 + 2 + 14 = 17 words.
                for (std::size_t i = 0; i < polys && 1 + i < paramWords; ++i) points += r.U16(1 + i);
                if (polys == 0 || paramWords != 1 + polys + 2 * points)
                    problems.push_back("polypolygon size does not match its counts");
                break;
            }
            case 0x0A32: {
                const std::size_t len = static_cast<std::size_t>(r.I16(2));
                // Either option bit, opaque or clipped, puts a rectangle of four words before the
                // string.
                const std::size_t rect = (r.U16(3) & 0x0006) ? 4 : 0;
                const std::size_t base = 4 + rect + (len + 1) / 2;
                // The longer form adds one spacing word per character. For 3 characters without a
                // rectangle the size is 4 + 2 = 6 words, or 9 with spacing.
                if (paramWords != base && paramWords != base + len)
                    problems.push_back("text record size does not match its length");
                break;
            }
            case 0x02FB: {
                const std::string_view face = r.params.substr(18);
                const auto nul = face.find('\0');
                if (r.params.size() < 20 || nul == std::string_view::npos || nul >= 32)
                    problems.push_back("font face name not terminated within 32 bytes");
                break;
            }
            case 0x001E: ++saves; break;
            case 0x0127:
                // A restore of -1 returns to the most recent save.
                if (r.I16(0) != -1) problems.push_back("restore to other than the last save");
                if (--saves < 0) problems.push_back("restore without save");
                break;
            case 0x012D:
            case 0x01F0: {
                const std::size_t index = r.U16(0);
                // An index is refused alike whether it was never created or has been deleted.
                // Selecting leaves the slot as it is.
                if (index >= live.size() || !live[index]) {
                    problems.push_back(std::string(r.function == 0x012D ? "select" : "delete") + " of object " +
                                       std::to_string(index) + " that is not live");
                } else if (r.function == 0x01F0) {
                    live[index] = false;
                }
                break;
            }
            default: break;
        }
        if (CreatesObject(r.function)) {
            // A new object takes the lowest free slot, as in a player, and the table grows only
            // when there is none. Later select and delete records count on this numbering.
            const auto hole = std::find(live.begin(), live.end(), false);
            if (hole == live.end())
                live.push_back(true);
            else
                *hole = true;
            m.peakObjects = std::max(m.peakObjects, static_cast<int>(live.size()));
        }
        m.records.push_back(r);
        at += r.words * 2;
    }
    if (!sawEof) problems.push_back("no end record");
    if (largest != m.maxRecord)
        problems.push_back("MaxRecord " + std::to_string(m.maxRecord) + " but largest record " +
                           std::to_string(largest));
    // A header that announces more slots than needed is accepted.
    if (m.numberOfObjects < m.peakObjects) problems.push_back("object table too small");
    m.liveObjectsAtEnd = static_cast<int>(std::count(live.begin(), live.end(), true));
    return m;
}

}  // namespace nexorin::wmf::test_support
