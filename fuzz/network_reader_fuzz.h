#pragma once
// What every fuzz target of a network file reader checks: arbitrary bytes
// (compressed or not) either read or fail with Error; a network read writes
// back, in its own format, to a file that reads as the same pairs, and the
// same labels where the format keeps them.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "network/byte_stream.h"
#include "network/errors.h"
#include "network/graph.h"
#include "network/network_file.h"

namespace nexorin::fuzz {

inline bool SameEntries(const Graph& a, const Graph& b) {
    if (a.vertexCount != b.vertexCount || a.EntryCount() != b.EntryCount()) return false;
    for (std::int32_t v = 0; v < a.vertexCount; ++v) {
        const auto x = a.Row(v);
        const auto y = b.Row(v);
        if (!std::equal(x.begin(), x.end(), y.begin(), y.end())) return false;
    }
    return true;
}

// name: a file name of the format, whose extension chooses the writer.
inline int FuzzNetworkReader(const std::uint8_t* data, std::size_t size, NetworkFormat format, const char* name,
                             bool keepsLabels) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // Whole numbers of seven digits or more ask for millions of vertices;
    // they are the readers' rule, not their faults, and would only slow the
    // search down.
    try {
        const std::string plain = ByteStream::FromMemory(bytes).ReadAll();
        std::size_t digits = 0;
        for (const char c : plain) {
            digits = c >= '0' && c <= '9' ? digits + 1 : 0;
            if (digits >= 7) return 0;
        }
    } catch (const Error&) {}
    Graph graph;
    try {
        ReadNetworkBytes(bytes, format, graph);
    } catch (const Error&) {
        return 0;
    }
    if (graph.vertexCount < 0 || graph.listedPairs < graph.EntryCount()) std::abort();
    if (graph.vertexCount > 100000) return 0;  // keep each run short
    std::string written;
    WriteNetworkTo(graph, name, [&written](std::string_view piece) { written.append(piece); });
    Graph again;
    ReadNetworkBytes(written, format, again);
    // An edge list says nothing of direction; every other format keeps it.
    if (format != NetworkFormat::kEdgeList && again.pairMeaning != graph.pairMeaning) std::abort();
    // Undirected pairs are written once, from either end: compare them as
    // undirected; arcs exactly.
    // An edge list keeps no vertex after the last one in a pair; every
    // other vertex keeps its number.
    if (again.vertexCount > graph.vertexCount) std::abort();
    if (format != NetworkFormat::kEdgeList && again.vertexCount != graph.vertexCount) std::abort();
    const bool arcs = graph.pairMeaning == PairMeaning::kArcs;
    for (std::int32_t v = 0; v < graph.vertexCount; ++v) {
        for (const std::int32_t w : graph.Row(v)) {
            if (v >= again.vertexCount || w >= again.vertexCount) std::abort();
            if (!again.Has(v, w) && (arcs || !again.Has(w, v))) std::abort();
        }
    }
    if (again.EntryCount() > graph.EntryCount()) std::abort();
    if (arcs && !SameEntries(again, graph) && again.vertexCount == graph.vertexCount) std::abort();
    if (keepsLabels) {
        for (std::size_t v = 0; v < graph.nodes.size(); ++v) {
            if (again.nodes[v].label != graph.nodes[v].label) std::abort();
        }
    }
    return 0;
}

}  // namespace nexorin::fuzz
