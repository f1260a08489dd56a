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
    std::vector<std::int64_t> newRowStart;
    try {
        newNodes.resize(count);
        newRowStart.assign(count + 1, 0);
    } catch (const std::bad_alloc&) {
        throw OutOfMemoryError();
    }
    nodes = std::move(newNodes);
    rowStart_ = std::move(newRowStart);
    std::vector<PendingEntry>().swap(pending_);
    std::vector<std::int32_t>().swap(columns_);
    vertexCount = n;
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

void Graph::Settle() const {
    if (pending_.empty()) return;
    const std::size_t n = static_cast<std::size_t>(vertexCount);

    // Counting sort by row: start[v] first counts, then the first slot of row v.
    std::vector<std::int64_t> start(n + 1, 0);
    for (std::size_t v = 0; v < n; ++v) start[v + 1] = rowStart_[v + 1] - rowStart_[v];
    for (const PendingEntry& e : pending_) ++start[static_cast<std::size_t>(e.row) + 1];
    for (std::size_t v = 0; v < n; ++v) start[v + 1] += start[v];
    std::vector<std::int32_t> columns(static_cast<std::size_t>(start[n]));

    // Fill with a cursor per row that ends at the next row's start.
    for (std::size_t v = 0; v < n; ++v) {
        const std::int64_t from = rowStart_[v];
        const std::int64_t to = rowStart_[v + 1];
        std::copy(columns_.begin() + from, columns_.begin() + to, columns.begin() + start[v]);
        start[v] += to - from;
    }
    for (const PendingEntry& e : pending_) columns[static_cast<std::size_t>(start[e.row]++)] = e.column;
    for (std::size_t v = n; v > 0; --v) start[v] = start[v - 1];
    start[0] = 0;

    // Sort and deduplicate each row, moving it down over the duplicates
    // removed before it.
    std::int64_t kept = 0;
    for (std::size_t v = 0; v < n; ++v) {
        const auto first = columns.begin() + start[v];
        const auto last = columns.begin() + start[v + 1];
        std::sort(first, last);
        const auto unique = std::unique(first, last);
        start[v] = kept;
        if (kept != first - columns.begin()) std::copy(first, unique, columns.begin() + kept);
        kept += unique - first;
    }
    start[n] = kept;
    columns.resize(static_cast<std::size_t>(kept));

    rowStart_ = std::move(start);
    columns_ = std::move(columns);
    std::vector<PendingEntry>().swap(pending_);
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
