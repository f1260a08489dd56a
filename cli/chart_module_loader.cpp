/*
 * Builds up to two candidate paths for the chart module from the running program's own location
 * and tries them in order until one both loads and has the requested symbol. Each miss adds a line
 * to a list of problems, which reaches the caller only when no candidate works.
 */
#include "cli/chart_module_loader.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <string>
#include <vector>

#include "cli/chart_module.h"
#include "network/errors.h"

namespace nexorin::cli {

namespace {

// The directory holding the running program, with a trailing slash.
std::string ProgramDirectory() {
    std::vector<char> buffer(PATH_MAX + 1);
    const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    // readlink adds no terminating zero, so its returned length marks the end of the path;
    // "/opt/bin/tool" then yields "/opt/bin/".
    if (length <= 0) return {};
    const std::string path(buffer.data(), static_cast<std::size_t>(length));
    return path.substr(0, path.rfind('/') + 1);
}

}  // namespace

void* ChartModuleEntry(const char* name) {
    const std::string directory = ProgramDirectory();
    std::string problems;
    for (const std::string& candidate :
         {directory + kChartModuleFile, directory + "../" NEXORIN_MODULE_DIR "/" + kChartModuleFile}) {
        // A module loaded before is found again, not loaded twice.
        void* module = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (module == nullptr) {
            const char* reason = dlerror();
            problems += std::string("\n  ") + (reason != nullptr ? reason : candidate);
            continue;
        }
        // The module is never closed here, because the returned pointer is valid only while it
        // stays loaded.
        if (void* entry = dlsym(module, name)) return entry;
        problems += "\n  " + candidate + ": no entry point " + name;
    }
    throw Error(std::string("Cannot load the chart module ") + kChartModuleFile + ":" + problems);
}

}  // namespace nexorin::cli
