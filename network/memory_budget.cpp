#include "network/memory_budget.h"

#include <cstdio>
#include <cstring>

#if defined(__linux__)
#include <sys/sysinfo.h>
#endif

namespace nexorin {
namespace {

// MemAvailable from /proc/meminfo in bytes, or 0 when it cannot be read.
std::uint64_t AvailableBytes() {
#if defined(__linux__)
    if (std::FILE* file = std::fopen("/proc/meminfo", "r")) {
        char line[256];
        unsigned long long kilobytes = 0;
        bool found = false;
        while (!found && std::fgets(line, sizeof line, file) != nullptr) {
            found = std::sscanf(line, "MemAvailable: %llu kB", &kilobytes) == 1;
        }
        std::fclose(file);
        if (found) return static_cast<std::uint64_t>(kilobytes) * 1024;
    }
    struct sysinfo info {};
    if (sysinfo(&info) == 0) {
        return (static_cast<std::uint64_t>(info.freeram) + info.bufferram) * info.mem_unit;
    }
#endif
    return 0;
}

}  // namespace

bool MemoryAvailableFor(std::uint64_t bytes) {
    const std::uint64_t available = AvailableBytes();
    return available == 0 || bytes <= available;
}

}  // namespace nexorin
