// The extension nexorin._nexorin: Nexorin's generators, statistics and
// algorithms for Python, over the same core as the window and nexorin-cli.
// The package nexorin (nexorin/__init__.py) adds ensembles and conversions.

#include "nexorin_version.h"
#include "python/bindings.h"

PYBIND11_MODULE(_nexorin, module) {
    module.doc() = "The compiled part of the package nexorin; use the package, not this module.";
    nexorin::python::BindErrors(module);
    nexorin::python::NetworkClass network = nexorin::python::BindNetwork(module);
    nexorin::python::BindGenerators(module);
    nexorin::python::BindStats(module, network);
    nexorin::python::BindAlgorithms(module, network);
    module.attr("__version__") = NEXORIN_VERSION;
}
