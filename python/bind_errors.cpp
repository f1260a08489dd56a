// How the core's failures reach Python: each as the built-in exception that
// fits, carrying the message nexorin-cli prints.
//   InputError (a file or text that is no network)  nexorin.InputError, a ValueError
//   OutOfMemoryError, std::bad_alloc                MemoryError("Out of memory")
//   FileError (cannot open or write a file)         OSError
//   PowerLawFitError, any other Error               ValueError
//   CommandCancelled                                KeyboardInterrupt

#include <new>
#include <utility>

#include "network/cancellation.h"
#include "network/errors.h"
#include "python/bindings.h"
#include "python/network_files.h"
#include "stats/power_law_fit.h"

namespace py = pybind11;

namespace nexorin::python {

namespace {

// The class object of nexorin.InputError, made once with the module.
PyObject* inputErrorClass = nullptr;

void RaiseInputError(const InputError& error) {
    const py::object type = py::reinterpret_borrow<py::object>(inputErrorClass);
    py::object instance = type(error.Located());
    instance.attr("filename") = error.File().empty() ? py::object(py::none()) : py::object(py::str(error.File()));
    instance.attr("line") = error.Line() > 0 ? py::object(py::int_(error.Line())) : py::object(py::none());
    instance.attr("reason") = error.Reason();
    PyErr_SetObject(inputErrorClass, instance.ptr());
}

void Translate(std::exception_ptr failure) {
    try {
        std::rethrow_exception(std::move(failure));
    } catch (const InputError& error) {
        RaiseInputError(error);
    } catch (const OutOfMemoryError& error) {
        PyErr_SetString(PyExc_MemoryError, error.what());
    } catch (const std::bad_alloc&) {
        PyErr_SetString(PyExc_MemoryError, OutOfMemoryError().what());
    } catch (const FileError& error) {
        PyErr_SetString(PyExc_OSError, error.what());
    } catch (const PowerLawFitError& error) {
        PyErr_SetString(PyExc_ValueError, error.what());
    } catch (const Error& error) {
        PyErr_SetString(PyExc_ValueError, error.what());
    } catch (const CommandCancelled&) {
        PyErr_SetNone(PyExc_KeyboardInterrupt);
    }
}

}  // namespace

void BindErrors(py::module_& module) {
    inputErrorClass = PyErr_NewExceptionWithDoc(
        "nexorin.InputError",
        "A file or text that cannot be read as a network.\n\n"
        "str(error) is the message nexorin-cli prints, \"FILE:LINE: reason\"; the attributes\n"
        "filename, line (1-based, None when not known) and reason hold its parts.",
        PyExc_ValueError, nullptr);
    if (inputErrorClass == nullptr) throw py::error_already_set();
    module.add_object("InputError", py::handle(inputErrorClass));
    py::register_exception_translator(Translate);
}

}  // namespace nexorin::python
