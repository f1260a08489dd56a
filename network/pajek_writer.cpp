#include "network/pajek_writer.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <exception>
#include <memory>
#include <vector>

#include "network/atomic_file.h"
#include "network/ordered_pieces.h"
#include "network/parallel_work.h"

namespace nexorin {
namespace {

// Lines are gathered in a buffer of about this size and handed on whole.
constexpr std::size_t kChunk = std::size_t{1} << 20;
// Room past kChunk for the longest piece written between two checks: an
// edge line is at most 2 x 11 digits, a blank and CR LF.
constexpr std::size_t kSlack = 64;

// The edge lines of one row, or of a part of it: the row's number and a
// blank are formatted once, then copied in front of every column. out must
// have room for every line. Returns the end of the text written.
char* WriteEdgeLines(char* out, std::int64_t from, std::span<const std::int32_t> columns) {
    char prefix[16] = {};
    char* const prefixEnd = std::to_chars(prefix, prefix + 15, from).ptr;
    *prefixEnd = ' ';
    const std::size_t prefixSize = static_cast<std::size_t>(prefixEnd - prefix) + 1;
    for (const std::int32_t column : columns) {
        std::memcpy(out, prefix, sizeof prefix);  // only prefixSize bytes are kept
        out += prefixSize;
        out = std::to_chars(out, out + 20, static_cast<std::int64_t>(column) + 1).ptr;
        *out++ = '\r';
        *out++ = '\n';
    }
    return out;
}

// The longest edge line in a network of n vertices: both numbers of n's
// digits, a blank, CR LF; and the room WriteEdgeLines needs past its last
// line for its 16-byte copy of the prefix.
std::size_t LongestEdgeLine(std::int32_t n) {
    char digits[16];
    const auto size = static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, n).ptr - digits);
    return 2 * size + 3;
}
constexpr std::size_t kEdgeLinesSlack = 16;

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

// Text gathered in a string, for a piece formatted apart from the others.
class StringOutput {
public:
    explicit StringOutput(std::string& text) : text_(text) {}
    void Text(std::string_view text) { text_.append(text); }
    void Number(std::int64_t value) {
        char digits[24];
        const auto result = std::to_chars(digits, digits + sizeof digits, value);
        text_.append(digits, result.ptr);
    }

private:
    std::string& text_;
};

// A label between its quotes: a quote or a backslash inside it is escaped
// with a backslash, as python3-igraph writes labels; nothing else changes.
template <class Output>
void WriteLabel(Output& out, std::string_view label) {
    std::size_t from = 0;
    for (std::size_t at = label.find_first_of("\"\\"); at != std::string_view::npos;
         at = label.find_first_of("\"\\", at + 1)) {
        out.Text(label.substr(from, at - from));
        out.Text("\\");
        from = at;
    }
    out.Text(label.substr(from));
}

template <class Output>
void WriteVertexLine(Output& out, const Graph& graph, std::int32_t i) {
    out.Number(static_cast<std::int64_t>(i) + 1);
    out.Text(" \"");
    WriteLabel(out, graph.nodes[static_cast<std::size_t>(i)].label);
    out.Text("\"\r\n");
}

const char* EdgesKeyword(const Graph& graph) {
    // Arcs stay arcs; every other network lists its entries as edges.
    return graph.pairMeaning == PairMeaning::kArcs ? "*Arcs\r\n" : "*Edges\r\n";
}

// The file on the calling thread alone, a megabyte at a time.
void WriteSerially(const Graph& graph, const PajekSink& sink) {
    const std::int32_t n = graph.vertexCount;
    ChunkedOutput out(sink);
    out.Text("*Vertices ");
    out.Number(n);
    out.Text("\r\n");
    for (std::int32_t i = 0; i < n; ++i) WriteVertexLine(out, graph, i);
    out.Text(EdgesKeyword(graph));
    for (std::int32_t i = 0; i < n; ++i) out.EdgeLines(static_cast<std::int64_t>(i) + 1, graph.Row(i));
    out.Flush();
}

// One piece of the file: vertex lines [firstVertex, endVertex), or the edge
// lines from entry `fromColumn` of row fromRow up to entry `toColumn` of
// row toRow (exclusive). The first piece starts with the header line, the
// last vertex piece ends with the edges keyword.
struct Piece {
    bool vertices;
    std::int32_t fromRow;
    std::size_t fromColumn;
    std::int32_t toRow;
    std::size_t toColumn;
};

// Pieces of about kChunk bytes each, in file order.
std::vector<Piece> CutIntoPieces(const Graph& graph) {
    const std::int32_t n = graph.vertexCount;
    std::vector<Piece> pieces;
    // Vertex lines: the number, blank, quotes and CR LF, and the label with
    // room for an escape before every byte.
    std::size_t size = 0;
    std::int32_t first = 0;
    for (std::int32_t i = 0; i < n; ++i) {
        size += 16 + 2 * graph.nodes[static_cast<std::size_t>(i)].label.size();
        if (size >= kChunk) {
            pieces.push_back({true, first, 0, i + 1, 0});
            first = i + 1;
            size = 0;
        }
    }
    if (first < n || pieces.empty()) pieces.push_back({true, first, 0, n, 0});
    // Edge lines: a fixed number of entries, each at most the longest line.
    const std::size_t perPiece = std::max<std::size_t>(1, (kChunk - kEdgeLinesSlack) / LongestEdgeLine(n));
    std::int32_t row = 0;
    std::size_t column = 0;
    std::size_t room = perPiece;
    Piece piece{false, 0, 0, 0, 0};
    for (; row < n; ++row) {
        std::size_t left = graph.Row(row).size();
        column = 0;
        while (left >= room) {
            column += room;
            left -= room;
            piece.toRow = row;
            piece.toColumn = column;
            pieces.push_back(piece);
            piece = {false, row, column, 0, 0};
            room = perPiece;
        }
        room -= left;
    }
    if (room != perPiece) {
        piece.toRow = n;
        piece.toColumn = 0;
        pieces.push_back(piece);
    }
    return pieces;
}

void FormatPiece(const Graph& graph, const Piece& piece, bool firstPiece, bool lastVertexPiece, std::string& text) {
    text.clear();
    StringOutput out(text);
    if (piece.vertices) {
        if (firstPiece) {
            out.Text("*Vertices ");
            out.Number(graph.vertexCount);
            out.Text("\r\n");
        }
        for (std::int32_t i = piece.fromRow; i < piece.toRow; ++i) WriteVertexLine(out, graph, i);
        if (lastVertexPiece) out.Text(EdgesKeyword(graph));
        return;
    }
    std::size_t entries = 0;
    for (std::int32_t row = piece.fromRow; row <= piece.toRow && row < graph.vertexCount; ++row) {
        entries += row == piece.toRow ? piece.toColumn : graph.Row(row).size();
    }
    entries -= piece.fromColumn;
    text.resize(entries * LongestEdgeLine(graph.vertexCount) + kEdgeLinesSlack);
    char* end = text.data();
    for (std::int32_t row = piece.fromRow; row <= piece.toRow && row < graph.vertexCount; ++row) {
        std::span<const std::int32_t> columns = graph.Row(row);
        if (row == piece.toRow) columns = columns.first(piece.toColumn);
        if (row == piece.fromRow) columns = columns.subspan(piece.fromColumn);
        end = WriteEdgeLines(end, static_cast<std::int64_t>(row) + 1, columns);
    }
    text.resize(static_cast<std::size_t>(end - text.data()));
}

// Threads format the pieces into a ring of buffers while the calling thread
// hands them to the sink in file order. A few buffers keep the sink busy: it
// takes longer to copy a piece into a file than a thread takes to format it.
constexpr std::size_t kSlots = 3;

void WriteOnThreads(const Graph& graph, const PajekSink& sink, std::size_t threads) {
    const std::vector<Piece> pieces = CutIntoPieces(graph);
    std::size_t lastVertexPiece = 0;
    while (lastVertexPiece + 1 < pieces.size() && pieces[lastVertexPiece + 1].vertices) ++lastVertexPiece;
    MakeOnThreadsUseInOrder<std::string>(
        pieces.size(), std::min(threads, kSlots), kSlots,
        [&](std::size_t p, std::string& text) { FormatPiece(graph, pieces[p], p == 0, p == lastVertexPiece, text); },
        [&](std::size_t, std::string& text) {
            for (std::string_view rest = text; !rest.empty();) {
                const std::string_view part = rest.substr(0, kChunk);
                sink(part);
                rest.remove_prefix(part.size());
            }
        });
}

}  // namespace

void WritePajek(const Graph& graph, const PajekSink& sink) {
    graph.EntryCount();  // the rows sorted before any thread reads them
    const auto threads = static_cast<std::size_t>(WorkerThreads());
    const std::size_t lines =
        static_cast<std::size_t>(graph.vertexCount) + static_cast<std::size_t>(graph.EntryCount());
    if (threads <= 1 || lines < kChunk / 16) {
        WriteSerially(graph, sink);
        return;
    }
    WriteOnThreads(graph, sink, threads);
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
