/*
 * Loads and saves a network through the core's file functions, turning a core Error that is
 * neither InputError nor OutOfMemoryError into FileError.
 */
#include "python/network_files.h"

#include <filesystem>

#include "network/errors.h"
#include "network/network_file.h"

namespace nexorin::python {

namespace {

// Errors of the file itself, as opposed to its contents.
template <class Work>
void AsFileErrors(Work&& work) {
    try {
        work();
    } catch (const InputError&) {
        // Handlers are tried in order, so these two rethrows keep their types even where Error
        // would match as well.
        throw;
    } catch (const OutOfMemoryError&) {
        throw;
    } catch (const Error& error) {
        throw FileError(error.what());
    }
}

}  // namespace

void LoadNetworkFile(const std::string& path, std::optional<NetworkFormat> format, PythonNetwork& network,
                     std::vector<std::string>& lines) {
    Graph& graph = *network.graph;
    AsFileErrors([&] {
        const NetworkFileRead read = ReadNetworkFile(path, graph, format, CollectLinesInto(lines));
        for (std::string& note : ReadNotes(read, graph)) lines.push_back(std::move(note));
    });
    // Reached only when the load succeeded; the path data/web.net gives the title web.net.
    network.title = std::filesystem::path(path).filename().string();
}

void SaveNetworkFile(const Graph& graph, const std::string& path) {
    AsFileErrors([&] { WriteNetworkFile(graph, path); });
}

}  // namespace nexorin::python
