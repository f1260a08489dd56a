// The four classic algorithms, each returning the lines nexorin-cli prints
// for it (without their line breaks), so that "\n".join(lines) + "\n" is
// its standard output. A network's method gives what nexorin-cli prints for
// the file the network was read from, or that Network.write writes.

#include <pybind11/stl.h>

#include <vector>

#include "algorithms/articulation_points.h"
#include "algorithms/independent_set.h"
#include "algorithms/strong_components.h"
#include "algorithms/two_satisfiability.h"
#include "network/console_text.h"
#include "network/network_file.h"
#include "python/bindings.h"
#include "python/interruptible.h"

namespace py = pybind11;

namespace nexorin::python {

namespace {

template <class Command>
std::vector<std::string> Lines(const Command& command) {
    std::vector<std::string> lines;
    RunInterruptible([&] { command(CollectLinesInto(lines)); });
    return lines;
}

// Each command builds its own network from the stored entries as the pairs
// of a file, as nexorin-cli does for a file in any format.
std::vector<std::string> StrongComponents(const PythonNetwork& network, bool everyVertex) {
    return Lines([&](const AppendLine& append) {
        RunStrongComponentsCommand(
            NetworkInputOf(*network.graph), append,
            everyVertex ? StrongComponentScope::kEveryVertex : StrongComponentScope::kReachableFromFirst);
    });
}

std::vector<std::string> ArticulationPoints(const PythonNetwork& network, bool moreParts) {
    return Lines([&](const AppendLine& append) {
        RunBiconnectivityCommand(NetworkInputOf(*network.graph), append,
                                 moreParts ? ArticulationRule::kMorePartsWithout : ArticulationRule::kRestDisconnected);
    });
}

std::vector<std::string> IndependentSet(const PythonNetwork& network) {
    return Lines([&](const AppendLine& append) {
        IndependentSetMap best;
        RunIndependentSetCommand(NetworkInputOf(*network.graph), append, best);
    });
}

std::vector<std::string> TwoSatisfiability(const std::string& clauses) {
    return Lines([&](const AppendLine& append) {
        // The text as the input console holds a loaded file: CR LF breaks.
        const std::string text = NormalizeLineBreaks(clauses);
        SolveTwoSatisfiability(text, CountInputLines(text), append);
    });
}

constexpr const char* kLinesDoc =
    "Returns the lines nexorin-cli prints on standard output, without their line\n"
    "breaks. Ctrl-C stops the search (KeyboardInterrupt).";

}  // namespace

void BindAlgorithms(py::module_& module, NetworkClass& network) {
    network.def("strongly_connected_components", &StrongComponents, py::arg("every_vertex") = false,
                (std::string("The strongly connected components, each pair an arc from its first to its\n"
                             "second vertex, as nexorin-cli scc lists them: those reachable from vertex 1,\n"
                             "or with every_vertex=True (scc --all) every component, each vertex in one.\n\n") +
                 kLinesDoc)
                    .c_str());
    network.def("articulation_points", &ArticulationPoints, py::arg("more_parts") = false,
                (std::string("The articulation points, edges undirected, and whether the network is\n"
                             "biconnected, as nexorin-cli biconnected lists them: every vertex without which\n"
                             "the other vertices are not all connected, or with more_parts=True\n"
                             "(biconnected --articulation-points) every vertex whose removal raises the\n"
                             "number of connected parts, as igraph and NetworkX define them.\n\n") +
                 kLinesDoc)
                    .c_str());
    network.def("largest_independent_set", &IndependentSet,
                (std::string("The first largest independent set in increasing vertex order, edges\n"
                             "undirected, as nexorin-cli mis finds it. The search is exact and may take\n"
                             "exponential time.\n\n") +
                 kLinesDoc)
                    .c_str());
    module.def("two_satisfiability", &TwoSatisfiability, py::arg("clauses"),
               (std::string("Whether the clauses can be satisfied, as nexorin-cli 2sat decides: clauses is\n"
                            "the text of a clause file (str or bytes), two literals a clause, k for\n"
                            "variable k and -k for its negation. Raises ValueError with nexorin-cli's\n"
                            "message for a text it cannot read.\n\n") +
                kLinesDoc)
                   .c_str());
}

}  // namespace nexorin::python
