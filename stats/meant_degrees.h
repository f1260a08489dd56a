#pragma once
// The degree a network's pairs mean, however they are stored: what the
// degree table, the charts, the power-law fit and the saved table show. A
// generated network stores every edge both ways and keeps Graph::Degree; a
// network read from a file stores each listed pair once, so an undirected
// edge listed as "1 2" counts at vertex 2 as well, and arcs have an out-, an
// in- and a total degree.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "network/graph.h"

namespace nexorin {

enum class DegreeKind : std::uint8_t {
    kAll,  // in + out, as igraph and NetworkX count a directed network's degree
    kOut,
    kIn,
};

// The names of the kinds as stats --degree takes them, in the order its help
// lists them.
inline constexpr std::string_view kDegreeKindOption = "--degree";
inline constexpr std::array<std::string_view, 3> kDegreeKindNames{"out", "in", "all"};

// "all", "out" or "in"; nothing for any other text.
std::optional<DegreeKind> DegreeKindNamed(std::string_view name);

// The degree of every vertex (0-based), self-loops apart:
// - pairMeaning kStoredBothWays: Graph::Degree;
// - kEdges: the number of distinct neighbours, whichever end a pair was
//   listed from; this is python3-igraph's Graph.Read_Pajek(f).simplify().degree();
// - kArcs: the number of distinct out-neighbours (kOut), in-neighbours (kIn)
//   or both numbers added (kAll).
// The kind matters only for arcs. Linear in n plus the stored entries.
std::vector<std::int32_t> MeantDegrees(const Graph& graph, DegreeKind kind);

// True when the network's pairs are arcs, so the kind of degree matters.
bool HasArcs(const Graph& graph);

// What the chart's title adds for the kind: " (out-degree)" or
// " (in-degree)" for arcs; empty for the total and for undirected networks.
std::string DegreeKindTitleSuffix(const Graph& graph, DegreeKind kind);

// For a network read from input: how many listed pairs repeated another
// (an edge listed both ways included) and how many self-loops there are,
// e.g. "12 repeated pairs merged; 3 self-loops not counted in degrees".
// Empty when there is neither, and for generated networks.
std::string RepeatedPairsNote(const Graph& graph);
// The same from the degrees MeantDegrees gave for kind, without counting the
// pairs again.
std::string RepeatedPairsNote(const Graph& graph, std::span<const std::int32_t> degrees, DegreeKind kind);

}  // namespace nexorin
