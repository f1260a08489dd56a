#include "network/pajek_writer.h"

#include <charconv>
#include <cstring>
#include <memory>

#include "network/atomic_file.h"

namespace nexorin {
namespace {

// Lines are gathered in a buffer of about this size and handed on whole.
constexpr std::size_t kChunk = std::size_t{1} << 20;
// Room past kChunk for the longest piece written between two checks: an
// edge line is at most 2 x 11 digits, a blank and CR LF.
constexpr std::size_t kSlack = 64;

class ChunkedOutput {
public:
    explicit ChunkedOutput(const PajekSink& sink) : sink_(sink), buffer_(new char[kChunk + kSlack]) {}

    void Text(std::string_view text) {
        while (!text.empty()) {
            const std::size_t room = kChunk - used_;
            const std::size_t part = text.size() < room ? text.size() : room;
            std::memcpy(buffer_.get() + used_, text.data(), part);
            used_ += part;
            text.remove_prefix(part);
            if (used_ >= kChunk) Flush();
        }
    }
    void Number(std::int64_t value) {
        char digits[24];
        const auto result = std::to_chars(digits, digits + sizeof digits, value);
        Text(std::string_view(digits, static_cast<std::size_t>(result.ptr - digits)));
    }
    // The edge lines of one row: its number and a blank are formatted once,
    // then copied in front of every column. The hot path, so it writes in
    // place.
    void EdgeLines(std::int64_t from, std::span<const std::int32_t> columns) {
        char prefix[16] = {};
        char* const prefixEnd = std::to_chars(prefix, prefix + 15, from).ptr;
        *prefixEnd = ' ';
        const std::size_t prefixSize = static_cast<std::size_t>(prefixEnd - prefix) + 1;
        for (const std::int32_t column : columns) {
            char* p = buffer_.get() + used_;
            std::memcpy(p, prefix, sizeof prefix);  // only prefixSize bytes are kept
            p += prefixSize;
            p = std::to_chars(p, p + 20, static_cast<std::int64_t>(column) + 1).ptr;
            *p++ = '\r';
            *p++ = '\n';
            used_ = static_cast<std::size_t>(p - buffer_.get());
            if (used_ >= kChunk) Flush();
        }
    }
    void Flush() {
        if (used_ > 0) sink_(std::string_view(buffer_.get(), used_));
        used_ = 0;
    }

private:
    const PajekSink& sink_;
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
};

// A label between its quotes: a quote or a backslash inside it is escaped
// with a backslash, as python3-igraph writes labels; nothing else changes.
void WriteLabel(ChunkedOutput& out, std::string_view label) {
    std::size_t from = 0;
    for (std::size_t at = label.find_first_of("\"\\"); at != std::string_view::npos;
         at = label.find_first_of("\"\\", at + 1)) {
        out.Text(label.substr(from, at - from));
        out.Text("\\");
        from = at;
    }
    out.Text(label.substr(from));
}

}  // namespace

void WritePajek(const Graph& graph, const PajekSink& sink) {
    const std::int32_t n = graph.vertexCount;
    ChunkedOutput out(sink);
    out.Text("*Vertices ");
    out.Number(n);
    out.Text("\r\n");
    for (std::int32_t i = 0; i < n; ++i) {
        out.Number(static_cast<std::int64_t>(i) + 1);
        out.Text(" \"");
        WriteLabel(out, graph.nodes[static_cast<std::size_t>(i)].label);
        out.Text("\"\r\n");
    }
    // Arcs stay arcs; every other network lists its entries as edges.
    out.Text(graph.pairMeaning == PairMeaning::kArcs ? "*Arcs\r\n" : "*Edges\r\n");
    for (std::int32_t i = 0; i < n; ++i) out.EdgeLines(static_cast<std::int64_t>(i) + 1, graph.Row(i));
    out.Flush();
}
std::string PajekText(const Graph& graph) {
    std::string text;
    WritePajek(graph, [&text](std::string_view chunk) { text.append(chunk); });
    return text;
}

void SaveNetworkToFile(const Graph& graph, const std::string& path) {
    AtomicFileWriter file(path);
    WritePajek(graph, [&file](std::string_view chunk) { file.Write(chunk); });
    file.Commit();
}

}  // namespace nexorin
