#pragma once
// Entry-for-entry comparison of two stores, for the fast-against-reference tests.

#include <gtest/gtest.h>

#include <string>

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
        for (std::int32_t j = 0; j < n; ++j) {
            if (a.At(i, j) != b.At(i, j)) {
                return ::testing::AssertionFailure()
                       << "entry (" << i << ", " << j << "): " << a.At(i, j) << " against " << b.At(i, j);
            }
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace nexorin::test
