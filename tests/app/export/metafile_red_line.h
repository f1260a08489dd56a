#pragma once
// The series line as the metafile itself records it: the vertices of every
// line drawn with a pure red pen, in metafile units, read straight from the
// records (no player in between, so no player's rounding either).

#include <vector>

#include "metafile_checker.h"

namespace nexorin::test {

struct FilePoint {
    double x = 0;
    double y = 0;
};

// Polylines and move-to/line-to runs drawn with a red pen, joined where one
// starts at the end of the previous one.
std::vector<FilePoint> RedLineInFile(const wmf::test_support::CheckedMetafile& file);

}  // namespace nexorin::test
