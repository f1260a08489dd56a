#include "network/pajek_writer.h"

#include <charconv>

#include "network/atomic_file.h"

namespace nexorin {
namespace {

// Lines are gathered in a buffer of about this size and handed on whole.
constexpr std::size_t kChunk = std::size_t{1} << 20;

class ChunkedOutput {
public:
    explicit ChunkedOutput(const PajekSink& sink) : sink_(sink) { buffer_.reserve(kChunk + 256); }

    void Text(std::string_view text) {
        buffer_.append(text);
        if (buffer_.size() >= kChunk) Flush();
    }
    void Number(std::int64_t value) {
        char digits[24];
        const auto result = std::to_chars(digits, digits + sizeof digits, value);
        buffer_.append(digits, result.ptr);
    }
    // One edge line; the hot path, so it writes in place.
    void EdgeLine(std::int64_t from, std::int64_t to) {
        const std::size_t at = buffer_.size();
        buffer_.resize(at + 48);
        char* p = buffer_.data() + at;
        p = std::to_chars(p, p + 20, from).ptr;
        *p++ = ' ';
        p = std::to_chars(p, p + 20, to).ptr;
        *p++ = '\r';
        *p++ = '\n';
        buffer_.resize(static_cast<std::size_t>(p - buffer_.data()));
        if (buffer_.size() >= kChunk) Flush();
    }
    void Flush() {
        if (!buffer_.empty()) sink_(buffer_);
        buffer_.clear();
    }

private:
    const PajekSink& sink_;
    std::string buffer_;
};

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
        out.Text(graph.nodes[static_cast<std::size_t>(i)].label);
        out.Text("\"\r\n");
    }
    out.Text("*Edges\r\n");
    for (std::int32_t i = 0; i < n; ++i) {
        for (const std::int32_t j : graph.Row(i))
            out.EdgeLine(static_cast<std::int64_t>(i) + 1, static_cast<std::int64_t>(j) + 1);
    }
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
