#include "network/graph.h"

#include <algorithm>
#include <bit>
#include <new>

#include "network/errors.h"
#include "network/memory_budget.h"
#include "network/parallel_work.h"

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

template <class T>
using Array = std::vector<T, HugePageAllocator<T>>;

// Below this many new entries per thread a merge runs on fewer threads: the
// threads would cost more than they save.
constexpr std::size_t kEntriesPerThread = std::size_t{1} << 15;
// Rows are sorted a block at a time; a block's new entries stay near this
// many, so that they sit in the cache while they are put into rows.
constexpr std::size_t kBlockEntries = std::size_t{1} << 15;
// At most this many blocks; vertex counts that would need more take the
// plain merge.
constexpr std::size_t kMostBlocks = std::size_t{1} << 16;

// Sorts one row's columns and drops repeats; returns the new end. Nearly
// sorted rows (a few new columns before an ascending run, as a growth model
// gives) cost little more than a look, and long rows whose columns lie close
// together go through a bitmap instead of comparisons.
std::int32_t* SortRow(std::int32_t* first, std::int32_t* last, std::vector<std::uint64_t>& bitmap) {
    const std::ptrdiff_t size = last - first;
    if (size < 2) return last;
    // The ascending run at the end, and the columns before it sorted.
    std::int32_t* run = last - 1;
    while (run != first && run[-1] < run[0]) --run;
    if (run == first) return last;
    if (run - first < 32) {
        std::sort(first, run);
        if (run[-1] < run[0]) return std::unique(first, last);
    }
    std::int32_t low = *first;
    std::int32_t high = *first;
    for (const std::int32_t* p = first; p != last; ++p) {
        low = std::min(low, *p);
        high = std::max(high, *p);
    }
    const auto words = static_cast<std::size_t>(high / 64 - low / 64) + 1;
    // A comparison sort costs about size log2(size) steps; the bitmap one
    // step per entry and one per word of the columns' span.
    const auto entries = static_cast<std::size_t>(size);
    if (words > entries * static_cast<std::size_t>(std::bit_width(entries))) {
        std::sort(first, last);
        return std::unique(first, last);
    }
    if (bitmap.size() < words) bitmap.resize(words);
    const std::int32_t base = low / 64;
    for (const std::int32_t* p = first; p != last; ++p) {
        bitmap[static_cast<std::size_t>(*p / 64 - base)] |= std::uint64_t{1} << (*p % 64);
    }
    std::int32_t* out = first;
    for (std::size_t w = 0; w < words; ++w) {
        std::uint64_t bits = bitmap[w];
        bitmap[w] = 0;
        const auto wordStart = static_cast<std::int32_t>((static_cast<std::size_t>(base) + w) * 64);
        for (; bits != 0; bits &= bits - 1) *out++ = wordStart + std::countr_zero(bits);
    }
    return out;
}

// The merge as it runs on one thread, for stores of so many vertices that a
// block's row and column do not fit in 32 bits together: a counting sort by
// row with a cursor per row, then each row sorted.
template <class Source>
void PlainMerge(std::size_t n, const Source& source, Array<std::int64_t>& rowStart, Array<std::int32_t>& columns) {
    Array<std::int64_t> start(n + 1, 0);
    for (std::size_t v = 0; v < n; ++v) start[v + 1] = rowStart[v + 1] - rowStart[v];
    const std::size_t added = source.size();
    for (std::size_t k = 0; k < added; ++k) ++start[static_cast<std::size_t>(source.Row(k)) + 1];
    for (std::size_t v = 0; v < n; ++v) start[v + 1] += start[v];
    Array<std::int32_t> merged(static_cast<std::size_t>(start[n]));
    for (std::size_t v = 0; v < n; ++v) {
        std::copy(columns.begin() + rowStart[v], columns.begin() + rowStart[v + 1], merged.begin() + start[v]);
        start[v] += rowStart[v + 1] - rowStart[v];
    }
    for (std::size_t k = 0; k < added; ++k) {
        merged[static_cast<std::size_t>(start[static_cast<std::size_t>(source.Row(k))]++)] = source.Column(k);
    }
    for (std::size_t v = n; v > 0; --v) start[v] = start[v - 1];
    start[0] = 0;
    std::vector<std::uint64_t> bitmap;
    std::int64_t kept = 0;
    for (std::size_t v = 0; v < n; ++v) {
        std::int32_t* const first = merged.data() + start[v];
        std::int32_t* const unique = SortRow(first, merged.data() + start[v + 1], bitmap);
        start[v] = kept;
        if (merged.data() + kept != first) std::copy(first, unique, merged.data() + kept);
        kept += unique - first;
    }
    start[n] = kept;
    merged.resize(static_cast<std::size_t>(kept));
    rowStart = std::move(start);
    columns = std::move(merged);
}

// Gives empty rows back their offsets (all 0) when a merge into them fails
// after taking the array: the store stays as it was.
void RestoreEmptyRows(bool fresh, Array<std::int64_t>& start, Array<std::int64_t>& rowStart) noexcept {
    if (!fresh) return;
    std::fill(start.begin(), start.end(), 0);
    rowStart = std::move(start);
}

// Merges new entries into compressed rows: source.size() entries, the k-th
// being (source.Row(k), source.Column(k)); source is read from several
// threads at once. The rows come out sorted and free of repeats, the same
// whatever the number of threads. When it fails (out of memory) the store
// is left as it was.
//
// The rows are cut into blocks of 2^shift rows. Slices of the new entries
// first count how many fall into each block, then copy each into its
// block's share of the new columns, packed with its row within the block
// into 32 bits: the copies go to a few hundred places at a time, not to one
// of millions of rows, so they do not miss the cache once per entry. Each
// block then puts its own entries into its rows, in the cache, and sorts
// them; last, the blocks move down over the repeats removed.
template <class Source>
void MergeIntoRows(std::size_t n, const Source& source, Array<std::int64_t>& rowStart, Array<std::int32_t>& columns) {
    const std::size_t added = source.size();
    if (added == 0 || n == 0) return;
    const int columnBits = std::max(1, static_cast<int>(std::bit_width(n - 1)));
    const std::size_t threads = std::clamp<std::size_t>(added / kEntriesPerThread, 1, ThreadsFor(n));
    // Blocks of about kBlockEntries new entries, at least a few per thread;
    // a block's row within it and a column share 32 bits.
    const std::size_t wantedBlocks = std::max(added / kBlockEntries, 16 * threads);
    int shift = 0;
    while (shift + columnBits < 32 && (n >> shift) > wantedBlocks) ++shift;
    const std::size_t blocks = ((n - 1) >> shift) + 1;
    if (shift + columnBits > 32 || blocks > kMostBlocks) {
        PlainMerge(n, source, rowStart, columns);
        return;
    }
    const std::size_t blockRows = std::size_t{1} << shift;
    const std::uint32_t columnMask = (std::uint32_t{1} << columnBits) - 1;
    // Rows that hold nothing yet have all their offsets 0: that array becomes
    // the new offsets instead of a second one.
    const bool fresh = columns.empty();
    auto oldStart = [&rowStart, fresh](std::size_t v) { return fresh ? std::int64_t{0} : rowStart[v]; };

    // How many new entries each slice gives each block.
    const std::size_t slices = threads;
    std::vector<std::int64_t> counts(slices * blocks, 0);
    auto sliceOf = [added, slices](std::size_t s) { return std::pair{added * s / slices, added * (s + 1) / slices}; };
    ParallelFor(slices, [&](std::size_t s) {
        std::int64_t* const mine = counts.data() + s * blocks;
        const auto [from, to] = sliceOf(s);
        for (std::size_t k = from; k < to; ++k) ++mine[static_cast<std::size_t>(source.Row(k)) >> shift];
    });

    // Each block's share of the columns: its old entries, then the new ones
    // slice by slice. counts becomes each slice's first slot in each block.
    std::vector<std::int64_t> blockStart(blocks + 1, 0);
    std::vector<std::int64_t> blockNew(blocks, 0);
    for (std::size_t b = 0; b < blocks; ++b) {
        const std::size_t firstRow = b << shift;
        const std::size_t endRow = std::min(n, firstRow + blockRows);
        std::int64_t at = blockStart[b] + oldStart(endRow) - oldStart(firstRow);
        for (std::size_t s = 0; s < slices; ++s) {
            const std::int64_t count = counts[s * blocks + b];
            counts[s * blocks + b] = at;
            at += count;
            blockNew[b] += count;
        }
        blockStart[b + 1] = at;
    }
    Array<std::int32_t> merged(static_cast<std::size_t>(blockStart[blocks]));
    ParallelFor(slices, [&](std::size_t s) {
        std::int64_t* const next = counts.data() + s * blocks;
        const auto [from, to] = sliceOf(s);
        for (std::size_t k = from; k < to; ++k) {
            const auto row = static_cast<std::uint32_t>(source.Row(k));
            const auto packed = ((row & static_cast<std::uint32_t>(blockRows - 1)) << columnBits) |
                                static_cast<std::uint32_t>(source.Column(k));
            merged[static_cast<std::size_t>(next[row >> shift]++)] = static_cast<std::int32_t>(packed);
        }
    });

    // Each block into its rows: start[v] becomes the first slot of row v,
    // and blockEnd[b] the end of the block's rows once repeats are removed.
    Array<std::int64_t> start = fresh ? std::move(rowStart) : Array<std::int64_t>(n + 1, 0);
    std::vector<std::int64_t> blockEnd;
    try {
        blockEnd.resize(blocks, 0);
    } catch (...) {
        RestoreEmptyRows(fresh, start, rowStart);
        throw;
    }
    try {
        ParallelFor(
            blocks,
            [&](std::size_t b) {
                const std::size_t firstRow = b << shift;
                const std::size_t endRow = std::min(n, firstRow + blockRows);
                const std::size_t rows = endRow - firstRow;
                const std::int64_t base = blockStart[b];
                const std::int64_t newFrom = blockStart[b + 1] - blockNew[b];
                const auto newCount = static_cast<std::size_t>(blockNew[b]);
                std::vector<std::int64_t> next(rows + 1, 0);
                std::vector<std::uint64_t> bitmap;
                // The packed new entries put in order of their rows where they
                // lie, each moved once to the next free slot of its row's share
                // (a counting sort in place, cycle by cycle).
                auto* const packed = reinterpret_cast<std::uint32_t*>(merged.data() + newFrom);
                for (std::size_t k = 0; k < newCount; ++k) ++next[(packed[k] >> columnBits) + 1];
                for (std::size_t r = 0; r < rows; ++r) next[r + 1] += next[r];
                const std::vector<std::int64_t> ends(next.begin() + 1, next.end());
                for (std::size_t r = 0; r < rows; ++r) {
                    while (next[r] < ends[r]) {
                        std::uint32_t value = packed[next[r]];
                        for (std::size_t row = value >> columnBits; row != r; row = value >> columnBits) {
                            std::swap(value, packed[next[row]++]);
                        }
                        packed[next[r]++] = value;
                    }
                }
                // Row v's slots: its old columns, then its new ones. Row v's new
                // entries lie at or after its slots (the old entries of the rows
                // before it are fewer than all the block's old entries), so
                // filling the rows in order overwrites none still unread.
                std::int64_t at = base;
                std::size_t read = 0;
                for (std::size_t r = 0; r < rows; ++r) {
                    const std::size_t v = firstRow + r;
                    start[v] = at;
                    std::copy(columns.begin() + oldStart(v), columns.begin() + oldStart(v + 1), merged.begin() + at);
                    at += oldStart(v + 1) - oldStart(v);
                    for (const auto last = static_cast<std::size_t>(ends[r]); read < last; ++read) {
                        merged[static_cast<std::size_t>(at++)] = static_cast<std::int32_t>(packed[read] & columnMask);
                    }
                }
                // Sorted and free of repeats, moved down within the block.
                std::int64_t kept = base;
                for (std::size_t r = 0; r < rows; ++r) {
                    const std::size_t v = firstRow + r;
                    const std::int64_t to = r + 1 < rows ? start[v + 1] : at;
                    std::int32_t* const first = merged.data() + start[v];
                    std::int32_t* const unique = SortRow(first, merged.data() + to, bitmap);
                    start[v] = kept;
                    if (merged.data() + kept != first) std::copy(first, unique, merged.data() + kept);
                    kept += unique - first;
                }
                blockEnd[b] = kept;
            },
            threads);
    } catch (...) {
        RestoreEmptyRows(fresh, start, rowStart);
        throw;
    }

    // The blocks moved together.
    std::int64_t kept = 0;
    for (std::size_t b = 0; b < blocks; ++b) {
        const std::int64_t from = blockStart[b];
        const std::int64_t shiftDown = from - kept;
        if (shiftDown != 0) {
            std::copy(merged.begin() + from, merged.begin() + blockEnd[b], merged.begin() + kept);
            const std::size_t firstRow = b << shift;
            const std::size_t endRow = std::min(n, firstRow + blockRows);
            for (std::size_t v = firstRow; v < endRow; ++v) start[v] -= shiftDown;
        }
        kept += blockEnd[b] - from;
    }
    start[n] = kept;
    merged.resize(static_cast<std::size_t>(kept));
    rowStart = std::move(start);
    columns = std::move(merged);
}

// The new entries of SetPairs: pair k is (pairs[2k], pairs[2k+1]) less base;
// with both directions, entry 2k is pair k and entry 2k+1 its reverse.
struct PairEntries {
    const std::int32_t* pairs;
    std::size_t pairCount;
    std::int32_t base;
    bool bothDirections;

    std::size_t size() const { return bothDirections ? 2 * pairCount : pairCount; }
    std::int32_t Row(std::size_t k) const { return pairs[bothDirections ? k : 2 * k] - base; }
    std::int32_t Column(std::size_t k) const { return pairs[bothDirections ? k ^ 1 : 2 * k + 1] - base; }
};

}  // namespace

// The pending entries as MergeIntoRows reads them.
struct Graph::PendingEntries {
    LargeArray<PendingEntry>& list;

    std::size_t size() const { return list.size(); }
    std::int32_t Row(std::size_t k) const { return list[k].row; }
    std::int32_t Column(std::size_t k) const { return list[k].column; }
};

void Graph::Settle() const {
    if (pending_.empty()) return;
    MergeIntoRows(static_cast<std::size_t>(vertexCount), PendingEntries{pending_}, rowStart_, columns_);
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
        MergeIntoRows(static_cast<std::size_t>(vertexCount), PairEntries{pairs.data(), count, base, bothDirections},
                      rowStart_, columns_);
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
