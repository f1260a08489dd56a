#include "metafile_red_line.h"

#include <cstdint>
#include <map>
#include <vector>

namespace nexorin::test {

namespace {
struct Slot {
    bool pen = false;
    bool red = false;
};
}  // namespace

std::vector<FilePoint> RedLineInFile(const wmf::test_support::CheckedMetafile& file) {
    std::map<int, Slot> slots;  // live objects by the index players give them
    bool redPenSelected = false;
    std::vector<bool> saved;  // SAVEDC keeps the selected pen, RESTOREDC brings it back
    std::vector<FilePoint> line;
    const auto create = [&slots](Slot slot) {
        int index = 0;  // the lowest free index
        while (slots.count(index) != 0) ++index;
        slots[index] = slot;
    };
    const auto add = [&line](double x, double y, bool startsRun) {
        if (startsRun && !line.empty() && line.back().x == x && line.back().y == y) return;
        line.push_back({x, y});
    };
    for (const auto& r : file.records) {
        switch (r.function) {
            case 0x02FA: {  // CREATEPENINDIRECT: style, width, unused, colour
                const auto byte = [&r](std::size_t i) { return static_cast<std::uint8_t>(r.params[i]); };
                create({true, (r.U16(0) & 0x0F) != 5 && byte(6) == 255 && byte(7) == 0 && byte(8) == 0});
                break;
            }
            case 0x02FB:  // fonts and brushes take indices too
            case 0x02FC: create({}); break;
            case 0x01F0:  // DELETEOBJECT
                slots.erase(r.U16(0));
                break;
            case 0x001E:  // SAVEDC
                saved.push_back(redPenSelected);
                break;
            case 0x0127:  // RESTOREDC -1
                if (!saved.empty()) {
                    redPenSelected = saved.back();
                    saved.pop_back();
                }
                break;
            case 0x012D:  // SELECTOBJECT
                if (slots.count(r.U16(0)) != 0 && slots.at(r.U16(0)).pen) redPenSelected = slots.at(r.U16(0)).red;
                break;
            case 0x0325:  // POLYLINE: count, then x, y pairs
                if (redPenSelected)
                    for (int i = 0; i < r.I16(0); ++i) add(r.I16(1 + 2 * i), r.I16(2 + 2 * i), i == 0);
                break;
            case 0x0214:  // MOVETO: y, x
                if (redPenSelected) add(r.I16(1), r.I16(0), true);
                break;
            case 0x0213:  // LINETO: y, x
                if (redPenSelected) add(r.I16(1), r.I16(0), false);
                break;
            default: break;
        }
    }
    return line;
}

}  // namespace nexorin::test
