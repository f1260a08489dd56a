#include "cli/cli_support.h"

#include <CLI/CLI.hpp>

#include <signal.h>
#include <unistd.h>

#include "network/atomic_file.h"
#include "network/errors.h"
#include "network/live_temporary_files.h"
#include "network/pajek_writer.h"

namespace nexorin::cli {

void InstallSignalHandling() {
    InstallInterruptCleanup();
    ::signal(SIGXFSZ, SIG_IGN);
}

AppendLine PrintLinesTo(std::FILE* stream) {
    // A terminal sees every line as it comes; a file or pipe gets the
    // stream's buffering, as a command may print millions of lines (main
    // flushes before it reports an error, so the order stays).
    const bool interactive = ::isatty(::fileno(stream)) != 0;
    return [stream, interactive](const std::string& text) {
        const std::string_view rest(text);
        std::size_t start = 0;
        for (;;) {
            const std::size_t pos = rest.find("\r\n", start);
            const std::size_t end = pos == std::string_view::npos ? rest.size() : pos;
            std::fwrite(rest.data() + start, 1, end - start, stream);
            std::fputc('\n', stream);
            if (pos == std::string_view::npos) break;
            start = pos + 2;
        }
        if (interactive) std::fflush(stream);
    };
}

void ReadingFile(const std::string& path, const std::function<void()>& read) {
    try {
        read();
    } catch (InputError& error) {
        error.SetFile(path);
        throw;
    }
}

void AddFormatOption(CLI::App& command, std::string& name) {
    command
        .add_option("--format", name,
                    "Read FILE as this format (" + FormatNames() +
                        "), whatever its name; by default its extension (after .gz, .bz2, .xz or .zst) decides, "
                        "else its first bytes")
        ->check([](const std::string& value) { return UnknownFormatProblem(value); });
}

std::optional<NetworkFormat> ChosenFormat(const std::string& name) {
    if (name.empty()) return std::nullopt;
    return FormatNamed(name);
}

void PrintReadNotes(const NetworkFileRead& read, const std::string& repeatedPairsNote) {
    for (const std::string& note : read.notes) std::fprintf(stderr, "%s\n", note.c_str());
    if (!repeatedPairsNote.empty()) std::fprintf(stderr, "%s\n", repeatedPairsNote.c_str());
}

void PrintNotes(std::initializer_list<std::string> notes) {
    for (const std::string& note : notes) {
        if (!note.empty()) std::fprintf(stderr, "%s\n", note.c_str());
    }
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
        if (WrittenFormatOfPath(path) == NetworkFormat::kPajek && CompressionOfPath(path) == Compression::kNone) {
            SaveNetworkToFile(graph, path);
        } else {
            WriteNetworkFile(graph, path);
        }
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
