#pragma once
// Whether an allocation of a given size can be had without the system
// swapping or killing the process: asked before building something large
// whose size the input chose.

#include <cstdint>

namespace nexorin {

// False when bytes exceed the memory the system reports as available to new
// allocations (MemAvailable on Linux). True where the system cannot say.
bool MemoryAvailableFor(std::uint64_t bytes);

}  // namespace nexorin
