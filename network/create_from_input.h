#pragma once
// Create Network From Input and the edge loader the classic algorithms share.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "network/console_text.h"
#include "network/graph.h"
#include "network/pajek_reader.h"

namespace nexorin {

// "Edge endpoint 7 is outside the vertex range 1 to 5".
std::string OutsideRangeMessage(std::int32_t endpoint, std::int32_t vertexCount);

// Throws Error with OutsideRangeMessage for the first endpoint outside
// 1 .. n; writes nothing.
void CheckEndpointsInRange(const EndpointList& endpoints, std::int32_t vertexCount);

// What the commands that build a network from the input console read: the
// vertex count and the endpoints, already checked against 1 .. n, and what
// the sections say about them.
struct NetworkInput {
    std::int32_t vertexCount = 0;
    std::int32_t edgeCount = 0;  // pairs
    EndpointList endpoints;
    PajekSections sections;
};

// ReadPajekInput, then the range check of the endpoints (InputError with
// OutsideRangeMessage and the endpoint's line); either error comes before the
// caller has written or changed anything. Fills labels when given.
NetworkInput ReadNetworkInput(std::string_view text, std::vector<VertexLabel>* labels = nullptr);

// For every pair (a, b) from the front of the list sets entry (a-1, b-1) to 1,
// and (b-1, a-1) too unless directed. An odd last entry is left in the list.
// Every endpoint is checked first, so a bad one changes nothing.
void AddEdgesFromList(Graph& graph, EndpointList& endpoints, bool directed);

// The command: reads the text, appends "Creating Network from Input.",
// re-initialises the graph to the vertex count read, gives each vertex the
// label of its vertex line (vertices without one keep an empty label), sets
// one entry per listed pair (one direction only), records what the pairs
// mean and how many were listed, appends "Done.". Reader errors and bad
// endpoints end it before anything is appended or changed. The caller shows
// "Done." in the status bar. Returns what the sections said, for
// MixedSectionsNote.
PajekSections CreateNetworkFromInput(std::string_view text, Graph& graph, const AppendLine& appendLine);

// For a text with both undirected and directed sections, how its pairs were
// read ("both undirected and directed sections: every pair read as an arc,
// the kind of the last section"); otherwise empty.
std::string MixedSectionsNote(const PajekSections& sections);

}  // namespace nexorin
