/*
 * Fills in the labels v1 to vn, on a second thread if more than one worker is allowed and a thread
 * can be started, otherwise before the constructor returns. The graph must already hold n nodes,
 * and they must stay in place until the join.
 */
#include "generators/vertex_labels.h"

#include <charconv>
#include <system_error>

#include "network/parallel_work.h"

namespace nexorin {
namespace {

// "v" and i + 1, as VertexLabel makes it.
void Label(Graph& graph, std::int32_t n) {
    char text[16] = {'v'};
    for (std::int32_t i = 0; i < n; ++i) {
        char* const end = std::to_chars(text + 1, text + sizeof text, static_cast<std::int64_t>(i) + 1).ptr;
        graph.nodes[static_cast<std::size_t>(i)].label.assign(text, static_cast<std::size_t>(end - text));
    }
}

}  // namespace

VertexLabelling::VertexLabelling(Graph& graph, std::int32_t n) {
    if (WorkerThreads() > 1) {
        try {
            thread_ = std::jthread([this, &graph, n] {
                try {
                    Label(graph, n);
                } catch (...) {
                    // An exception leaving a thread's function would end the program. Finish reads
                    // this only after the join.
                    failure_ = std::current_exception();
                }
            });
            return;
        } catch (const std::system_error&) {
            // No thread to be had: labelled here.
        }
    }
    Label(graph, n);
}

VertexLabelling::~VertexLabelling() {
    if (thread_.joinable()) thread_.join();
}

void VertexLabelling::Finish() {
    if (thread_.joinable()) thread_.join();
    if (failure_) std::rethrow_exception(failure_);
}

}  // namespace nexorin
