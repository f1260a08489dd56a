#pragma once
// The writers of the formats besides Pajek (network/pajek_writer.h). Each
// streams a file's bytes to a sink in pieces; the pairs are those
// ForEachWrittenPair lists (network/text_output.h): every arc, each
// undirected edge once. Lines end in LF.

#include "network/graph.h"
#include "network/pajek_writer.h"

namespace nexorin {

// How an edge list separates its two columns, and whether a header row
// "source<sep>target" comes first.
struct EdgeListStyle {
    char separator = ' ';
    bool header = false;
};

// One "a b" line per pair. Vertices are numbered from 0, as python3-igraph
// writes and reads them, while the first vertex is in a pair, and from 1 when
// it is not, so that the reader's rule (network/edge_list_reader.h) gives
// every vertex its number back; vertices after the last one in a pair are not
// kept. No labels, no direction.
void WriteEdgeList(const Graph& graph, const PajekSink& sink, EdgeListStyle style = {});

// "%%MatrixMarket matrix coordinate pattern general" for arcs, "... symmetric"
// with each edge once in the lower triangle (row >= column) otherwise; the
// size line "n n entries", then "row column" lines numbered from 1. No labels.
void WriteMatrixMarket(const Graph& graph, const PajekSink& sink);

// GraphML with edgedefault "directed" for arcs, else "undirected"; node ids
// n0 .. n(n-1), each node's label as <data key="label">, as python3-igraph and
// NetworkX read it.
void WriteGraphML(const Graph& graph, const PajekSink& sink);

// GML: graph [ directed 0|1, node [ id k label "..." ], edge [ source a
// target b ] ], ids numbered from 0. In labels "&", '"' and every character
// beyond ASCII are written as references ("&amp;", "&quot;", "&#233;"), as
// NetworkX writes and reads them; a byte that is not UTF-8 is written as it is.
void WriteGml(const Graph& graph, const PajekSink& sink);

// The text a label becomes inside a GML string.
std::string EncodeGmlString(std::string_view label);

}  // namespace nexorin
