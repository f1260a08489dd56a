#include "network/network_writers.h"
#include "network/text_output.h"

namespace nexorin {
namespace {

// Text as XML character data and attribute values take it. Control
// characters XML 1.0 cannot hold at all are left out.
void Escaped(TextOutput& out, std::string_view text) {
    for (const char c : text) {
        switch (c) {
            case '&': out.Text("&amp;"); break;
            case '<': out.Text("&lt;"); break;
            case '>': out.Text("&gt;"); break;
            case '"': out.Text("&quot;"); break;
            case '\t': out.Text("&#9;"); break;
            case '\n': out.Text("&#10;"); break;
            case '\r': out.Text("&#13;"); break;
            default:
                if (static_cast<unsigned char>(c) >= 0x20) out.Char(c);
        }
    }
}

}  // namespace

void WriteGraphML(const Graph& graph, const PajekSink& sink) {
    TextOutput out(sink);
    out.Text(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\" "
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
        "xsi:schemaLocation=\"http://graphml.graphdrawing.org/xmlns "
        "http://graphml.graphdrawing.org/xmlns/1.0/graphml.xsd\">\n"
        "  <key id=\"label\" for=\"node\" attr.name=\"label\" attr.type=\"string\"/>\n");
    out.Text(WritesArcs(graph) ? "  <graph id=\"G\" edgedefault=\"directed\">\n"
                               : "  <graph id=\"G\" edgedefault=\"undirected\">\n");
    for (std::int32_t v = 0; v < graph.vertexCount; ++v) {
        out.Text("    <node id=\"n");
        out.Number(v);
        out.Text("\"><data key=\"label\">");
        Escaped(out, graph.nodes[static_cast<std::size_t>(v)].label);
        out.Text("</data></node>\n");
    }
    ForEachWrittenPair(graph, [&](std::int32_t a, std::int32_t b) {
        out.Text("    <edge source=\"n");
        out.Number(a);
        out.Text("\" target=\"n");
        out.Number(b);
        out.Text("\"/>\n");
    });
    out.Text("  </graph>\n</graphml>\n");
    out.Flush();
}

}  // namespace nexorin
