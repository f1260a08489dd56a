#include "stats/meant_degrees.h"

#include <bit>
#include <span>

#include "network/huge_pages.h"

namespace nexorin {
namespace {

// The degrees, the distinct pairs they count (self-loops apart) and the
// distinct self-loops.
struct PairTally {
    std::vector<std::int32_t> degrees;
    std::int64_t pairs = 0;
    std::int64_t loops = 0;
};

template <class T>
using LargeArray = std::vector<T, HugePageAllocator<T>>;

// Sorts keys by their upper 32 bits, keeping the order of equal ones, whose
// values stay below 2^bits: radix passes of 11 bits, each a sequential read
// and 2048 sequential write streams, so a large network costs no cache miss
// per key.
void SortByUpperHalf(LargeArray<std::uint64_t>& keys, int bits) {
    constexpr int kDigit = 11;
    constexpr std::size_t kBuckets = std::size_t{1} << kDigit;
    LargeArray<std::uint64_t> sorted(keys.size());
    for (int shift = 32; shift < 32 + bits; shift += kDigit) {
        std::vector<std::size_t> start(kBuckets + 1, 0);
        for (const std::uint64_t key : keys) ++start[((key >> shift) & (kBuckets - 1)) + 1];
        for (std::size_t b = 0; b < kBuckets; ++b) start[b + 1] += start[b];
        for (const std::uint64_t key : keys) sorted[start[(key >> shift) & (kBuckets - 1)]++] = key;
        keys.swap(sorted);
    }
}

// Each entry is an undirected edge in whichever direction it was listed, so
// a vertex's neighbours are its row joined with the rows that hold it. Every
// entry (v, c) off the diagonal is turned round to (c, v); sorted by their
// first vertex (the turned entries come in order of their second already),
// the turned entries of c are the rows holding c in ascending order, and one
// merge with row c counts the union. Linear in n plus the entries, and
// sequential throughout: a large network costs no cache miss per entry.
PairTally TallyEdges(const Graph& graph) {
    const std::int32_t n = graph.vertexCount;
    PairTally tally;
    tally.degrees.assign(static_cast<std::size_t>(n), 0);
    LargeArray<std::uint64_t> turned;
    turned.reserve(static_cast<std::size_t>(graph.EntryCount()));
    for (std::int32_t v = 0; v < n; ++v) {
        for (const std::int32_t c : graph.Row(v)) {
            if (c == v) {
                ++tally.loops;
            } else {
                turned.push_back(static_cast<std::uint64_t>(c) << 32 | static_cast<std::uint32_t>(v));
            }
        }
    }
    SortByUpperHalf(turned, std::bit_width(static_cast<std::uint32_t>(n)));

    std::int64_t degreeSum = 0;
    std::size_t k = 0;
    for (std::int32_t v = 0; v < n; ++v) {
        const std::span<const std::int32_t> row = graph.Row(v);
        std::int32_t count = 0;
        std::size_t i = 0;
        const auto holds = [&] { return k < turned.size() && static_cast<std::int32_t>(turned[k] >> 32) == v; };
        while (i < row.size() || holds()) {
            std::int32_t next = 0;
            if (!holds()) {
                next = row[i++];
            } else {
                const auto holder = static_cast<std::int32_t>(turned[k] & 0xFFFFFFFFu);
                if (i < row.size() && row[i] <= holder) {
                    next = row[i++];
                    if (next == holder) ++k;
                } else {
                    next = holder;
                    ++k;
                }
            }
            if (next != v) ++count;
        }
        tally.degrees[static_cast<std::size_t>(v)] = count;
        degreeSum += count;
    }
    tally.pairs = degreeSum / 2;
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
            if (c == v) {
                ++tally.loops;
                continue;
            }
            ++tally.pairs;
            if (kind != DegreeKind::kIn) ++tally.degrees[static_cast<std::size_t>(v)];
            if (kind != DegreeKind::kOut) ++tally.degrees[static_cast<std::size_t>(c)];
        }
    }
    return tally;
}

// The distinct pairs off the diagonal and the distinct self-loops, without
// the degrees, for the note alone: arcs are the entries off the diagonal;
// undirected edges are those entries less one for each pair stored both
// ways, found by turning only the entries below the diagonal round (half
// the work of TallyEdges).
PairTally CountPairs(const Graph& graph) {
    PairTally tally;
    std::int64_t entries = 0;
    LargeArray<std::uint64_t> turned;
    if (graph.pairMeaning == PairMeaning::kEdges) turned.reserve(static_cast<std::size_t>(graph.EntryCount() / 2));
    for (std::int32_t v = 0; v < graph.vertexCount; ++v) {
        for (const std::int32_t c : graph.Row(v)) {
            if (c == v) {
                ++tally.loops;
                continue;
            }
            ++entries;
            if (c < v && graph.pairMeaning == PairMeaning::kEdges) {
                turned.push_back(static_cast<std::uint64_t>(c) << 32 | static_cast<std::uint32_t>(v));
            }
        }
    }
    SortByUpperHalf(turned, std::bit_width(static_cast<std::uint32_t>(graph.vertexCount)));
    std::int64_t bothWays = 0;
    std::size_t k = 0;
    while (k < turned.size()) {
        const auto c = static_cast<std::int32_t>(turned[k] >> 32);
        const std::span<const std::int32_t> row = graph.Row(c);
        std::size_t i = 0;
        for (; k < turned.size() && static_cast<std::int32_t>(turned[k] >> 32) == c; ++k) {
            const auto v = static_cast<std::int32_t>(turned[k] & 0xFFFFFFFFu);
            while (i < row.size() && row[i] < v) ++i;
            if (i < row.size() && row[i] == v) ++bothWays;
        }
    }
    tally.pairs = entries - bothWays;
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

// The note for the pairs listed, the distinct pairs off the diagonal and the
// distinct self-loops.
std::string NoteOf(std::int64_t listed, std::int64_t pairs, std::int64_t loops) {
    const std::int64_t distinct = pairs + loops;
    const std::int64_t repeated = listed > distinct ? listed - distinct : 0;
    std::string note;
    if (repeated > 0) note = Counted(repeated, "repeated pair merged", "repeated pairs merged");
    if (loops > 0) {
        if (!note.empty()) note += "; ";
        note += Counted(loops, "self-loop not counted in degrees", "self-loops not counted in degrees");
    }
    return note;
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
    const PairTally counted = CountPairs(graph);
    return NoteOf(graph.listedPairs, counted.pairs, counted.loops);
}

std::string RepeatedPairsNote(const Graph& graph, std::span<const std::int32_t> degrees, DegreeKind kind) {
    if (graph.pairMeaning == PairMeaning::kStoredBothWays) return {};
    std::int64_t sum = 0;
    for (const std::int32_t d : degrees) sum += d;
    // Undirected degrees and in + out count every pair at both ends.
    const bool bothEnds = graph.pairMeaning == PairMeaning::kEdges || kind == DegreeKind::kAll;
    std::int64_t loops = 0;
    for (std::int32_t v = 0; v < graph.vertexCount; ++v) loops += graph.Has(v, v) ? 1 : 0;
    return NoteOf(graph.listedPairs, bothEnds ? sum / 2 : sum, loops);
}

}  // namespace nexorin
