#pragma once
// The module's topics, each bound by a file of its own (bind_<topic>.cpp).

#include <pybind11/pybind11.h>

#include "python/python_network.h"

namespace nexorin::python {

using NetworkClass = pybind11::class_<PythonNetwork>;

// nexorin.InputError and the translation of the core's exceptions.
void BindErrors(pybind11::module_& module);
// The Network class with its store's views, nexorin.read and Network.write.
NetworkClass BindNetwork(pybind11::module_& module);
// random_graph, scale_free, biological.
void BindGenerators(pybind11::module_& module);
// The degree table, both charts and the power-law fit.
void BindStats(pybind11::module_& module, NetworkClass& network);
// The four classic algorithms.
void BindAlgorithms(pybind11::module_& module, NetworkClass& network);

}  // namespace nexorin::python
