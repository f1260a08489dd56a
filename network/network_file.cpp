/*
 * Reads and writes networks by picking a format and a compression and handing the work to the
 * matching reader or writer. On the way in, a ByteStream is opened from a path or from memory, its
 * format is settled, and ReadStream fills a graph, through NetworkData for the formats other than
 * Pajek. On the way out, the target name alone decides the format and the compression, and the
 * bytes pass from the format writer through an optional compressor to the caller's sink or to an
 * atomic file. Functions that read from a path wrap their work in NamingFile, so that input errors
 * carry the path.
 */
#include "network/network_file.h"

#include <utility>

#include "network/atomic_file.h"
#include "network/byte_stream.h"
#include "network/cancellation.h"
#include "network/compressing_sink.h"
#include "network/edge_list_reader.h"
#include "network/errors.h"
#include "network/gml_reader.h"
#include "network/graphml_reader.h"
#include "network/matrix_market_reader.h"
#include "network/network_data.h"
#include "network/network_writers.h"
#include "stats/meant_degrees.h"

namespace nexorin {
namespace {

// Enough of a file's start to tell its format.
constexpr std::size_t kHeadSize = std::size_t{64} * 1024;

// Both branches parse into local storage first and replace graph only after the parser has
// returned, so an input error thrown midway leaves the caller's network alone.
NetworkFileRead ReadStream(ByteStream& stream, NetworkFormat format, Graph& graph, const AppendLine& appendLine) {
    NetworkFileRead read;
    read.format = format;
    read.compression = stream.Compressed();
    if (format == NetworkFormat::kPajek) {
        const std::string text = stream.ReadAll();
        Graph fresh;
        const PajekSections sections = CreateNetworkFromInput(
            text, fresh, appendLine ? appendLine : [](const std::string&) {});
        if (std::string note = MixedSectionsNote(sections); !note.empty()) read.notes.push_back(std::move(note));
        graph = std::move(fresh);
        return read;
    }
    NetworkData data;
    switch (format) {
        case NetworkFormat::kEdgeList: ReadEdgeList(stream, data); break;
        case NetworkFormat::kMatrixMarket: ReadMatrixMarket(stream, data); break;
        case NetworkFormat::kGraphML: ReadGraphML(stream, data); break;
        case NetworkFormat::kGML: {
            const std::string text = stream.ReadAll();
            ReadGml(text, data);
            break;
        }
        // Handled above; the case is here only so that the switch names every format.
        case NetworkFormat::kPajek: break;
    }
    read.notes = std::move(data.notes);
    FillGraph(data, graph);
    return read;
}

// Runs f and adds the path to an InputError on its way out. The bare throw passes on the same
// object, so its type and line survive; other exceptions go through unchanged.
template <class F>
auto NamingFile(const std::string& path, const F& f) {
    try {
        return f();
    } catch (InputError& error) {
        error.SetFile(path);
        throw;
    }
}

// Tries the cheapest evidence first: the caller's choice, then the extension, then the content.
// The caller goes on to read the same stream from its start, so this relies on Head leaving the
// bytes it returns unread.
NetworkFormat FormatOf(ByteStream& stream, const std::string& path, std::optional<NetworkFormat> format) {
    if (format) return *format;
    if (const std::optional<NetworkFormat> named = FormatOfPath(path)) return *named;
    return FormatOfContent(stream.Head(kHeadSize));
}

}  // namespace

NetworkFormat NetworkFormatOfFile(const std::string& path, std::optional<NetworkFormat> format) {
    if (format) return *format;
    if (const std::optional<NetworkFormat> named = FormatOfPath(path)) return *named;
    // The file is opened only when neither the argument nor the extension settles the format, as
    // for a ".txt" path.
    return NamingFile(path, [&] {
        ByteStream stream = ByteStream::OpenFile(path);
        return FormatOfContent(stream.Head(kHeadSize));
    });
}

NetworkFileRead ReadNetworkFile(const std::string& path, Graph& graph, std::optional<NetworkFormat> format,
                                const AppendLine& appendLine) {
    return NamingFile(path, [&] {
        ByteStream stream = ByteStream::OpenFile(path);
        return ReadStream(stream, FormatOf(stream, path, format), graph, appendLine);
    });
}

NetworkFileRead ReadNetworkBytes(std::string_view bytes, NetworkFormat format, Graph& graph,
                                 const AppendLine& appendLine) {
    // There is no path here, so an InputError leaves without a file name being set.
    ByteStream stream = ByteStream::FromMemory(bytes);
    return ReadStream(stream, format, graph, appendLine);
}

Compression CompressionOfFile(const std::string& path) {
    return NamingFile(path, [&] { return ByteStream::OpenFile(path).Compressed(); });
}

std::vector<std::string> ReadNotes(const NetworkFileRead& read, const Graph& graph) {
    std::vector<std::string> notes = read.notes;
    // The repeated pairs are looked for in the graph itself, so graph must be the one that this
    // read filled.
    if (std::string repeated = RepeatedPairsNote(graph); !repeated.empty()) notes.push_back(std::move(repeated));
    return notes;
}

std::string ReadDecompressedFile(const std::string& path) {
    return NamingFile(path, [&] { return ByteStream::OpenFile(path).ReadAll(); });
}

// Flattens the rows into one list of 1-based endpoints, two per entry: an entry 2 in row 0 is
// appended as 1, 3.
NetworkInput NetworkInputOf(const Graph& graph) {
    NetworkInput input;
    input.vertexCount = graph.vertexCount;
    input.sections.meaning = graph.pairMeaning == PairMeaning::kArcs ? PairMeaning::kArcs : PairMeaning::kEdges;
    const std::int64_t entries = graph.EntryCount();
    input.endpoints.reserve(static_cast<std::size_t>(entries) * 2);
    for (std::int32_t v = 0; v < graph.vertexCount; ++v) {
        for (const std::int32_t w : graph.Row(v)) {
            input.endpoints.push_back(v + 1);
            input.endpoints.push_back(w + 1);
        }
    }
    // The count saturates at INT32_MAX, while endpoints still receives every entry.
    input.edgeCount = static_cast<std::int32_t>(std::min<std::int64_t>(entries, INT32_MAX));
    return input;
}

NetworkFormat WrittenFormatOfPath(std::string_view path) {
    // This has to come before FormatOfPath, which gives nothing for ".txt" and would let the Pajek
    // fallback take it. "out.txt.gz" also lands here, since the compression suffix is dropped
    // first.
    if (FormatSuffixOfPath(path) == ".txt") return NetworkFormat::kEdgeList;
    return FormatOfPath(path).value_or(NetworkFormat::kPajek);
}

namespace {

// The uncompressed bytes of the format the name asks for.
void WriteFormat(const Graph& graph, std::string_view name, const PajekSink& sink) {
    switch (WrittenFormatOfPath(name)) {
        case NetworkFormat::kPajek:
            // Cancel reaches the Pajek writer between its pieces.
            WritePajek(graph, [&sink](std::string_view bytes) {
                ThrowIfCancelled();
                sink(bytes);
            });
            return;
        case NetworkFormat::kEdgeList: {
            EdgeListStyle style;
            // One format covers several suffixes, so the suffix is looked at again for the style:
            // "a.csv.gz" gets commas and a header row, "a.tsv" tabs without a header, and
            // "a.edges" the default style.
            const std::string suffix = FormatSuffixOfPath(name);
            if (suffix == ".csv") {
                style.separator = ',';
                style.header = true;
            } else if (suffix == ".tsv") {
                style.separator = '\t';
            }
            WriteEdgeList(graph, sink, style);
            return;
        }
        case NetworkFormat::kMatrixMarket: WriteMatrixMarket(graph, sink); return;
        case NetworkFormat::kGraphML: WriteGraphML(graph, sink); return;
        case NetworkFormat::kGML: WriteGml(graph, sink); return;
    }
}

}  // namespace

void WriteNetworkTo(const Graph& graph, std::string_view name, const PajekSink& sink) {
    const Compression compression = CompressionOfPath(name);
    if (compression == Compression::kNone) {
        WriteFormat(graph, name, sink);
        return;
    }
    CompressingSink compressed(compression, sink);
    // WriteFormat gets the whole name and skips the compression suffix by itself, so "a.mtx.gz"
    // still selects Matrix Market here.
    WriteFormat(graph, name, [&compressed](std::string_view bytes) { compressed.Write(bytes); });
    // Finish must follow the last Write, and is not reached when the writer throws.
    compressed.Finish();
}

void WriteNetworkFile(const Graph& graph, const std::string& path) {
    AtomicFileWriter file(path);
    WriteNetworkTo(graph, path, [&file](std::string_view bytes) { file.Write(bytes); });
    // Commit comes after WriteNetworkTo has returned, and so after the compressor has finished; an
    // exception before this point skips it.
    file.Commit();
}

}  // namespace nexorin
