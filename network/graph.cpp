#include "network/graph.h"

#include <algorithm>
#include <new>

#include "network/errors.h"
#include "network/memory_budget.h"

namespace nexorin {

void Graph::Initialize(std::int32_t n) {
    if (n < 0) throw OutOfMemoryError();
    const std::uint64_t count = static_cast<std::uint64_t>(n);
    // Asked before anything is allocated: a count far beyond the memory must
    // fail at once, not after minutes of the system trying to find it.
    if (!MemoryAvailableFor(count * (sizeof(NodeData) + sizeof(std::int64_t)))) throw OutOfMemoryError();
    std::vector<NodeData> newNodes;
    LargeArray<std::int64_t> newRowStart;
    try {
        newNodes.resize(count);
        newRowStart.assign(count + 1, 0);
    } catch (const std::bad_alloc&) {
        throw OutOfMemoryError();
    }
    nodes = std::move(newNodes);
    rowStart_ = std::move(newRowStart);
    LargeArray<PendingEntry>().swap(pending_);
    LargeArray<std::int32_t>().swap(columns_);
    vertexCount = n;
    pairMeaning = PairMeaning::kStoredBothWays;
    listedPairs = 0;
    placedDimensions = 0;
}

void Graph::ReserveEntries(std::int64_t count) {
    if (count <= 0) return;
    const std::uint64_t wanted = static_cast<std::uint64_t>(count);
    // The pending entry and its column in the rows.
    const std::uint64_t perEntry = sizeof(PendingEntry) + sizeof(std::int32_t);
    if (wanted > UINT64_MAX / perEntry || !MemoryAvailableFor(wanted * perEntry)) throw OutOfMemoryError();
    try {
        pending_.reserve(pending_.size() + wanted);
    } catch (const std::exception&) {
        throw OutOfMemoryError();
    }
}

namespace {

// Merges new entries into compressed rows. forEachEntry(visit) calls
// visit(row, column) for every new entry; it is called twice, to count and
// to fill, and must give the same entries both times. The rows come out
// sorted and free of repeats, whatever order the entries come in.
template <class Rows, class Columns, class ForEachEntry>
void MergeIntoRows(std::size_t n, Rows& rowStart, Columns& columns, const ForEachEntry& forEachEntry) {
    // Counting sort by row: start[v] first counts, then the first slot of row v.
    Rows start(n + 1, 0);
    for (std::size_t v = 0; v < n; ++v) start[v + 1] = rowStart[v + 1] - rowStart[v];
    forEachEntry([&start](std::int32_t row, std::int32_t) { ++start[static_cast<std::size_t>(row) + 1]; });
    for (std::size_t v = 0; v < n; ++v) start[v + 1] += start[v];
    Columns merged(static_cast<std::size_t>(start[n]));

    // Fill with a cursor per row that ends at the next row's start.
    for (std::size_t v = 0; v < n; ++v) {
        const std::int64_t from = rowStart[v];
        const std::int64_t to = rowStart[v + 1];
        std::copy(columns.begin() + from, columns.begin() + to, merged.begin() + start[v]);
        start[v] += to - from;
    }
    forEachEntry([&start, &merged](std::int32_t row, std::int32_t column) {
        merged[static_cast<std::size_t>(start[static_cast<std::size_t>(row)]++)] = column;
    });
    for (std::size_t v = n; v > 0; --v) start[v] = start[v - 1];
    start[0] = 0;

    // Sort and deduplicate each row, moving it down over the duplicates
    // removed before it.
    std::int64_t kept = 0;
    for (std::size_t v = 0; v < n; ++v) {
        const auto first = merged.begin() + start[v];
        const auto last = merged.begin() + start[v + 1];
        std::sort(first, last);
        const auto unique = std::unique(first, last);
        start[v] = kept;
        if (kept != first - merged.begin()) std::copy(first, unique, merged.begin() + kept);
        kept += unique - first;
    }
    start[n] = kept;
    merged.resize(static_cast<std::size_t>(kept));

    rowStart = std::move(start);
    columns = std::move(merged);
}

}  // namespace

void Graph::Settle() const {
    if (pending_.empty()) return;
    MergeIntoRows(static_cast<std::size_t>(vertexCount), rowStart_, columns_, [this](const auto& visit) {
        for (const PendingEntry& e : pending_) visit(e.row, e.column);
    });
    LargeArray<PendingEntry>().swap(pending_);
}

void Graph::SetPairs(std::span<const std::int32_t> pairs, std::int32_t base, bool bothDirections) {
    const std::size_t count = pairs.size() / 2;
    if (count == 0) return;
    // The new columns and the rows' offsets, while the old ones are still held.
    const std::uint64_t entries = (bothDirections ? 2 : 1) * static_cast<std::uint64_t>(count);
    const std::uint64_t bytes = (entries + columns_.size()) * sizeof(std::int32_t) +
                                (static_cast<std::uint64_t>(vertexCount) + 1) * sizeof(std::int64_t);
    if (!MemoryAvailableFor(bytes)) throw OutOfMemoryError();
    try {
        Settle();
        MergeIntoRows(static_cast<std::size_t>(vertexCount), rowStart_, columns_, [&](const auto& visit) {
            for (std::size_t k = 0; k < count; ++k) {
                const std::int32_t a = pairs[2 * k] - base;
                const std::int32_t b = pairs[2 * k + 1] - base;
                visit(a, b);
                if (bothDirections) visit(b, a);
            }
        });
    } catch (const std::bad_alloc&) {
        throw OutOfMemoryError();
    }
}

std::span<const std::int32_t> Graph::Row(std::int32_t v) const {
    Settle();
    const std::int64_t from = rowStart_[static_cast<std::size_t>(v)];
    const std::int64_t to = rowStart_[static_cast<std::size_t>(v) + 1];
    return {columns_.data() + from, static_cast<std::size_t>(to - from)};
}

bool Graph::Has(std::int32_t row, std::int32_t column) const {
    const auto cells = Row(row);
    return std::binary_search(cells.begin(), cells.end(), column);
}

std::int32_t Graph::Degree(std::int32_t v) const {
    const auto cells = Row(v);
    const bool loop = std::binary_search(cells.begin(), cells.end(), v);
    return static_cast<std::int32_t>(cells.size()) - (loop ? 1 : 0);
}

std::int64_t Graph::EntryCount() const {
    Settle();
    return static_cast<std::int64_t>(columns_.size());
}

}  // namespace nexorin
