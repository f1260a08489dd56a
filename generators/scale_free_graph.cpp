#include "generators/scale_free_graph.h"

#include <emmintrin.h>

#include <algorithm>
#include <bit>
#include <new>
#include <vector>

#include "generators/fast_remainder.h"
#include "generators/vertex_labels.h"
#include "network/cancellation.h"
#include "network/errors.h"
#include "network/huge_pages.h"
#include "network/memory_budget.h"

namespace nexorin {

namespace {

template <class T>
using Array = std::vector<T, HugePageAllocator<T>>;

// Degree counters with prefix sums: the preferential walk "subtract each
// earlier vertex's degree from the ticket until one covers it" chooses the
// first vertex whose degree prefix sum reaches the ticket. Vertices come in
// blocks of 16, and above them a tree of sums in which every node has 16
// children (levels of 62500, 3907, 245 and 16 sums for a million vertices).
// Every group of 16 holds the running sums within the group, so a draw finds
// its child at each level with four vector comparisons and no branch on the
// data (a draw's path is random, and every such branch would be a coin toss
// for the processor), reading one cache line a level, the upper levels
// staying in the cache. Sums stay below 2^31: the degree total is at most
// 2 (1 + (n - 2) m).
class DegreeTree {
public:
    // Where a ticket lands: the vertex, and how many of the vertices before
    // it may still gain a link without moving the ticket off it.
    struct Landing {
        std::int32_t vertex;
        std::int32_t slack;
    };

    explicit DegreeTree(std::int32_t n) : n_(n) {
        // Each level is padded with zero sums to whole groups and begins
        // after a group of zeros, so that "the sum before the first child"
        // can be read like any other.
        std::size_t count = static_cast<std::size_t>(n);
        std::size_t size = 0;
        for (;;) {
            const std::size_t groups = (count + kFan - 1) / kFan;
            levelStart_.push_back(size + kFan);
            size += kFan + groups * kFan;
            if (groups == 1) break;
            count = groups;
        }
        sums_.assign(size, 0);
    }

    // Adds `amount` to the degree of vertex.
    void Add(std::int32_t vertex, std::int32_t amount) {
        const __m128i added = _mm_set1_epi32(amount);
        auto index = static_cast<std::size_t>(vertex);
        for (const std::size_t start : levelStart_) {
            // The amount in the running sums from this child to the group's end.
            std::int32_t* const group = sums_.data() + start + (index & ~(kFan - 1));
            const std::int32_t* const lanes = kLanesFrom + kFan - (index & (kFan - 1));
            auto addFrom = [group, lanes, added](std::size_t q) {
                auto* at = reinterpret_cast<__m128i*>(group + q);
                const __m128i step = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(lanes + q)), added);
                _mm_storeu_si128(at, _mm_add_epi32(_mm_loadu_si128(at), step));
            };
            addFrom(0);
            addFrom(4);
            addFrom(8);
            addFrom(12);
            index /= kFan;
        }
    }

    // The smallest vertex k whose prefix sum of degrees 0 .. k is at least
    // ticket (1 <= ticket < 2^31), or the vertex count when no prefix
    // reaches it.
    Landing FirstReaching(std::int32_t ticket) const {
        const std::int32_t* const sums = sums_.data();
        if (ticket > sums[levelStart_.back() + kFan - 1]) return {n_, 0};  // beyond the total
        // From the top: the child of the current node whose running sum
        // first reaches the ticket, the ticket less the sums before that
        // child.
        std::size_t index = 0;
        for (std::size_t level = levelStart_.size(); level-- > 0;) {
            const std::int32_t* const group = sums + levelStart_[level] + index * kFan;
            const unsigned below = CountBelow(group, ticket);
            ticket -= Before(group, below);
            index = index * kFan + below;
        }
        // The ticket now counts within the vertex's own degree.
        const auto vertex = static_cast<std::int32_t>(index);
        return {vertex < n_ ? vertex : n_, ticket - 1};
    }

private:
    static constexpr std::size_t kFan = 16;
    // A window of 16 from kLanesFrom + 16 - k has all bits set in the lanes
    // from k on.
    alignas(64) static constexpr std::int32_t kLanesFrom[2 * kFan] = {
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

    // How many of a group's 16 running sums are below the ticket: as they
    // never decrease along the group, those are its first ones.
    static unsigned CountBelow(const std::int32_t* group, std::int32_t ticket) {
        const __m128i t = _mm_set1_epi32(ticket);
        const auto* sums = reinterpret_cast<const __m128i*>(group);
        const __m128i a = _mm_cmplt_epi32(_mm_loadu_si128(sums), t);
        const __m128i b = _mm_cmplt_epi32(_mm_loadu_si128(sums + 1), t);
        const __m128i c = _mm_cmplt_epi32(_mm_loadu_si128(sums + 2), t);
        const __m128i d = _mm_cmplt_epi32(_mm_loadu_si128(sums + 3), t);
        const __m128i bytes = _mm_packs_epi16(_mm_packs_epi32(a, b), _mm_packs_epi32(c, d));
        const auto mask = static_cast<unsigned>(_mm_movemask_epi8(bytes));
        // The first lane not below; bit 16 stands for "none in the group".
        return static_cast<unsigned>(std::countr_zero(~mask | (1u << kFan)));
    }

    // The running sum before child `below` of the group: 0 for the first.
    // The group before is read either way, so nothing branches on `below`.
    static std::int32_t Before(const std::int32_t* group, unsigned below) {
        const std::int32_t previous = group[static_cast<std::ptrdiff_t>(below) - 1];
        return previous & -static_cast<std::int32_t>(below != 0);
    }

    std::int32_t n_;
    Array<std::int32_t> sums_;             // every level, vertex sums first, the single top group last
    std::vector<std::size_t> levelStart_;  // where each level's first group begins in sums_
};

// The ticket RandomBelow(range) + 1 from the draw's raw value, the
// remainder found through a division in double precision, which unlike an
// integer division does not hold up the draws after it: the quotient is off
// by at most one, when it rounds up to a whole number, and the remainder
// then comes out negative by one range.
std::int32_t Ticket(std::int32_t raw, std::int32_t range) {
    const auto quotient = static_cast<std::int64_t>(static_cast<double>(raw) / static_cast<double>(range));
    std::int64_t remainder = raw - quotient * range;
    remainder += remainder < 0 ? range : 0;
    return static_cast<std::int32_t>(remainder) + 1;
}

}  // namespace

void BuildScaleFreeGraph(Graph& graph, RandomSource& source, std::int32_t n, std::int32_t m, bool preferential,
                         std::int32_t seed) {
    VertexLabelling labels(graph, n);
    source.Seed(static_cast<std::uint32_t>(seed));
    if (n < 2) return labels.Finish();

    // Degrees equal the row sums at every moment: they change only where an
    // entry turns from 0 to 1, and the diagonal is never written. While
    // vertex i makes its attempts, row i holds exactly the partners i has
    // chosen so far, and entry (k, i) exists exactly when (i, k) does; so
    // an entry is new when k was not yet linked by i.
    // The links go to a list of pairs first and into the rows in one go at
    // the end: half the memory of setting both entries one by one.
    const std::uint64_t links = 1 + static_cast<std::uint64_t>(n - 2) * static_cast<std::uint64_t>(std::max(m, 0));
    // The pairs, and the two columns per link they become.
    if (!MemoryAvailableFor(links * 4 * sizeof(std::int32_t))) throw OutOfMemoryError();
    Array<std::int32_t> pairs;
    try {
        pairs.reserve(2 * links);
    } catch (const std::bad_alloc&) {
        throw OutOfMemoryError();
    }
    // linkedBy[k]: the vertex that last linked to k, -1 before any did.
    Array<std::int32_t> linkedBy(static_cast<std::size_t>(n), -1);
    pairs.push_back(0);
    pairs.push_back(1);
    std::int32_t degreeSum = 2;
    const std::int64_t draws = static_cast<std::int64_t>(n - 2) * std::max(m, 0);
    if (draws == 0) {
        graph.SetPairs(pairs, 0, true);
        return labels.Finish();
    }

    if (!preferential) {
        // Every weight is 1: the partner is RandomBelow(i), ticket - 1. The
        // draws do not depend on the links, so the next partner is known
        // early and its mark asked for ahead.
        for (std::int32_t i = 2; i < n; ++i) {
            ThrowIfCancelled();
            const FastRemainder belowI(static_cast<std::uint32_t>(i));
            for (std::int32_t j = 0; j < m; ++j) {
                const auto partner =
                    static_cast<std::int32_t>(belowI.Of(static_cast<std::uint32_t>(source.NextLong())));
                std::int32_t& mark = linkedBy[static_cast<std::size_t>(partner)];
                if (mark == i) continue;  // both entries are there already
                mark = i;
                pairs.push_back(i);
                pairs.push_back(partner);
            }
        }
        graph.SetPairs(pairs, 0, true);
        return labels.Finish();
    }

    // The tree holds the degrees of the vertices before the arriving one,
    // whose own degree is kept apart and added when its attempts are done:
    // the walk covers only the earlier vertices, and a ticket beyond their
    // total is a walk that ran out.
    DegreeTree degrees(n);
    degrees.Add(0, 1);
    degrees.Add(1, 1);
    // Each draw's landing is looked up one draw ahead, before the link of
    // the draw in between is added, on the guess that that draw links (the
    // ticket range grows by 2). The two lookups then overlap in the
    // processor instead of waiting one for the other's cache misses. The
    // guess is checked once the draw in between is done: the range must be
    // the one guessed, and the vertices before the landing may have gained
    // no more links than its slack allows; otherwise the lookup is made
    // again. Either way every draw lands where the plain walk would, and the
    // draws are taken in their order, one per attempt.
    std::int64_t drawn = 0;
    auto next = [&source, &drawn, draws] {
        if (drawn == draws) return 0;
        ++drawn;
        return source.NextLong();
    };
    DegreeTree::Landing landing = degrees.FirstReaching(Ticket(next(), degreeSum));
    std::int32_t nextRaw = next();  // the draw after this one
    std::int64_t left = draws;
    for (std::int32_t i = 2; i < n; ++i) {
        ThrowIfCancelled();
        std::int32_t own = 0;  // links vertex i has made
        for (std::int32_t j = 0; j < m; ++j, --left) {
            const std::int32_t partner = landing.vertex;
            // The next draw's lookup, before this draw's link.
            const std::int32_t guessedRange = degreeSum + 2;
            DegreeTree::Landing guess{n, 0};
            if (left > 1) guess = degrees.FirstReaching(Ticket(nextRaw, guessedRange));
            // The landing is at i or later when the walk over 0 .. i-1 ran out.
            std::int32_t raised = 0;  // links added before the guessed landing
            if (partner < i) {
                std::int32_t& mark = linkedBy[static_cast<std::size_t>(partner)];
                if (mark != i) {  // else both entries are there already
                    mark = i;
                    degreeSum += 2;
                    ++own;
                    degrees.Add(partner, 1);
                    pairs.push_back(i);
                    pairs.push_back(partner);
                    raised += partner < guess.vertex ? 1 : 0;
                }
            }
            if (left == 1) break;
            // Vertex i joins the walk of the vertices after it. A guess
            // that landed before i stays where it was; one that ran out is
            // looked up again.
            if (j + 1 == m && own > 0) degrees.Add(i, own);
            if (degreeSum == guessedRange && raised <= guess.slack && guess.vertex < n) {
                landing = guess;
            } else {
                landing = degrees.FirstReaching(Ticket(nextRaw, degreeSum));
            }
            nextRaw = next();
        }
    }
    graph.SetPairs(pairs, 0, true);
    labels.Finish();
}

}  // namespace nexorin
