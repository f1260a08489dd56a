#include "drawing/force_layout.h"

#include <igraph.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <numeric>
#include <string>

#include "drawing/drawing_part.h"
#include "network/cancellation.h"
#include "network/errors.h"

namespace nexorin {

namespace {

std::mutex igraphInUse;

// What the handlers below see of the running layout: the share of the whole
// done before the part being laid out, and that part's share.
struct Running {
    const LayoutProgress* progress = nullptr;
    double before = 0;
    double share = 1;
    int roundsDone = 0;
    bool cancelled = false;
};
Running* running = nullptr;

// igraph asks once a round whether to stop; that is also the layout's
// progress, which the layout itself does not report.
igraph_error_t AskToStop(void* /*data*/) {
    if (running == nullptr) return IGRAPH_SUCCESS;
    try {
        ThrowIfCancelled();
    } catch (const CommandCancelled&) {
        running->cancelled = true;
        return IGRAPH_INTERRUPTED;
    }
    ++running->roundsDone;
    if (running->progress != nullptr && *running->progress) {
        const double rounds = std::min(1.0, static_cast<double>(running->roundsDone) / kLayoutIterations);
        (*running->progress)(running->before + running->share * rounds);
    }
    return IGRAPH_SUCCESS;
}

void Quiet(const char* /*reason*/, const char* /*file*/, int /*line*/) {}

// Installs this file's handlers for one call and puts the previous ones back.
class Handlers {
public:
    explicit Handlers(Running& state)
        : error_(igraph_set_error_handler(igraph_error_handler_ignore)),
          warning_(igraph_set_warning_handler(&Quiet)),
          interruption_(igraph_set_interruption_handler(&AskToStop)) {
        running = &state;
    }
    ~Handlers() {
        running = nullptr;
        igraph_set_interruption_handler(interruption_);
        igraph_set_warning_handler(warning_);
        igraph_set_error_handler(error_);
    }
    Handlers(const Handlers&) = delete;
    Handlers& operator=(const Handlers&) = delete;

private:
    igraph_error_handler_t* error_;
    igraph_warning_handler_t* warning_;
    igraph_interruption_handler_t* interruption_;
};

void Check(igraph_error_t result, const Running& state) {
    if (result == IGRAPH_SUCCESS) return;
    if (state.cancelled || result == IGRAPH_INTERRUPTED) {
        // igraph 0.10 returns from an interrupted function at once, its
        // scratch arrays still on its stack of things to free, which point
        // into the function's frame, now gone: they are dropped unfreed (some
        // 35 bytes a vertex), so that no later failure frees through them.
        IGRAPH_FINALLY_CLEAN(IGRAPH_FINALLY_STACK_SIZE());
        throw CommandCancelled();
    }
    if (result == IGRAPH_ENOMEM) throw OutOfMemoryError();
    throw Error(std::string("The layout failed: ") + igraph_strerror(result));
}

// igraph's objects, freed however the call ends; each is destroyed only
// once its initialisation succeeded.
struct EdgeVector {
    igraph_vector_int_t value{};
    bool made = false;
    EdgeVector() = default;
    EdgeVector(const EdgeVector&) = delete;
    EdgeVector& operator=(const EdgeVector&) = delete;
    ~EdgeVector() {
        if (made) igraph_vector_int_destroy(&value);
    }
};
struct IgraphGraph {
    igraph_t value{};
    bool made = false;
    IgraphGraph() = default;
    IgraphGraph(const IgraphGraph&) = delete;
    IgraphGraph& operator=(const IgraphGraph&) = delete;
    ~IgraphGraph() {
        if (made) igraph_destroy(&value);
    }
};
struct Matrix {
    igraph_matrix_t value{};
    bool made = false;
    Matrix() = default;
    Matrix(const Matrix&) = delete;
    Matrix& operator=(const Matrix&) = delete;
    ~Matrix() {
        if (made) igraph_matrix_destroy(&value);
    }
};
struct MatrixList {
    igraph_matrix_list_t value{};
    bool made = false;
    MatrixList() = default;
    MatrixList(const MatrixList&) = delete;
    MatrixList& operator=(const MatrixList&) = delete;
    ~MatrixList() {
        if (made) igraph_matrix_list_destroy(&value);
    }
};
struct PointerVector {
    igraph_vector_ptr_t value{};
    bool made = false;
    PointerVector() = default;
    PointerVector(const PointerVector&) = delete;
    PointerVector& operator=(const PointerVector&) = delete;
    ~PointerVector() {
        if (made) igraph_vector_ptr_destroy(&value);
    }
};

// One connected part: its vertices ascending, its edges in their numbers
// among them.
struct Part {
    std::vector<std::int32_t> vertices;
    std::vector<VertexPair> edges;
};

// The parts of two vertices or more, largest first (of equal ones, the one
// whose lowest vertex comes first); the isolated vertices go to alone.
std::vector<Part> PartsOf(std::int32_t n, std::span<const VertexPair> edges, std::vector<std::int32_t>& alone) {
    const Components components = ConnectedComponents({n, edges});
    const auto count = static_cast<std::int32_t>(components.sizes.size());
    std::vector<std::int32_t> order(static_cast<std::size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&components](std::int32_t a, std::int32_t b) {
        return components.sizes[a] > components.sizes[b];
    });
    std::vector<std::int32_t> placeOfPart(static_cast<std::size_t>(count), -1);
    std::vector<Part> parts;
    for (const std::int32_t c : order) {
        if (components.sizes[c] < 2) break;
        placeOfPart[c] = static_cast<std::int32_t>(parts.size());
        parts.emplace_back();
        parts.back().vertices.reserve(static_cast<std::size_t>(components.sizes[c]));
    }
    std::vector<std::int32_t> local(static_cast<std::size_t>(n), -1);
    for (std::int32_t v = 0; v < n; ++v) {
        const std::int32_t p = placeOfPart[components.of[v]];
        if (p < 0) {
            alone.push_back(v);
            continue;
        }
        local[v] = static_cast<std::int32_t>(parts[p].vertices.size());
        parts[p].vertices.push_back(v);
    }
    for (const VertexPair& e : edges) {
        parts[placeOfPart[components.of[e.first]]].edges.push_back({local[e.first], local[e.second]});
    }
    return parts;
}

// One part laid out by Fruchterman-Reingold, into result (one row a vertex).
void LayOut(const Part& part, igraph_matrix_t* result, Running& state) {
    EdgeVector endpoints;
    Check(igraph_vector_int_init(&endpoints.value, static_cast<igraph_integer_t>(2 * part.edges.size())), state);
    endpoints.made = true;
    for (std::size_t i = 0; i < part.edges.size(); ++i) {
        VECTOR(endpoints.value)[2 * i] = part.edges[i].first;
        VECTOR(endpoints.value)[2 * i + 1] = part.edges[i].second;
    }
    IgraphGraph graph;
    const auto n = static_cast<igraph_integer_t>(part.vertices.size());
    Check(igraph_create(&graph.value, &endpoints.value, n, IGRAPH_UNDIRECTED), state);
    graph.made = true;
    // igraph's own starting temperature; random starting places from the
    // seeded source.
    const double startTemperature = std::sqrt(static_cast<double>(n)) / 10.0;
    state.roundsDone = 0;
    Check(igraph_layout_fruchterman_reingold(&graph.value, result, /*use_seed=*/false, kLayoutIterations,
                                             startTemperature, IGRAPH_LAYOUT_AUTOGRID, nullptr, nullptr, nullptr,
                                             nullptr, nullptr),
          state);
}

// The parts' layouts put side by side by igraph's diffusion-limited
// aggregation merge, one row a vertex, the parts' vertices in turn.
void Merge(const std::vector<Part>& parts, const igraph_matrix_list_t* layouts, igraph_matrix_t* merged,
           Running& state) {
    // The merge reads only the parts' sizes from their graphs.
    std::vector<std::unique_ptr<IgraphGraph>> graphs;
    PointerVector pointers;
    Check(igraph_vector_ptr_init(&pointers.value, static_cast<igraph_integer_t>(parts.size())), state);
    pointers.made = true;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        graphs.push_back(std::make_unique<IgraphGraph>());
        Check(igraph_empty(&graphs.back()->value, static_cast<igraph_integer_t>(parts[i].vertices.size()),
                           IGRAPH_UNDIRECTED),
              state);
        graphs.back()->made = true;
        VECTOR(pointers.value)[i] = &graphs.back()->value;
    }
    Check(igraph_layout_merge_dla(&pointers.value, layouts, merged), state);
}

}  // namespace

std::vector<PlanePoint> ForceDirectedLayout(std::int32_t vertexCount, std::span<const VertexPair> edges,
                                            std::uint32_t seed, const LayoutProgress& progress) {
    std::vector<PlanePoint> places;
    if (vertexCount <= 0) return places;
    places.resize(static_cast<std::size_t>(vertexCount));
    std::vector<std::int32_t> alone;
    std::vector<Part> parts = PartsOf(vertexCount, edges, alone);
    // The merge costs about the square of the parts it places: the parts
    // past the first kMergedParts go into the rows of the isolated vertices.
    std::vector<std::int32_t> rowed;
    if (parts.size() > kMergedParts) {
        for (std::size_t i = kMergedParts; i < parts.size(); ++i) {
            rowed.insert(rowed.end(), parts[i].vertices.begin(), parts[i].vertices.end());
        }
        parts.resize(kMergedParts);
    }
    rowed.insert(rowed.end(), alone.begin(), alone.end());

    const std::lock_guard<std::mutex> lock(igraphInUse);
    Running state;
    state.progress = &progress;
    const Handlers handlers(state);
    Check(igraph_rng_seed(igraph_rng_default(), seed), state);

    MatrixList layouts;
    Check(igraph_matrix_list_init(&layouts.value, static_cast<igraph_integer_t>(parts.size())), state);
    layouts.made = true;
    std::int64_t laidVertices = 0;
    for (const Part& part : parts) laidVertices += static_cast<std::int64_t>(part.vertices.size());
    for (std::size_t i = 0; i < parts.size(); ++i) {
        ThrowIfCancelled();
        state.share = static_cast<double>(parts[i].vertices.size()) / static_cast<double>(laidVertices);
        LayOut(parts[i], igraph_matrix_list_get_ptr(&layouts.value, static_cast<igraph_integer_t>(i)), state);
        state.before += state.share;
    }

    // The parts' places, one part after another.
    Matrix merged;
    const igraph_matrix_t* together = nullptr;
    if (parts.size() == 1) {
        together = igraph_matrix_list_get_ptr(&layouts.value, 0);
    } else if (parts.size() > 1) {
        Check(igraph_matrix_init(&merged.value, 0, 0), state);
        merged.made = true;
        Merge(parts, &layouts.value, &merged.value, state);
        together = &merged.value;
    }
    double left = 0;
    double right = 0;
    double bottom = 0;
    double top = 0;
    igraph_integer_t row = 0;
    for (const Part& part : parts) {
        for (const std::int32_t v : part.vertices) {
            const PlanePoint p{MATRIX(*together, row, 0), MATRIX(*together, row, 1)};
            places[v] = p;
            if (row == 0) {
                left = right = p.x;
                bottom = top = p.y;
            }
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            bottom = std::min(bottom, p.y);
            top = std::max(top, p.y);
            ++row;
        }
    }

    // The rest in rows under the parts, as densely as the parts' vertices
    // stand on average, and at least as wide as a square of them.
    if (!rowed.empty()) {
        double spacing = 1;
        if (laidVertices > 0 && right > left && top > bottom) {
            spacing = std::sqrt((right - left) * (top - bottom) / static_cast<double>(laidVertices));
        }
        const auto square = static_cast<std::int64_t>(std::ceil(std::sqrt(static_cast<double>(rowed.size()))));
        const std::int64_t columns =
            std::max<std::int64_t>(square, static_cast<std::int64_t>((right - left) / spacing) + 1);
        const double first = laidVertices > 0 ? bottom - 2 * spacing : 0;
        for (std::size_t i = 0; i < rowed.size(); ++i) {
            const auto column = static_cast<std::int64_t>(i) % columns;
            const auto line = static_cast<std::int64_t>(i) / columns;
            places[rowed[i]] = {left + spacing * static_cast<double>(column),
                                first - spacing * static_cast<double>(line)};
        }
    }
    if (progress) progress(1.0);
    return places;
}

}  // namespace nexorin
