#include "network/pajek_writer.h"

#include <algorithm>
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

// True when the `count` entries from p are all zero. Branch-free, so the
// compiler can vectorise it.
bool AllZero(const std::int32_t* p, std::int32_t count) {
    std::int32_t any = 0;
    for (std::int32_t i = 0; i < count; ++i) any |= p[i];
    return any == 0;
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

    // Rows of a generated network are sparse: test 64 entries at a time and
    // look at single entries only inside blocks that hold an edge.
    constexpr std::int32_t kBlock = 64;
    for (std::int32_t i = 0; i < n; ++i) {
        const std::int32_t* row = graph.adjacency.data() + graph.Index(i, 0);
        for (std::int32_t start = 0; start < n; start += kBlock) {
            const std::int32_t end = std::min(n, start + kBlock);
            if (AllZero(row + start, end - start)) continue;
            for (std::int32_t j = start; j < end; ++j) {
                if (row[j] == 0) continue;
                AppendNumber(out, static_cast<std::int64_t>(i) + 1);
                out += ' ';
                AppendNumber(out, static_cast<std::int64_t>(j) + 1);
                out += "\r\n";
            }
        }
    }
    return out;
}

void SaveNetworkToFile(const Graph& graph, const std::string& path) { WriteFileAtomically(path, PajekText(graph)); }

}  // namespace nexorin
