#include "algorithms/independent_set_solver.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <random>
#include <vector>

#include "network/cancellation.h"
#include "reference_algorithms.h"

namespace nexorin {
namespace {

// A random network on n vertices, each pair joined with percent chance, as
// both the solver's rows and the reference's matrix.
struct Network {
    std::vector<VertexBitset> rows;
    std::vector<std::vector<char>> adjacent;
};

Network RandomNetwork(std::mt19937& rng, std::int32_t n, int percent) {
    const auto size = static_cast<std::size_t>(n);
    Network net{std::vector<VertexBitset>(size, VertexBitset(size)),
                std::vector<std::vector<char>>(size, std::vector<char>(size, 0))};
    for (std::size_t a = 0; a < size; ++a) {
        for (std::size_t b = a + 1; b < size; ++b) {
            if (static_cast<int>(rng() % 100) >= percent) continue;
            net.rows[a].Set(b);
            net.rows[b].Set(a);
            net.adjacent[a][b] = 1;
            net.adjacent[b][a] = 1;
        }
    }
    return net;
}

bool Independent(const Network& net, const std::vector<std::int32_t>& set) {
    for (const std::int32_t a : set) {
        for (const std::int32_t b : set) {
            if (net.adjacent[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] != 0) return false;
        }
    }
    return true;
}

// The first largest set by definition: each vertex in turn joins when a
// largest set still holds it with the ones taken before it.
std::vector<std::int32_t> FirstLargestByDefinition(const Network& net) {
    const auto n = static_cast<std::int32_t>(net.adjacent.size());
    std::vector<std::int32_t> all;
    for (std::int32_t v = 0; v < n; ++v) all.push_back(v);
    const std::int32_t largest = reference::LargestIndependentSetSize(net.adjacent, all);
    std::vector<std::int32_t> taken;
    std::vector<char> open(static_cast<std::size_t>(n), 1);
    for (std::int32_t v = 0; v < n; ++v) {
        if (!open[static_cast<std::size_t>(v)]) continue;
        std::vector<std::int32_t> later;
        for (std::int32_t u = v + 1; u < n; ++u) {
            if (open[static_cast<std::size_t>(u)] &&
                net.adjacent[static_cast<std::size_t>(v)][static_cast<std::size_t>(u)] == 0) {
                later.push_back(u);
            }
        }
        const auto have = static_cast<std::int32_t>(taken.size());
        if (have + 1 + reference::LargestIndependentSetSize(net.adjacent, later) < largest) continue;
        taken.push_back(v);
        for (const std::int32_t u : later) open[static_cast<std::size_t>(u)] = 1;
        for (std::int32_t u = v + 1; u < n; ++u) {
            if (net.adjacent[static_cast<std::size_t>(v)][static_cast<std::size_t>(u)] != 0) {
                open[static_cast<std::size_t>(u)] = 0;
            }
        }
    }
    return taken;
}

// The solver's largest size on the whole network equals plain branching's,
// and its witness is an independent set of that size.
::testing::AssertionResult LargestMatchesReference(const Network& net) {
    const auto n = static_cast<std::int32_t>(net.rows.size());
    std::vector<std::int32_t> all;
    VertexBitset within(static_cast<std::size_t>(n));
    for (std::int32_t v = 0; v < n; ++v) {
        all.push_back(v);
        within.Set(static_cast<std::size_t>(v));
    }
    const std::int32_t expected = reference::LargestIndependentSetSize(net.adjacent, all);
    IndependentSetSolver solver(net.rows);
    std::vector<std::int32_t> witness;
    const std::int32_t found = solver.Largest(within, -1, n, witness);
    if (found != expected) return ::testing::AssertionFailure() << "largest " << found << ", expected " << expected;
    if (static_cast<std::int32_t>(witness.size()) != expected) {
        return ::testing::AssertionFailure() << "witness of " << witness.size() << " vertices";
    }
    if (!Independent(net, witness)) return ::testing::AssertionFailure() << "witness not independent";
    return ::testing::AssertionSuccess();
}

// Sizes and densities where the colour-ordered search keeps many classes
// and leans on moving members between them and on propagation proofs, and
// sparser ones for branch and reduce.
TEST(IndependentSetSolver, LargestMatchesPlainBranching) {
    std::mt19937 rng(41);
    for (int round = 0; round < 300; ++round) {
        const std::int32_t n = 20 + static_cast<std::int32_t>(rng() % 26);
        const int percent = 8 + static_cast<int>(rng() % 60);
        const Network net = RandomNetwork(rng, n, percent);
        ASSERT_TRUE(LargestMatchesReference(net)) << n << " " << percent << " " << round;
    }
}

// Sparse networks by average degree, where the networks fall apart into
// parts as vertices are taken and the reductions do most of the work.
TEST(IndependentSetSolver, MatchesTheDefinitionOnSparseNetworks) {
    std::mt19937 rng(47);
    for (const int degree : {2, 3, 4, 5, 6}) {
        for (int round = 0; round < 40; ++round) {
            const std::int32_t n = 24 + static_cast<std::int32_t>(rng() % 12);
            const int percent = (100 * degree + (n - 1) / 2) / (n - 1);
            const Network net = RandomNetwork(rng, n, percent);
            ASSERT_TRUE(LargestMatchesReference(net)) << n << " " << degree << " " << round;
            ASSERT_EQ(IndependentSetSolver(net.rows).FirstLargestSet(), FirstLargestByDefinition(net))
                << n << " " << degree << " " << round;
        }
    }
}

TEST(IndependentSetSolver, FirstLargestSetMatchesTheDefinition) {
    std::mt19937 rng(43);
    for (int round = 0; round < 150; ++round) {
        const std::int32_t n = 16 + static_cast<std::int32_t>(rng() % 20);
        const int percent = 10 + static_cast<int>(rng() % 60);
        const Network net = RandomNetwork(rng, n, percent);
        IndependentSetSolver solver(net.rows);
        ASSERT_EQ(solver.FirstLargestSet(), FirstLargestByDefinition(net)) << n << " " << percent << " " << round;
    }
}

// Separate cycles survive the reductions and are searched one by one; with
// a floor one below the largest size, the last cycle must be accepted when
// it reaches exactly what the others leave for it.
TEST(IndependentSetSolver, SeparateCyclesJustAboveTheFloor) {
    struct Case {
        std::vector<std::int32_t> lengths;
        std::int32_t largest;
    };
    for (const Case& c : {Case{{5, 5}, 4}, Case{{5, 7, 9}, 9}, Case{{4, 6}, 5}, Case{{7, 5, 5, 5}, 9}}) {
        std::int32_t n = 0;
        for (const std::int32_t length : c.lengths) n += length;
        const auto size = static_cast<std::size_t>(n);
        std::vector<VertexBitset> rows(size, VertexBitset(size));
        std::size_t start = 0;
        for (const std::int32_t length : c.lengths) {
            const auto l = static_cast<std::size_t>(length);
            for (std::size_t i = 0; i < l; ++i) {
                const std::size_t a = start + i;
                const std::size_t b = start + (i + 1) % l;
                rows[a].Set(b);
                rows[b].Set(a);
            }
            start += l;
        }
        VertexBitset within(size);
        for (std::size_t v = 0; v < size; ++v) within.Set(v);
        for (std::int32_t floor = c.largest - 2; floor <= c.largest; ++floor) {
            IndependentSetSolver solver(rows);
            std::vector<std::int32_t> witness;
            const std::int32_t got = solver.Largest(within, floor, n, witness);
            if (floor < c.largest) {
                EXPECT_EQ(got, c.largest) << c.lengths.size() << " cycles, floor " << floor;
                EXPECT_EQ(static_cast<std::int32_t>(witness.size()), c.largest);
            } else {
                EXPECT_LE(got, floor);
            }
        }
    }
}

TEST(IndependentSetSolver, StopsWhenCancelled) {
    // Sparse enough for the propagation proofs, too large to end before the
    // first poll.
    std::mt19937 rng(47);
    const Network net = RandomNetwork(rng, 150, 10);
    const std::atomic<bool> cancelled{true};
    const CancellationScope scope(cancelled);
    IndependentSetSolver solver(net.rows);
    EXPECT_THROW(solver.FirstLargestSet(), CommandCancelled);
}

}  // namespace
}  // namespace nexorin
