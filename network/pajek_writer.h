#pragma once
// The Pajek writer: "*Vertices n", one "i \"label\"" line per vertex, "*Edges",
// then one "i j" line per non-zero entry in row-major order, the diagonal
// included. Every line ends in CR LF; nothing follows the last one.

#include <string>

#include "network/graph.h"

namespace nexorin {

// The file's exact bytes.
std::string PajekText(const Graph& graph);

// Writes PajekText to path through a temporary file, so a failed save never
// destroys the previous file. Throws Error "Cannot create file <path>".
void SaveNetworkToFile(const Graph& graph, const std::string& path);

}  // namespace nexorin
