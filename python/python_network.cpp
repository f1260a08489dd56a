/*
 * Carries settings, refusals and console text between Python and the network code. A refused
 * setting leaves as a ValueError through one function; text can be gathered into a vector without
 * touching Python, while logging it needs the GIL.
 */
#include "python/python_network.h"

#include <pybind11/pybind11.h>

#include "network/console_text.h"
#include "network/setting_limits.h"

namespace py = pybind11;

namespace nexorin::python {

void Settle(const Graph& graph) { static_cast<void>(graph.EntryCount()); }

DegreeKind DegreeKindArgument(std::string_view name) {
    const std::optional<DegreeKind> kind = DegreeKindNamed(name);
    // RefuseSetting never returns, so kind holds a value below.
    if (!kind) RefuseSetting(RefusedSetting(kDegreeKindOption, NotAmongProblem(name, kDegreeKindNames)));
    return *kind;
}

void RefuseSetting(const std::string& message) { throw py::value_error(message); }

void LogLines(const std::vector<std::string>& lines) {
    if (lines.empty()) return;
    const py::object logging = py::module_::import("logging");
    const py::object logger = logging.attr("getLogger")("nexorin");
    if (!logger.attr("isEnabledFor")(logging.attr("INFO")).cast<bool>()) return;
    for (const std::string& line : lines) {
        // Malformed UTF-8 becomes U+FFFD instead of raising, and the steal takes over the new
        // reference.
        const py::str text = py::reinterpret_steal<py::str>(
            PyUnicode_DecodeUTF8(line.data(), static_cast<Py_ssize_t>(line.size()), "replace"));
        logger.attr("info")(text);
    }
}

AppendLine CollectLinesInto(std::vector<std::string>& lines) {
    // The vector is captured by reference, so it must outlive the returned callable.
    return [&lines](const std::string& text) {
        for (std::string& line : ConsoleLinesOf(text)) lines.push_back(std::move(line));
    };
}

}  // namespace nexorin::python
