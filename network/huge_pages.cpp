#include "network/huge_pages.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace nexorin {

void AdviseHugePages(void* data, std::size_t bytes) {
#if defined(MADV_HUGEPAGE)
    // Below a few huge pages the faults saved do not pay for the call.
    constexpr std::size_t kHugePage = std::size_t{1} << 21;
    if (bytes < 2 * kHugePage) return;
    char* const begin = static_cast<char*>(data);
    const std::size_t skip = (kHugePage - reinterpret_cast<std::uintptr_t>(begin) % kHugePage) % kHugePage;
    const std::size_t length = (bytes - skip) / kHugePage * kHugePage;
    if (length > 0) ::madvise(begin + skip, length, MADV_HUGEPAGE);
#else
    (void)data;
    (void)bytes;
#endif
}

}  // namespace nexorin
