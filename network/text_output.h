#pragma once
// Gathers a writer's text and hands it to a sink in pieces of about a
// megabyte, and walks a network's pairs as a writer lists them.

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

#include "network/cancellation.h"
#include "network/graph.h"
#include "network/pajek_writer.h"

namespace nexorin {

class TextOutput {
public:
    explicit TextOutput(const PajekSink& sink) : sink_(sink) { buffer_.reserve(kPiece + 256); }
    TextOutput(const TextOutput&) = delete;
    TextOutput& operator=(const TextOutput&) = delete;

    void Text(std::string_view text) {
        buffer_.append(text);
        if (buffer_.size() >= kPiece) Flush();
    }
    void Char(char c) {
        buffer_ += c;
        if (buffer_.size() >= kPiece) Flush();
    }
    void Number(std::int64_t value) {
        char digits[24];
        const auto result = std::to_chars(digits, digits + sizeof digits, value);
        Text(std::string_view(digits, static_cast<std::size_t>(result.ptr - digits)));
    }
    // Hands on what is gathered; call once at the end.
    void Flush() {
        ThrowIfCancelled();
        if (!buffer_.empty()) sink_(buffer_);
        buffer_.clear();
    }

private:
    static constexpr std::size_t kPiece = std::size_t{1} << 20;
    const PajekSink& sink_;
    std::string buffer_;
};

// True when the network's pairs are arcs; generated networks and undirected
// files are written as undirected.
inline bool WritesArcs(const Graph& graph) { return graph.pairMeaning == PairMeaning::kArcs; }

// Calls visit(a, b), 0-based, for each pair a writer lists: every stored
// entry of a network of arcs; of any other network each undirected edge once,
// as stored where it is stored one way only, from the smaller end where it
// is stored both ways. Rows in order, columns ascending.
template <class Visit>
void ForEachWrittenPair(const Graph& graph, const Visit& visit) {
    const bool arcs = WritesArcs(graph);
    // A generated network holds every edge both ways: no look needed.
    const bool bothWays = graph.pairMeaning == PairMeaning::kStoredBothWays;
    for (std::int32_t v = 0; v < graph.vertexCount; ++v) {
        for (const std::int32_t w : graph.Row(v)) {
            if (arcs || v <= w || (!bothWays && !graph.Has(w, v))) visit(v, w);
        }
    }
}

}  // namespace nexorin
