#pragma once
// Reading and writing a network file of any format the program knows
// (network/network_format.h), compressed or not. The one front end that the
// command line, the window and the Python module use.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "network/console_text.h"
#include "network/create_from_input.h"
#include "network/graph.h"
#include "network/network_format.h"
#include "network/pajek_writer.h"

namespace nexorin {

// What the caller may show about a file just read.
struct NetworkFileRead {
    NetworkFormat format = NetworkFormat::kPajek;
    Compression compression = Compression::kNone;
    // How the file was read where the format left a choice, one note a text:
    // sections of both kinds in a Pajek file, a header row in an edge list.
    // The note on repeated pairs and self-loops is RepeatedPairsNote's.
    std::vector<std::string> notes;
};

// The format of the file: the one given, else the one its extension names,
// else the one its first (decompressed) bytes show. Throws as ReadNetworkFile.
NetworkFormat NetworkFormatOfFile(const std::string& path, std::optional<NetworkFormat> format = std::nullopt);

// Reads the network in the file into graph, replacing it: labels into
// nodes[i].label, pairMeaning kEdges for an undirected file and kArcs for a
// directed one, one entry per listed pair as listed, listedPairs. A Pajek
// file is read as Create Network From Input reads text and appends its lines
// to appendLine (when given). All or nothing: on any failure graph is as it
// was. Throws Error "Cannot open file <path>", and InputError naming the file
// and, where known, the line for a file that cannot be read as its format.
NetworkFileRead ReadNetworkFile(const std::string& path, Graph& graph,
                                std::optional<NetworkFormat> format = std::nullopt, const AppendLine& appendLine = {});

// Everything to tell about a read, one note a text: the reader's notes, then
// the note on repeated pairs and self-loops (RepeatedPairsNote), where there
// is one. What nexorin-cli read prints on standard error.
std::vector<std::string> ReadNotes(const NetworkFileRead& read, const Graph& graph);

// The same for bytes in memory (compressed or not) of the given format.
NetworkFileRead ReadNetworkBytes(std::string_view bytes, NetworkFormat format, Graph& graph,
                                 const AppendLine& appendLine = {});

// The compression the file's first bytes show.
Compression CompressionOfFile(const std::string& path);

// Every byte of the file, decompressed.
std::string ReadDecompressedFile(const std::string& path);

// The pairs of a network read from a file as the classic algorithms take
// them: every stored entry, 1-based, in row order.
NetworkInput NetworkInputOf(const Graph& graph);

// The format a path to write names by its extension (after a compression
// suffix): ".graphml", ".gml", ".mtx" those formats; ".edges", ".edgelist",
// ".el", ".tsv", ".csv" and ".txt" an edge list; anything else, ".net"
// included, Pajek. (A ".txt" file read is told by its content.)
NetworkFormat WrittenFormatOfPath(std::string_view path);

// Streams the network to the format and compression its path's extension
// names (a trailing ".gz", ".bz2", ".xz" or ".zst" compresses), through the
// safe save of network/atomic_file.h. A Pajek file is exactly what
// SaveNetworkToFile writes. Throws Error "Cannot create file <path>: <reason>";
// a failed save leaves any previous file as it was.
void WriteNetworkFile(const Graph& graph, const std::string& path);

// The bytes WriteNetworkFile writes for a file of that name, to a sink.
void WriteNetworkTo(const Graph& graph, std::string_view name, const PajekSink& sink);

}  // namespace nexorin
