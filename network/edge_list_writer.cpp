#include "network/network_writers.h"
#include "network/text_output.h"

namespace nexorin {

void WriteEdgeList(const Graph& graph, const PajekSink& sink, EdgeListStyle style) {
    TextOutput out(sink);
    if (style.header) {
        out.Text("source");
        out.Char(style.separator);
        out.Text("target\n");
    }
    ForEachWrittenPair(graph, [&](std::int32_t a, std::int32_t b) {
        out.Number(a);
        out.Char(style.separator);
        out.Number(b);
        out.Char('\n');
    });
    out.Flush();
}

}  // namespace nexorin
