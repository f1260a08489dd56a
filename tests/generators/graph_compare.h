#pragma once
// Entry-for-entry comparison of two stores (row by row, each row its
// distinct columns in order), for the fast-against-reference tests.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "generators/random_source.h"
#include "network/graph.h"

namespace nexorin::test {

inline ::testing::AssertionResult SameNetwork(const Graph& a, const Graph& b) {
    if (a.vertexCount != b.vertexCount) return ::testing::AssertionFailure() << "vertex counts differ";
    const std::int32_t n = a.vertexCount;
    for (std::int32_t i = 0; i < n; ++i) {
        const NodeData& p = a.nodes[i];
        const NodeData& q = b.nodes[i];
        if (p.label != q.label || p.x != q.x || p.y != q.y || p.z != q.z) {
            return ::testing::AssertionFailure() << "vertex " << i << " differs";
        }
        const auto rowA = a.Row(i);
        const auto rowB = b.Row(i);
        if (!std::equal(rowA.begin(), rowA.end(), rowB.begin(), rowB.end())) {
            return ::testing::AssertionFailure() << "row " << i << " differs";
        }
    }
    return ::testing::AssertionSuccess();
}

// True when source stands where Seed(seed) followed by `draws` long steps
// leaves it: the generator took exactly that many draws.
inline ::testing::AssertionResult TookDraws(const RandomSource& source, std::uint32_t seed, int draws) {
    RandomSource expected;
    expected.Seed(seed);
    for (int k = 0; k < draws; ++k) expected.NextLong();
    if (source.low == expected.low && source.high == expected.high) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the source did not take exactly " << draws << " draws";
}

}  // namespace nexorin::test
