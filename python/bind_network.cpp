// The Network class: the vertex count, the edges, the degrees and the
// labels of a network made by a generator or read from a file, and reading
// and writing network files.

#include <pybind11/numpy.h>
#include <pybind11/stl.h>
#include <pybind11/stl/filesystem.h>

#include <filesystem>
#include <optional>

#include "network/setting_limits.h"
#include "python/array_from_vector.h"
#include "python/bindings.h"
#include "python/interruptible.h"
#include "python/network_files.h"
#include "python/network_views.h"

namespace py = pybind11;

namespace nexorin::python {

namespace {

// Counts the rows, allocates the array at its final size and lets FillEdgeRows write straight into
// it. The two passes must agree: FillEdgeRows writes two values for each row that EdgeRowCount
// counted, so a change to which edges one of them includes has to be made in the other.
py::array_t<std::int32_t> Edges(const PythonNetwork& network) {
    const Graph& graph = *network.graph;
    std::int64_t rows = 0;
    {
        // Both passes read only the C++ graph, so other Python threads may run meanwhile. The
        // braces end the release before the array is made, because creating a Python object needs
        // the GIL.
        const py::gil_scoped_release release;
        rows = EdgeRowCount(graph);
    }
    py::array_t<std::int32_t> edges({static_cast<py::ssize_t>(rows), py::ssize_t{2}});
    std::int32_t* data = edges.mutable_data();
    {
        const py::gil_scoped_release release;
        // The span covers two values a row, so 3 edges give 6: u and v of the first edge, then of
        // the second, then of the third. With no edges it is empty.
        FillEdgeRows(graph, {data, static_cast<std::size_t>(2 * rows)});
    }
    return edges;
}

py::array_t<std::int32_t> Degrees(const PythonNetwork& network, const std::string& kind) {
    const DegreeKind degreeKind = DegreeKindArgument(kind);
    std::vector<std::int32_t> degrees;
    {
        const py::gil_scoped_release release;
        degrees = MeantDegrees(*network.graph, degreeKind);
    }
    return ArrayFromVector(std::move(degrees));
}

py::list Labels(const PythonNetwork& network) {
    // A list created with a length starts with null slots, which Python code must not see. The
    // loop therefore relies on nodes holding exactly vertexCount entries, one for each slot.
    py::list labels(network.graph->vertexCount);
    for (std::size_t i = 0; i < network.graph->nodes.size(); ++i) {
        const std::string& label = network.graph->nodes[i].label;
        // A file may hold any bytes; those that are not UTF-8 are kept as
        // surrogates, as Python's own file names keep them.
        PyObject* text = PyUnicode_DecodeUTF8(label.data(), static_cast<Py_ssize_t>(label.size()), "surrogateescape");
        // A null result means that Python has set an error, for instance for lack of memory. The
        // exception carries it on, and the list, released on the way out, lets go of the strings
        // already stored.
        if (text == nullptr) throw py::error_already_set();
        // PyList_SET_ITEM takes over the reference to text and does not release what the slot
        // held, so text needs no decref and each slot may be filled only once.
        PyList_SET_ITEM(labels.ptr(), static_cast<Py_ssize_t>(i), text);
    }
    return labels;
}

std::string Representation(const PythonNetwork& network) {
    const Graph& graph = *network.graph;
    const char* kind = graph.pairMeaning == PairMeaning::kArcs ? "directed" : "undirected";
    return "<nexorin.Network: " + std::to_string(graph.vertexCount) + " vertices, " + kind + ", \"" + network.title +
           "\">";
}

std::unique_ptr<PythonNetwork> Read(const std::filesystem::path& path, const std::optional<std::string>& format) {
    // The name is looked up with the GIL held and before the file is opened; chosen left empty
    // makes the load pick the format itself.
    std::optional<NetworkFormat> chosen;
    if (format) {
        const std::string problem = UnknownFormatProblem(*format);
        if (!problem.empty()) RefuseSetting(RefusedSetting("--format", problem));
        chosen = FormatNamed(*format);
    }
    auto network = std::make_unique<PythonNetwork>();
    std::vector<std::string> lines;
    // Loading and Settle run on the worker thread, so neither may touch a Python object. The
    // captured references stay valid because RunInterruptible joins the worker before it returns
    // or throws. On an exception network is freed, and the caller gets no half-read one.
    RunInterruptible([&] {
        LoadNetworkFile(path.string(), chosen, *network, lines);
        Settle(*network->graph);
    });
    // Logging reaches Python, so the lines are gathered during the work and passed on after it; a
    // read that fails logs none of them.
    LogLines(lines);
    return network;
}

void Write(const PythonNetwork& network, const std::filesystem::path& path) {
    RunInterruptible([&] { SaveNetworkFile(*network.graph, path.string()); });
}

}  // namespace

// No constructor is bound, so Python code gets a Network only from functions that return one. The
// class handle is returned so that BindStats can add further methods to it.
NetworkClass BindNetwork(py::module_& module) {
    NetworkClass network(module, "Network",
                         "A network made by random_graph, scale_free, biological or read.\n\n"
                         "It never changes once made. Vertices are numbered from 0 here (from 1 in files,\n"
                         "in the degree table and in the algorithms' lines).");
    network
        .def_property_readonly(
            "vertex_count", [](const PythonNetwork& n) { return n.graph->vertexCount; }, "The number of vertices.")
        .def_property_readonly(
            "directed", [](const PythonNetwork& n) { return n.graph->pairMeaning == PairMeaning::kArcs; },
            "True for a network of arcs (a file whose last section is *Arcs, *Arcslist or a\n"
            "one-mode *Matrix); False for undirected edges, which every generator makes.")
        .def_property_readonly(
            "title", [](const PythonNetwork& n) { return n.title; },
            "The degree chart's title: \"Scale-Free Graph (1000 nodes, m = 3)\" for a generated\n"
            "network, the file's name for one read from a file.")
        .def("edges", &Edges,
             "The edges as an int32 NumPy array of shape (k, 2), one row per edge.\n\n"
             "An undirected network gives every edge once, as (u, v) with u <= v, in ascending\n"
             "order (a self-loop is (v, v)); a network of arcs gives every arc (from, to) once,\n"
             "in ascending order. The array owns its memory; nothing else is copied.")
        .def("degrees", &Degrees, py::arg("kind") = "all",
             "The degree of every vertex, as an int32 NumPy array of vertex_count values:\n"
             "the \"Val\" column of the degree table and of nexorin-cli stats --table.\n\n"
             "kind is \"all\", \"out\" or \"in\" (as stats --degree) and matters only for arcs.\n"
             "Self-loops and repeated pairs do not count.")
        .def("labels", &Labels, "The vertices' labels, as a list of str (\"v1\", \"v2\", ... for a generated network).")
        .def("write", &Write, py::arg("path"),
             "Writes the network to path, exactly as nexorin-cli read -o writes it: in the format\n"
             "its extension names (.graphml, .gml, .mtx, .edges, .tsv, .csv; Pajek for .net and\n"
             "any other), compressed when it ends in .gz, .bz2, .xz or .zst.\n\n"
             "The file is written beside its target and renamed over it once complete, so a\n"
             "failed or interrupted (Ctrl-C) write leaves an existing file as it was.\n"
             "Raises OSError with nexorin-cli's message (\"Cannot create file out.net: Permission\n"
             "denied\").")
        .def("__repr__", &Representation);

    // None for format arrives as an empty optional, and the unique_ptr that Read returns passes
    // ownership of the network to the Python object.
    module.def("read", &Read, py::arg("path"), py::arg("format") = py::none(),
               "Reads the network in a file, as nexorin-cli read and stats read it: Pajek, an edge\n"
               "list, Matrix Market, GraphML or GML, compressed with gzip, bzip2, xz or zstd or not.\n"
               "format names the format as --format does (\"pajek\", \"edgelist\", \"mtx\",\n"
               "\"graphml\", \"gml\", ...); by default the file's extension decides, else its first\n"
               "bytes.\n\n"
               "Returns a Network whose title is the file's name. The lines nexorin-cli read\n"
               "prints (and its notes on repeated pairs, self-loops and mixed sections) go to\n"
               "the logger \"nexorin\" at level INFO.\n"
               "Raises OSError (\"Cannot open file web.net\"), InputError, a ValueError, with\n"
               "nexorin-cli's \"FILE:LINE: reason\" for a text that is no network, MemoryError\n"
               "(\"Out of memory\"), and KeyboardInterrupt on Ctrl-C.");
    return network;
}

}  // namespace nexorin::python
