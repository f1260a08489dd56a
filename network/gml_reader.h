#pragma once
// GML, as igraph, NetworkX, Gephi and Cytoscape write it: keys followed by
// values (whole or decimal numbers, strings in double quotes, lists in
// brackets), "#" comments to the end of the line. The first top-level
// "graph" list is the network: "directed 1" makes its pairs arcs; each
// "node" list is a vertex in the order given, labelled by its "label", else
// its "name", else its "id"; each "edge" list is a pair from its "source" to
// its "target" node id. Inside strings "&amp;", "&lt;", "&gt;", "&quot;",
// "&apos;" and character references ("&#233;", "&#xE9;") stand for their
// characters, as NetworkX writes anything beyond ASCII.

#include <string>
#include <string_view>

#include "network/network_data.h"

namespace nexorin {

// Throws InputError with the line for text that is not GML, a file without a
// graph, a node without a whole-number id or with the id of another node, and
// an edge without source or target or to an id no node has.
void ReadGml(std::string_view text, NetworkData& data);

// The string's characters with the references above replaced; any other "&"
// stays as it is.
std::string DecodeGmlString(std::string_view text);

}  // namespace nexorin
