#include "python/network_files.h"

#include <filesystem>

#include "network/atomic_file.h"
#include "network/cancellation.h"
#include "network/create_from_input.h"
#include "network/errors.h"
#include "network/pajek_writer.h"
#include "stats/meant_degrees.h"

namespace nexorin::python {

namespace {

// Errors of the file itself, as opposed to its contents.
template <class Work>
void AsFileErrors(Work&& work) {
    try {
        work();
    } catch (const InputError&) {
        throw;
    } catch (const OutOfMemoryError&) {
        throw;
    } catch (const Error& error) {
        throw FileError(error.what());
    }
}

}  // namespace

void LoadNetworkFile(const std::string& path, PythonNetwork& network, std::vector<std::string>& lines) {
    std::string text;
    AsFileErrors([&] { text = ReadWholeFile(path); });
    Graph& graph = *network.graph;
    PajekSections sections;
    try {
        sections = CreateNetworkFromInput(text, graph, CollectLinesInto(lines));
    } catch (InputError& error) {
        error.SetFile(path);
        throw;
    }
    for (std::string note : {MixedSectionsNote(sections), RepeatedPairsNote(graph)}) {
        if (!note.empty()) lines.push_back(std::move(note));
    }
    network.title = std::filesystem::path(path).filename().string();
}

void SaveNetworkFile(const Graph& graph, const std::string& path) {
    // SaveNetworkToFile's bytes, written piece by piece so that Ctrl-C stops
    // a large write between two pieces.
    AsFileErrors([&] {
        AtomicFileWriter file(path);
        WritePajek(graph, [&file](std::string_view chunk) {
            ThrowIfCancelled();
            file.Write(chunk);
        });
        file.Commit();
    });
}

}  // namespace nexorin::python
