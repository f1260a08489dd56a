#pragma once
// A NumPy array that takes over a vector's buffer instead of copying it:
// the vector moves into a capsule that the array holds as its base and that
// frees it with the array.

#include <pybind11/numpy.h>

#include <utility>
#include <vector>

namespace nexorin::python {

template <class T, class Allocator>
pybind11::array_t<T> ArrayFromVector(std::vector<T, Allocator>&& values, std::vector<pybind11::ssize_t> shape) {
    auto* owned = new std::vector<T, Allocator>(std::move(values));
    const pybind11::capsule owner(owned, [](void* p) { delete static_cast<std::vector<T, Allocator>*>(p); });
    return pybind11::array_t<T>(std::move(shape), owned->data(), owner);
}

template <class T, class Allocator>
pybind11::array_t<T> ArrayFromVector(std::vector<T, Allocator>&& values) {
    const auto size = static_cast<pybind11::ssize_t>(values.size());
    return ArrayFromVector(std::move(values), {size});
}

}  // namespace nexorin::python
