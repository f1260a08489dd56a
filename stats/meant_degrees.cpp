#include "stats/meant_degrees.h"

#include <algorithm>
#include <span>

#include "network/huge_pages.h"

namespace nexorin {
namespace {

template <class T>
using LargeArray = std::vector<T, HugePageAllocator<T>>;

// The degrees, the distinct pairs they count (loops apart) and the distinct
// self-loops.
struct PairTally {
    std::vector<std::int32_t> degrees;
    std::int64_t pairs = 0;
    std::int64_t loops = 0;
};

std::int64_t CountLoops(const Graph& graph) {
    std::int64_t loops = 0;
    for (std::int32_t v = 0; v < graph.vertexCount; ++v) loops += graph.Has(v, v) ? 1 : 0;
    return loops;
}

// Each entry is an undirected edge in whichever direction it was listed: a
// vertex's neighbours are its row joined with the rows that hold it. The
// rows that hold each vertex come from one counting sort by column, so their
// lists are ascending like the rows and one merge per vertex counts the union.
PairTally TallyEdges(const Graph& graph) {
    const std::size_t n = static_cast<std::size_t>(graph.vertexCount);
    PairTally tally;
    tally.degrees.assign(n, 0);
    // ends[c] first counts the entries of column c (at c + 1), then is the
    // fill cursor of column c, and ends as the end of its list.
    LargeArray<std::int64_t> ends(n + 1, 0);
    for (std::int32_t v = 0; v < graph.vertexCount; ++v) {
        for (const std::int32_t c : graph.Row(v)) {
            if (c != v) ++ends[static_cast<std::size_t>(c) + 1];
        }
    }
    for (std::size_t c = 0; c < n; ++c) ends[c + 1] += ends[c];
    LargeArray<std::int32_t> holders(static_cast<std::size_t>(ends[n]));
    for (std::int32_t v = 0; v < graph.vertexCount; ++v) {
        for (const std::int32_t c : graph.Row(v)) {
            if (c != v) holders[static_cast<std::size_t>(ends[static_cast<std::size_t>(c)]++)] = v;
        }
    }

    std::int64_t degreeSum = 0;
    for (std::size_t v = 0; v < n; ++v) {
        const std::span<const std::int32_t> row = graph.Row(static_cast<std::int32_t>(v));
        const std::int64_t from = v == 0 ? 0 : ends[v - 1];
        const std::span<const std::int32_t> held(holders.data() + from, static_cast<std::size_t>(ends[v] - from));
        const auto self = static_cast<std::int32_t>(v);
        std::int32_t count = 0;
        std::size_t i = 0;
        std::size_t j = 0;
        while (i < row.size() || j < held.size()) {
            std::int32_t next = 0;
            if (j == held.size() || (i < row.size() && row[i] < held[j])) {
                next = row[i++];
            } else if (i == row.size() || held[j] < row[i]) {
                next = held[j++];
            } else {
                next = row[i++];
                ++j;
            }
            if (next != self) ++count;
        }
        tally.degrees[v] = count;
        degreeSum += count;
    }
    tally.pairs = degreeSum / 2;
    tally.loops = CountLoops(graph);
    return tally;
}

// Each entry is an arc: out-degrees are the rows' sizes, in-degrees the
// columns' counts.
PairTally TallyArcs(const Graph& graph, DegreeKind kind) {
    const std::size_t n = static_cast<std::size_t>(graph.vertexCount);
    PairTally tally;
    tally.degrees.assign(n, 0);
    for (std::int32_t v = 0; v < graph.vertexCount; ++v) {
        for (const std::int32_t c : graph.Row(v)) {
            if (c == v) continue;
            ++tally.pairs;
            if (kind != DegreeKind::kIn) ++tally.degrees[static_cast<std::size_t>(v)];
            if (kind != DegreeKind::kOut) ++tally.degrees[static_cast<std::size_t>(c)];
        }
    }
    tally.loops = CountLoops(graph);
    return tally;
}

PairTally TallyPairs(const Graph& graph, DegreeKind kind) {
    switch (graph.pairMeaning) {
        case PairMeaning::kEdges: return TallyEdges(graph);
        case PairMeaning::kArcs: return TallyArcs(graph, kind);
        case PairMeaning::kStoredBothWays: break;
    }
    PairTally tally;
    tally.degrees.reserve(static_cast<std::size_t>(graph.vertexCount));
    for (std::int32_t v = 0; v < graph.vertexCount; ++v) tally.degrees.push_back(graph.Degree(v));
    return tally;
}

std::string Counted(std::int64_t count, const char* one, const char* many) {
    return std::to_string(count) + ' ' + (count == 1 ? one : many);
}

}  // namespace

std::optional<DegreeKind> DegreeKindNamed(std::string_view name) {
    if (name == "all") return DegreeKind::kAll;
    if (name == "out") return DegreeKind::kOut;
    if (name == "in") return DegreeKind::kIn;
    return std::nullopt;
}

std::vector<std::int32_t> MeantDegrees(const Graph& graph, DegreeKind kind) { return TallyPairs(graph, kind).degrees; }

bool HasArcs(const Graph& graph) { return graph.pairMeaning == PairMeaning::kArcs; }

std::string DegreeKindTitleSuffix(const Graph& graph, DegreeKind kind) {
    if (!HasArcs(graph)) return {};
    switch (kind) {
        case DegreeKind::kOut: return " (out-degree)";
        case DegreeKind::kIn: return " (in-degree)";
        case DegreeKind::kAll: break;
    }
    return {};
}

std::string RepeatedPairsNote(const Graph& graph) {
    if (graph.pairMeaning == PairMeaning::kStoredBothWays) return {};
    const PairTally tally = TallyPairs(graph, DegreeKind::kAll);
    const std::int64_t distinct = tally.pairs + tally.loops;
    const std::int64_t repeated = graph.listedPairs > distinct ? graph.listedPairs - distinct : 0;
    std::string note;
    if (repeated > 0) note = Counted(repeated, "repeated pair merged", "repeated pairs merged");
    if (tally.loops > 0) {
        if (!note.empty()) note += "; ";
        note += Counted(tally.loops, "self-loop not counted in degrees", "self-loops not counted in degrees");
    }
    return note;
}

}  // namespace nexorin
