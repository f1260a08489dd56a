#pragma once
// GraphML, read with expat as it streams in. The first <graph> is the
// network: its nodes in document order, its edges as pairs. edgedefault
// "directed" makes the pairs arcs, "undirected" (or none) edges. A node's
// label is its <data> for the key whose attr.name is "label", else "name",
// else the node's id. An edge may name a node that no <node> declares; it is
// added then, as NetworkX does. Nested graphs, hyperedges and ports are not
// read.

#include "network/byte_stream.h"
#include "network/network_data.h"

namespace nexorin {

// Throws InputError with the line for XML that is not well formed, a file
// without <graph>, and an edge without source or target.
void ReadGraphML(ByteStream& stream, NetworkData& data);

}  // namespace nexorin
