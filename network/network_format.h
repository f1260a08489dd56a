#pragma once
// The file formats a network is read from and written to, and how a file's
// format is chosen: by its extension (after a compression suffix), else by
// its first bytes, or by a name the user gives.

#include <optional>
#include <string>
#include <string_view>

namespace nexorin {

enum class NetworkFormat { kPajek, kEdgeList, kMatrixMarket, kGraphML, kGML };

// The compressions a file may carry, told by its suffix or its first bytes.
enum class Compression { kNone, kGzip, kBzip2, kXz, kZstd };

// The compression a path's last suffix names (".gz", ".bz2", ".xz", ".zst").
Compression CompressionOfPath(std::string_view path);

// The extension that names the format: the last suffix after any
// compression suffix, with its dot, in lower case ("net.TSV.gz" gives
// ".tsv"); empty when there is none.
std::string FormatSuffixOfPath(std::string_view path);

// The format the path's extension names, after any compression suffix, any
// case: ".net", ".paj" Pajek; ".edges", ".edgelist", ".el", ".tsv", ".csv"
// an edge list; ".mtx", ".mm" Matrix Market; ".graphml" GraphML; ".gml" GML.
// Nothing for any other extension, ".txt" included, which holds Pajek text
// as often as edge lists.
std::optional<NetworkFormat> FormatOfPath(std::string_view path);

// The format the first bytes of a (decompressed) file show: "%%MatrixMarket"
// Matrix Market, an XML declaration or "<graphml" GraphML, a "graph [" list
// GML, a first line (comments aside) starting with "*" Pajek, one of two
// fields or more an edge list; anything else (no line, one word) Pajek, whose
// reader says what the text lacks.
NetworkFormat FormatOfContent(std::string_view head);

// The compression the first bytes show.
Compression CompressionOfContent(std::string_view head);

// The names --format takes: "pajek" (or "net"), "edgelist" (or "edges",
// "csv", "tsv"), "mtx" (or "matrixmarket"), "graphml", "gml"; any case.
std::optional<NetworkFormat> FormatNamed(std::string_view name);

// The first of those names, for messages and help.
const char* FormatName(NetworkFormat format);

// Every name FormatNamed takes, separated by ", ".
std::string FormatNames();

// Empty for a name FormatNamed takes; otherwise "unknown format <name>;
// known: <FormatNames()>", how --format refuses it.
std::string UnknownFormatProblem(std::string_view name);

}  // namespace nexorin
