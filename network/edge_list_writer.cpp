#include "network/network_writers.h"
#include "network/text_output.h"

namespace nexorin {

void WriteEdgeList(const Graph& graph, const PajekSink& sink, EdgeListStyle style) {
    // From 0 while the first vertex is in a pair, as igraph numbers; from 1
    // otherwise, so that no 0 in the file makes the reader count from 1 and
    // every vertex keeps its number.
    bool firstInPair = false;
    ForEachWrittenPair(graph, [&](std::int32_t a, std::int32_t b) { firstInPair = firstInPair || a == 0 || b == 0; });
    const std::int64_t base = firstInPair ? 0 : 1;
    TextOutput out(sink);
    if (style.header) {
        out.Text("source");
        out.Char(style.separator);
        out.Text("target\n");
    }
    ForEachWrittenPair(graph, [&](std::int32_t a, std::int32_t b) {
        out.Number(a + base);
        out.Char(style.separator);
        out.Number(b + base);
        out.Char('\n');
    });
    out.Flush();
}

}  // namespace nexorin
