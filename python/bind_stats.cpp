// The degree table, the two charts' points and the power-law fit: the
// numbers nexorin-cli stats and generate write with --table,
// --degree-chart, --age-chart and --fit.

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include "python/array_from_vector.h"
#include "python/bindings.h"
#include "python/interruptible.h"
#include "stats/chart_points.h"
#include "stats/degree_table.h"
#include "stats/power_law_fit.h"
#include "stats/smoothing.h"

namespace py = pybind11;

namespace nexorin::python {

namespace {

// The table's rows as columns.
struct DegreeTable {
    // Entry i of the three columns belongs to the same row, and all three have the same length;
    // __len__ counts on that by asking vertex alone.
    py::array_t<std::int32_t> vertex;
    py::array_t<std::int32_t> degree;
    py::list label;
};

// Takes 64 bits so that a value such as 5000000000 reaches the range check whole; the cast to 32
// bits comes only after it.
std::int32_t SmoothingArgument(std::int64_t smoothing) {
    const std::string problem = RangeProblem(kSmoothingLimits, std::to_string(smoothing), smoothing);
    if (!problem.empty()) RefuseSetting(RefusedSetting(kSmoothingLimits.option, problem));
    return static_cast<std::int32_t>(smoothing);
}

// The degree column, read back as the charts read it from the table.
std::vector<std::int32_t> DegreeColumn(const PythonNetwork& network, DegreeKind kind) {
    std::vector<std::int32_t> degrees = MeantDegrees(*network.graph, kind);
    // Degree 7 goes through the text "7" and back, so whatever DegreeCellValue makes of a table
    // cell holds for the charts and the fit too. No Python object is touched, as Chart calls this
    // without the GIL and Fit on a worker thread.
    for (std::int32_t& d : degrees) d = DegreeCellValue(std::to_string(d));
    return degrees;
}

// Lays the points out row by row: (1, 4.5) and (2, 3) become 1, 4.5, 2, 3 with shape (2, 2). No
// points give shape (0, 2). Needs the GIL, since it makes a Python object.
py::array_t<double> PointArray(const std::vector<ChartPoint>& points) {
    std::vector<double> values;
    values.reserve(2 * points.size());
    for (const ChartPoint& p : points) {
        values.push_back(p.x);
        values.push_back(p.y);
    }
    return ArrayFromVector(std::move(values), {static_cast<py::ssize_t>(points.size()), 2});
}

DegreeTable Table(const PythonNetwork& network, const std::string& kind) {
    const DegreeKind degreeKind = DegreeKindArgument(kind);
    std::vector<DegreeTableRow> rows;
    {
        const py::gil_scoped_release release;
        rows = DegreeTableRows(*network.graph, degreeKind);
    }
    std::vector<std::int32_t> vertices(rows.size());
    std::vector<std::int32_t> degrees(rows.size());
    py::list labels(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        vertices[i] = rows[i].vertex;
        degrees[i] = rows[i].degree;
        const std::string& label = rows[i].label;
        // surrogateescape maps a byte that is not valid UTF-8 to a lone surrogate, 0xFF to U+DCFF,
        // so no label is refused for its bytes, and encoding with the same handler gives them
        // back.
        PyObject* text = PyUnicode_DecodeUTF8(label.data(), static_cast<Py_ssize_t>(label.size()), "surrogateescape");
        if (text == nullptr) throw py::error_already_set();
        PyList_SET_ITEM(labels.ptr(), static_cast<Py_ssize_t>(i), text);
    }
    return DegreeTable{ArrayFromVector(std::move(vertices)), ArrayFromVector(std::move(degrees)), labels};
}

// The two charts differ only in points, which is called with the degree column and the smoothing
// width. The arguments are converted before the GIL is released, and PointArray runs once it is
// held again.
template <class Points>
py::array_t<double> Chart(const PythonNetwork& network, std::int64_t smoothing, const std::string& kind,
                          const Points& points) {
    const std::int32_t width = SmoothingArgument(smoothing);
    const DegreeKind degreeKind = DegreeKindArgument(kind);
    std::vector<ChartPoint> chart;
    {
        const py::gil_scoped_release release;
        chart = points(DegreeColumn(network, degreeKind), width);
    }
    return PointArray(chart);
}

PowerLawFit Fit(const PythonNetwork& network, const std::string& kind) {
    const DegreeKind degreeKind = DegreeKindArgument(kind);
    // The fit runs on a thread of its own. Interruptible hands back its result, or rethrows on the
    // calling thread what FitPowerLaw threw, so the reason can reach Python.
    return Interruptible([&] { return FitPowerLaw(DegreeColumn(network, degreeKind)); });
}

// Cuts the printed row apart instead of formatting the numbers anew, so repr and str show the same
// digits. The names given below depend on the order of the row's first five columns.
std::string FitRepresentation(const PowerLawFit& fit) {
    const std::string row = PowerLawFitRow(fit);
    // The row's figures, tab-separated, in the header's order.
    std::vector<std::string> figures;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = row.find('\t', start);
        // For a row that starts with 2.5 and 0.1, start 0 finds the tab at 3 and takes 2.5, then
        // start 4 finds the tab at 7 and takes 0.1. When no tab is left, the rest of the row is
        // the last figure and the loop ends.
        figures.push_back(row.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) break;
        start = tab + 1;
    }
    // at throws std::out_of_range if the row holds fewer than five figures.
    return "PowerLawFit(alpha=" + figures.at(0) + ", alpha_error=" + figures.at(1) + ", xmin=" + figures.at(2) +
           ", n_tail=" + figures.at(3) + ", ks=" + figures.at(4) + ")";
}

constexpr const char* kKindDoc = "kind is \"all\", \"out\" or \"in\" (as stats --degree) and matters only for arcs.";

}  // namespace

// DegreeTable and PowerLawFit are registered before the methods that return them, so that pybind11
// can write their Python names in the docstring signatures.
void BindStats(py::module_& module, NetworkClass& network) {
    py::class_<DegreeTable>(module, "DegreeTable",
                            "The degree table: one row per vertex, as nexorin-cli --table writes it\n"
                            "(Vertex, Val, Label).")
        .def_readonly("vertex", &DegreeTable::vertex, "The vertex numbers, from 1, as an int32 NumPy array.")
        .def_readonly("degree", &DegreeTable::degree, "The degrees (the \"Val\" column), as an int32 NumPy array.")
        .def_readonly("label", &DegreeTable::label, "The labels, as a list of str.")
        .def("__len__", [](const DegreeTable& table) { return table.vertex.size(); });

    py::class_<PowerLawFit>(module, "PowerLawFit",
                            "A discrete power-law fit of the degrees: p(k) = k^-alpha / zeta(alpha, xmin)\n"
                            "for k >= xmin, by maximum likelihood, xmin chosen by the smallest\n"
                            "Kolmogorov-Smirnov distance. str(fit) is what nexorin-cli --fit prints.")
        .def_readonly("alpha", &PowerLawFit::alpha, "The exponent.")
        .def_readonly("alpha_error", &PowerLawFit::alphaError, "Its standard error, (alpha - 1) / sqrt(n_tail).")
        .def_readonly("xmin", &PowerLawFit::xMin, "The smallest degree of the tail fitted.")
        .def_readonly("n_tail", &PowerLawFit::tailCount, "The number of vertices of degree xmin or more.")
        .def_readonly("ks", &PowerLawFit::ksDistance, "The Kolmogorov-Smirnov distance of the fit.")
        .def("__str__", [](const PowerLawFit& fit) { return PowerLawFitHeader() + '\n' + PowerLawFitRow(fit); })
        .def("__repr__", &FitRepresentation);

    // The joined text is a temporary that lives until def returns; pybind11 keeps a copy of its
    // own, so the pointer is not needed later.
    network.def(
        "degree_table", &Table, py::arg("kind") = "all",
        (std::string("The degree table, as nexorin-cli stats --table (and generate --table) writes it.\n\n") + kKindDoc)
            .c_str());
    network.def(
        "degree_chart",
        [](const PythonNetwork& n, std::int64_t smoothing, const std::string& kind) {
            return Chart(n, smoothing, kind, DegreeChartPoints);
        },
        py::arg("smoothing") = 3, py::arg("kind") = "all",
        (std::string("The degree/frequency chart's points as a float64 NumPy array of shape (p, 2):\n"
                     "degree and smoothed count of vertices, the numbers nexorin-cli --degree-chart\n"
                     "writes. smoothing is the moving average's half-width (0 to 100, as --smooth).\n\n") +
         kKindDoc)
            .c_str());
    network.def(
        "age_chart",
        [](const PythonNetwork& n, std::int64_t smoothing, const std::string& kind) {
            // AgeChartPoints gets only degrees and a width, so a vertex's number comes from its
            // place in the column, and DegreeColumn must keep the vertex order.
            return Chart(n, smoothing, kind, AgeChartPoints);
        },
        py::arg("smoothing") = 3, py::arg("kind") = "all",
        (std::string("The age/degree chart's points as a float64 NumPy array of shape (n, 2): vertex\n"
                     "number (from 1, the oldest first) and smoothed degree, the numbers nexorin-cli\n"
                     "--age-chart writes. smoothing as for degree_chart.\n\n") +
         kKindDoc)
            .c_str());
    network.def("fit_power_law", &Fit, py::arg("kind") = "all",
                (std::string("The power-law fit of the degrees, the figures nexorin-cli --fit prints.\n\n"
                             "Raises ValueError with nexorin-cli's reason when no fit is possible (fewer\n"
                             "than 2 distinct positive degrees, or fewer than 10 vertices in the tail).\n") +
                 kKindDoc)
                    .c_str());
}

}  // namespace nexorin::python
