#pragma once
// A strict reading of a 16-bit Windows metafile, written independently of
// the writer: it checks what players silently forgive (checksum, header
// sizes, record sizes, object table use) and hands back the records.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace nexorin::wmf::test_support {

struct CheckedRecord {
    std::uint16_t function = 0;
    std::uint32_t words = 0;  // whole record, header included
    std::string_view params;  // the bytes after the 6-byte record header

    std::int16_t I16(std::size_t wordIndex) const;
    std::uint16_t U16(std::size_t wordIndex) const;
};

struct CheckedMetafile {
    // The records view this copy of the file, so a result may outlive the
    // bytes it was read from (a temporary, typically).
    std::shared_ptr<const std::string> bytes;
    std::vector<std::string> problems;   // empty for a sound file
    std::vector<CheckedRecord> records;  // EOF included
    int left = 0, top = 0, right = 0, bottom = 0, inch = 0;
    int numberOfObjects = 0;      // as the header says
    int peakObjects = 0;          // as the records need
    std::uint32_t maxRecord = 0;  // as the header says
    int liveObjectsAtEnd = 0;

    std::vector<const CheckedRecord*> Find(std::uint16_t function) const;
};

CheckedMetafile CheckMetafile(std::string_view bytes);

}  // namespace nexorin::wmf::test_support
