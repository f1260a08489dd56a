#include "algorithms/two_satisfiability.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <stdexcept>
#include <string>

#include "network/cancellation.h"
#include "network/errors.h"
#include "network/huge_pages.h"
#include "network/messages.h"
#include "network/pajek_reader.h"

namespace nexorin {
namespace {

constexpr const char* kDetecting = "Detecting if the graph is 2 Satisfiable.";
constexpr const char* kUnsatisfiable = "The Graph is UNSATISFIABLE.\r\n";
constexpr const char* kSatisfiable = "The Graph is SATISFIABLE\r\n";

// Component number of every vertex of a directed graph in compressed-row
// form, by Tarjan's method with an explicit stack. A vertex's order, low link
// and component sit side by side: on a large graph each look at a neighbour
// is a cache miss, so one line per neighbour rather than three.
std::vector<std::int32_t> StrongComponentNumbers(const std::vector<std::int32_t>& rowStart,
                                                 const std::vector<std::int32_t>& targets) {
    const std::int32_t n = static_cast<std::int32_t>(rowStart.size()) - 1;
    struct VertexState {
        std::int32_t order = -1;
        std::int32_t low = 0;
        std::int32_t component = -1;
    };
    std::vector<VertexState, HugePageAllocator<VertexState>> state(static_cast<std::size_t>(n));
    auto at = [&state](std::int32_t v) -> VertexState& { return state[static_cast<std::size_t>(v)]; };
    std::vector<std::int32_t> pending;
    struct Frame {
        std::int32_t vertex;
        std::int32_t nextEdge;
    };
    std::vector<Frame> frames;
    std::int32_t counter = 0;
    std::int32_t components = 0;
    CancellationPoll poll;

    for (std::int32_t root = 0; root < n; ++root) {
        poll.Step();
        if (at(root).order != -1) continue;
        at(root).order = at(root).low = counter++;
        pending.push_back(root);
        frames.push_back({root, rowStart[root]});
        while (!frames.empty()) {
            poll.Step();
            Frame& top = frames.back();
            const std::int32_t v = top.vertex;
            bool descended = false;
            while (top.nextEdge < rowStart[v + 1]) {
                const std::int32_t w = targets[top.nextEdge++];
                VertexState& next = at(w);
                if (next.order == -1) {
                    next.order = next.low = counter++;
                    pending.push_back(w);
                    frames.push_back({w, rowStart[w]});
                    descended = true;
                    break;
                }
                if (next.component == -1) at(v).low = std::min(at(v).low, next.order);
            }
            if (descended) continue;
            if (at(v).low == at(v).order) {
                std::int32_t w;
                do {
                    w = pending.back();
                    pending.pop_back();
                    at(w).component = components;
                } while (w != v);
                ++components;
            }
            const std::int32_t low = at(v).low;
            frames.pop_back();
            if (!frames.empty()) {
                VertexState& parent = at(frames.back().vertex);
                parent.low = std::min(parent.low, low);
            }
        }
    }
    std::vector<std::int32_t> component(static_cast<std::size_t>(n));
    for (std::int32_t v = 0; v < n; ++v) component[static_cast<std::size_t>(v)] = at(v).component;
    return component;
}

// The variables that occur, ascending, each once. When they are not much
// more than the literals, marks in a table replace the sort.
std::vector<std::int32_t> SortedVariables(const std::vector<std::int32_t>& literals) {
    std::vector<std::int32_t> variables;
    std::int32_t largest = 0;
    for (const std::int32_t literal : literals) largest = std::max(largest, literal < 0 ? -literal : literal);
    if (static_cast<std::size_t>(largest) <= 4 * literals.size() + 1024) {
        std::vector<char> occurs(static_cast<std::size_t>(largest) + 1, 0);
        for (const std::int32_t literal : literals) {
            occurs[static_cast<std::size_t>(literal < 0 ? -literal : literal)] = 1;
        }
        for (std::int32_t v = 0; v <= largest; ++v) {
            if (occurs[static_cast<std::size_t>(v)]) variables.push_back(v);
        }
        return variables;
    }
    variables.reserve(literals.size());
    for (const std::int32_t literal : literals) variables.push_back(literal < 0 ? -literal : literal);
    std::sort(variables.begin(), variables.end());
    variables.erase(std::unique(variables.begin(), variables.end()), variables.end());
    return variables;
}

}  // namespace

std::int32_t HighestContradictoryVariable(const std::vector<std::int32_t>& literals) {
    // Only variables that occur can contradict themselves, so the graph is
    // built over them alone: variable number k (ascending) gets the vertices
    // 2k (positive literal) and 2k + 1 (negative literal).
    // Vertex and edge numbers are 32-bit.
    if (literals.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max() / 2)) {
        throw std::length_error("too many clauses");
    }
    const std::vector<std::int32_t> variables = SortedVariables(literals);
    // Each variable's place in `variables`: a table over 1 .. the largest
    // when that is not much more than the literals, else a binary search.
    std::vector<std::int32_t> placeOf;
    if (!variables.empty() && static_cast<std::size_t>(variables.back()) <= 4 * literals.size() + 1024) {
        placeOf.assign(static_cast<std::size_t>(variables.back()) + 1, 0);
        for (std::size_t k = 0; k < variables.size(); ++k) placeOf[variables[k]] = static_cast<std::int32_t>(k);
    }
    auto vertexOf = [&variables, &placeOf](std::int32_t literal) {
        const std::int32_t variable = literal < 0 ? -literal : literal;
        const std::int32_t k =
            placeOf.empty() ? static_cast<std::int32_t>(std::lower_bound(variables.begin(), variables.end(), variable) -
                                                        variables.begin())
                            : placeOf[static_cast<std::size_t>(variable)];
        return 2 * k + (literal < 0 ? 1 : 0);
    };

    // Clause (x, y): not x implies y, not y implies x. Rows are filled in
    // clause order, those two implications in turn.
    const std::size_t clauses = literals.size() / 2;
    std::vector<std::int32_t> ends(2 * clauses);
    for (std::size_t i = 0; i < ends.size(); ++i) ends[i] = vertexOf(literals[i]);

    const std::size_t vertices = 2 * variables.size();
    std::vector<std::int32_t> rowStart(vertices + 1, 0);
    for (const std::int32_t v : ends) ++rowStart[static_cast<std::size_t>(v ^ 1) + 1];
    for (std::size_t v = 0; v < vertices; ++v) rowStart[v + 1] += rowStart[v];
    std::vector<std::int32_t> targets(ends.size());
    std::vector<std::int32_t> fill(rowStart.begin(), rowStart.end() - 1);
    for (std::size_t c = 0; c < clauses; ++c) {
        const std::int32_t x = ends[2 * c];
        const std::int32_t y = ends[2 * c + 1];
        targets[static_cast<std::size_t>(fill[static_cast<std::size_t>(x ^ 1)]++)] = y;
        targets[static_cast<std::size_t>(fill[static_cast<std::size_t>(y ^ 1)]++)] = x;
    }

    const std::vector<std::int32_t> component = StrongComponentNumbers(rowStart, targets);
    for (std::size_t k = variables.size(); k-- > 0;) {
        if (component[2 * k] == component[2 * k + 1]) return variables[k];
    }
    return 0;
}

void SolveTwoSatisfiability(std::string_view text, std::size_t lineCount, const AppendLine& appendLine) {
    // Tokens are counted first, then read, without holding them all.
    CancellationPoll poll;
    std::size_t count = 0;
    std::size_t at = 0;
    std::string_view token;
    while (NextToken(text, at, token)) {
        poll.Step();
        ++count;
    }
    if (count != 2 * lineCount) throw Error(messages::kInputProblem);

    // Every token is read before anything is written. 0 names no variable and
    // INT32_MIN has no negation, so neither is a literal.
    std::vector<std::int32_t> literals;
    literals.reserve(count);
    at = 0;
    while (NextToken(text, at, token)) {
        poll.Step();
        std::int32_t value = 0;
        if (!ParseWholeNumber(token, value) || value == 0 || value == std::numeric_limits<std::int32_t>::min()) {
            throw Error(messages::kAlphaToInteger);
        }
        literals.push_back(value);
    }

    try {
        appendLine(kDetecting);
        // The first contradictory vertex in the order -N .. -1, 1 .. N is the
        // negative literal of the highest contradictory variable.
        const std::int32_t k = HighestContradictoryVariable(literals);
        if (k != 0) appendLine("A Path from " + std::to_string(-k) + " to " + std::to_string(k) + " found");
        ForEachInputLine(text, lineCount, [&appendLine](std::string_view line) { appendLine(std::string(line)); });
        appendLine(k != 0 ? kUnsatisfiable : kSatisfiable);
    } catch (const CommandCancelled&) {
        throw;
    } catch (const std::exception&) {
        // Any failure once reading has begun carries the one message.
        throw Error(messages::kAlphaToInteger);
    }
}

}  // namespace nexorin
