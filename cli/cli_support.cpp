#include "cli/cli_support.h"

#include "network/atomic_file.h"
#include "network/errors.h"
#include "network/pajek_writer.h"

namespace nexorin::cli {

AppendLine PrintLinesTo(std::FILE* stream) {
    return [stream](const std::string& text) {
        for (const std::string& line : ConsoleLinesOf(text)) {
            std::fwrite(line.data(), 1, line.size(), stream);
            std::fputc('\n', stream);
        }
        std::fflush(stream);
    };
}

void WriteOutput(const std::string& path, std::string_view bytes) {
    if (!path.empty()) {
        WriteFileAtomically(path, bytes);
        return;
    }
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() || std::fflush(stdout) != 0) {
        throw Error("Cannot write to standard output");
    }
}

void WriteNetworkOutput(const std::string& path, const Graph& graph) {
    if (!path.empty()) {
        SaveNetworkToFile(graph, path);
        return;
    }
    WritePajek(graph, [](std::string_view chunk) {
        if (std::fwrite(chunk.data(), 1, chunk.size(), stdout) != chunk.size()) {
            throw Error("Cannot write to standard output");
        }
    });
    if (std::fflush(stdout) != 0) throw Error("Cannot write to standard output");
}

}  // namespace nexorin::cli
