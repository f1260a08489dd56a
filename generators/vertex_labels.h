#pragma once
// The labels v1 .. vn of a generated network, written on a thread of their
// own while the generator draws: they take no draw and touch nothing the
// draws touch (the coordinates share their records but not their bytes).

#include <cstdint>
#include <exception>
#include <thread>

#include "network/graph.h"

namespace nexorin {

class VertexLabelling {
public:
    // Starts labelling vertices 0 .. n-1 of graph (on the calling thread
    // when work may not be split).
    VertexLabelling(Graph& graph, std::int32_t n);
    // Waits for the labels; no exception leaves it.
    ~VertexLabelling();
    VertexLabelling(const VertexLabelling&) = delete;
    VertexLabelling& operator=(const VertexLabelling&) = delete;

    // Waits for the labels and rethrows what labelling threw (out of memory).
    void Finish();

private:
    std::jthread thread_;
    std::exception_ptr failure_;
};

}  // namespace nexorin
