#pragma once
// Edge lists: one pair a line, the two vertices separated by blanks, tabs or
// commas (a field in double quotes loses them), anything after them (a weight,
// a time) ignored. Lines whose first non-blank character is "#" or "%" are
// comments; a comment before the first pair whose first word is "Directed"
// (as SNAP's files begin) or "asym" (as KONECT's do) makes the pairs arcs,
// otherwise they are undirected edges.
//
// Vertices: when every vertex in the file is a whole number (decimal digits,
// no sign, no leading zero), the numbers are the vertices as given. A file
// that holds 0 numbers from 0, as python3-igraph writes and reads edge lists
// (n = largest + 1, vertex k is the k+1-th); any other numbers from 1, as
// Pajek and Matrix Market number vertices (n = largest). Numbers that appear
// in no pair are isolated vertices. Each vertex is labelled with its number.
// Otherwise every distinct token is a vertex, labelled with it, in the order
// of first appearance, as NetworkX reads names.
//
// The first line is a header row, and skipped, when its first two fields are
// not both whole numbers while every later pair's are, or when they are
// column names ("source" and "target", "from" and "to", "src" and "dst",
// "node1" and "node2", "id1" and "id2", any case).

#include "network/byte_stream.h"
#include "network/network_data.h"

namespace nexorin {

// Throws InputError with the line for a line of one field, a number too large
// for a vertex and too many vertices.
void ReadEdgeList(ByteStream& stream, NetworkData& data);

}  // namespace nexorin
