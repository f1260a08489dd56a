#pragma once
// The Pajek writer: "*Vertices n", one "i \"label\"" line per vertex, "*Edges"
// ("*Arcs" for a network whose entries are arcs), then one "i j" line per
// stored entry in row-major order, the diagonal included. A quote or a
// backslash inside a label is written with a backslash before it. Every line
// ends in CR LF; nothing follows the last one.

#include <functional>
#include <string>
#include <string_view>

#include "network/graph.h"

namespace nexorin {

// Receives the file's bytes in order, in pieces of about a megabyte.
using PajekSink = std::function<void(std::string_view)>;

// Streams the file's exact bytes to sink.
void WritePajek(const Graph& graph, const PajekSink& sink);

// The file's exact bytes as one text.
std::string PajekText(const Graph& graph);

// Streams the file to path through a temporary file, so a failed save never
// destroys the previous file. Throws Error "Cannot create file <path>".
void SaveNetworkToFile(const Graph& graph, const std::string& path);

}  // namespace nexorin
