#include "network/pajek_writer.h"

#include <charconv>
#include <cstring>

#include "network/atomic_file.h"

namespace nexorin {
namespace {

void AppendNumber(std::string& out, std::int64_t value) {
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr);
}

// True when the block of `count` entries starting at p is all zero; lets the
// edge scan skip empty stretches of a sparse row quickly.
bool AllZero(const std::int32_t* p, std::int32_t count) {
    for (std::int32_t i = 0; i < count; ++i) {
        if (p[i] != 0) return false;
    }
    return true;
}

}  // namespace

std::string PajekText(const Graph& graph) {
    const std::int32_t n = graph.vertexCount;
    std::string out;
    out.reserve(32 + static_cast<std::size_t>(n) * 16);
    out += "*Vertices ";
    AppendNumber(out, n);
    out += "\r\n";
    for (std::int32_t i = 0; i < n; ++i) {
        AppendNumber(out, static_cast<std::int64_t>(i) + 1);
        out += " \"";
        out += graph.nodes[static_cast<std::size_t>(i)].label;
        out += "\"\r\n";
    }
    out += "*Edges\r\n";

    constexpr std::int32_t kBlock = 64;
    for (std::int32_t i = 0; i < n; ++i) {
        const std::int32_t* row = graph.adjacency.data() + graph.Index(i, 0);
        for (std::int32_t j = 0; j < n;) {
            if (j + kBlock <= n && AllZero(row + j, kBlock)) {
                j += kBlock;
                continue;
            }
            if (row[j] != 0) {
                AppendNumber(out, static_cast<std::int64_t>(i) + 1);
                out += ' ';
                AppendNumber(out, static_cast<std::int64_t>(j) + 1);
                out += "\r\n";
            }
            ++j;
        }
    }
    return out;
}

void SaveNetworkToFile(const Graph& graph, const std::string& path) { WriteFileAtomically(path, PajekText(graph)); }

}  // namespace nexorin
