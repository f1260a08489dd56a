/*
 * Writes a graph as GML text: the directed flag, one node list per vertex, then one edge list per
 * pair that ForEachWrittenPair yields. Labels pass through EncodeGmlString, which turns them into
 * ASCII with character references wherever CodePoint finds valid UTF-8. The text goes through one
 * TextOutput to the sink, flushed after the closing bracket.
 */
#include "network/network_writers.h"
#include "network/text_output.h"

namespace nexorin {
namespace {

// The code point of the UTF-8 sequence at text[i], and its length; 0 with
// length 1 for a byte that starts no valid sequence (overlong forms and
// surrogates included).
std::uint32_t CodePoint(std::string_view text, std::size_t i, std::size_t& length) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    // Set before any check, so every failing return makes the caller step one byte and try the
    // next byte afresh.
    length = 1;
    std::size_t more = 0;
    std::uint32_t code = 0;
    std::uint32_t smallest = 0;
    // C0 and C1 could start only overlong forms, and F5 upwards only codes beyond 0x10FFFF.
    if (lead >= 0xC2 && lead < 0xE0) {
        more = 1;
        code = lead & 0x1Fu;
        smallest = 0x80;
    } else if (lead >= 0xE0 && lead < 0xF0) {
        more = 2;
        code = lead & 0x0Fu;
        smallest = 0x800;
    } else if (lead >= 0xF0 && lead < 0xF5) {
        more = 3;
        code = lead & 0x07u;
        smallest = 0x10000;
    } else {
        return 0;
    }
    for (std::size_t k = 1; k <= more; ++k) {
        // The size test comes first, so a sequence cut off by the end of the label is never read
        // past it.
        if (i + k >= text.size() || (byte(i + k) & 0xC0u) != 0x80u) return 0;
        // C3 A9 gives (0x03 << 6) | 0x29 = 0xE9, written as "&#233;".
        code = (code << 6) | (byte(i + k) & 0x3Fu);
    }
    if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    length = more + 1;
    return code;
}

}  // namespace

std::string EncodeGmlString(std::string_view label) {
    std::string out;
    for (std::size_t i = 0; i < label.size();) {
        const char c = label[i];
        // Left bare, a label that itself contains "&lt;" would be read back as "<".
        if (c == '&') {
            out += "&amp;";
            ++i;
        } else if (c == '"') {
            out += "&quot;";
            ++i;
        } else if (static_cast<unsigned char>(c) < 0x80) {
            out += c;
            ++i;
        } else {
            std::size_t length = 1;
            const std::uint32_t code = CodePoint(label, i, length);
            // A byte that is no UTF-8 stays as it is, so the label reads back
            // the same.
            if (code == 0) {
                // Code 0 is unambiguous here: a real NUL is below 0x80 and took the branch above.
                out += c;
            } else {
                out += "&#" + std::to_string(code) + ';';
            }
            i += length;
        }
    }
    return out;
}

void WriteGml(const Graph& graph, const PajekSink& sink) {
    TextOutput out(sink);
    out.Text(WritesArcs(graph) ? "graph [\n  directed 1\n" : "graph [\n  directed 0\n");
    for (std::int32_t v = 0; v < graph.vertexCount; ++v) {
        out.Text("  node [\n    id ");
        out.Number(v);
        out.Text("\n    label \"");
        out.Text(EncodeGmlString(graph.nodes[static_cast<std::size_t>(v)].label));
        out.Text("\"\n  ]\n");
    }
    ForEachWrittenPair(graph, [&](std::int32_t a, std::int32_t b) {
        out.Text("  edge [\n    source ");
        // Both ends are vertex indices, the same numbers written as node ids above.
        out.Number(a);
        out.Text("\n    target ");
        out.Number(b);
        out.Text("\n  ]\n");
    });
    out.Text("]\n");
    out.Flush();
}

}  // namespace nexorin
