#pragma once
// The network store: vertices 0 .. n-1, one NodeData per vertex, and the set
// of stored entries, each an ordered pair (i, j) meaning an edge from i to j.
// An entry is there or not (setting it twice keeps one); undirected edges are
// stored in both directions. Memory and time grow with n plus the number of
// entries: new entries are appended to a list, and the first read after a
// write sorts them into compressed rows (each row's distinct columns in
// ascending order).

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "network/huge_pages.h"

namespace nexorin {

struct NodeData {
    std::string label;
    // Only the biological generator sets and reads the coordinates.
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

// What the stored entries stand for. The generators store each undirected
// edge in both directions; a reader stores one entry per listed pair, as
// listed, and says whether the pairs are undirected edges or arcs.
enum class PairMeaning : std::uint8_t {
    kStoredBothWays,  // every edge is stored in both directions
    kEdges,           // each entry is one undirected edge
    kArcs,            // each entry is an arc from its row to its column
};

struct Graph {
    std::int32_t vertexCount = 0;
    std::vector<NodeData> nodes;
    // What the entries mean, and how many pairs the input listed, repeats
    // and loops included (0 when no input did). Initialize resets both to a
    // generated network's: kStoredBothWays and 0.
    PairMeaning pairMeaning = PairMeaning::kStoredBothWays;
    std::int64_t listedPairs = 0;
    // 2 or 3 when the vertices stand at their coordinates in that many
    // dimensions (the biological generator's networks), so a drawing puts
    // them there; 0 otherwise. Initialize resets it to 0.
    std::int32_t placedDimensions = 0;

    Graph() = default;
    Graph(const Graph&) = delete;
    Graph& operator=(const Graph&) = delete;
    // A network read into a fresh store replaces the one in memory whole.
    Graph(Graph&&) = default;
    Graph& operator=(Graph&&) = default;

    // Replaces every entry and vertex record with n isolated, unlabelled
    // vertices. All or nothing: when the memory cannot be had, or n is
    // negative, throws OutOfMemoryError and leaves the previous network as
    // it was.
    void Initialize(std::int32_t n);

    // Makes room for `count` more entries at once, so that a builder that
    // knows its bound fails before it starts rather than half way. Throws
    // OutOfMemoryError, changing nothing.
    void ReserveEntries(std::int64_t count);

    // Stores the entry (row, column); both within 0 .. n-1. Constant time.
    void Set(std::int32_t row, std::int32_t column) { pending_.push_back({row, column}); }

    // Stores many entries at once: (pairs[2k] - base, pairs[2k+1] - base)
    // for every k, and the reverse entry too when bothDirections; an odd
    // last number is ignored. The same as calling Set for each, but sorted
    // straight into the rows without the pending list. Every number must be
    // within base .. base + n - 1. Throws OutOfMemoryError, changing nothing.
    void SetPairs(std::span<const std::int32_t> pairs, std::int32_t base, bool bothDirections);
    bool Has(std::int32_t row, std::int32_t column) const;
    // The entry's value: 1 when stored, else 0.
    std::int32_t Entry(std::int32_t row, std::int32_t column) const { return Has(row, column) ? 1 : 0; }

    // The distinct columns of row v in ascending order, its diagonal entry
    // included. Valid until the next Set or Initialize.
    std::span<const std::int32_t> Row(std::int32_t v) const;

    // Distinct off-diagonal entries of row v: the out-degree.
    std::int32_t Degree(std::int32_t v) const;

    // Number of distinct entries, the diagonal included.
    std::int64_t EntryCount() const;

private:
    struct PendingEntry {
        std::int32_t row;
        std::int32_t column;
    };
    struct PendingEntries;
    // Sorts the pending entries into the compressed rows.
    void Settle() const;

    template <class T>
    using LargeArray = std::vector<T, HugePageAllocator<T>>;

    mutable LargeArray<PendingEntry> pending_;
    mutable LargeArray<std::int64_t> rowStart_;  // n + 1 offsets into columns_, empty for no vertices
    mutable LargeArray<std::int32_t> columns_;
};

}  // namespace nexorin
