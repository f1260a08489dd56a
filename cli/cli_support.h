#pragma once
// What every command of nexorin-cli shares: where console lines go and how
// results are written.

#include <cstdio>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "network/console_text.h"
#include "network/graph.h"
#include "network/network_file.h"
#include "network/network_format.h"

namespace CLI {
class App;
}

namespace nexorin::cli {

// An AppendLine that prints each console line of the appended text to the
// stream, one per line ("\n"-terminated).
AppendLine PrintLinesTo(std::FILE* stream);

// Writes bytes unchanged to standard output when path is empty, otherwise to
// the file as every save writes it (network/atomic_file.h). Throws Error
// "Cannot create file <path>: <reason>".
void WriteOutput(const std::string& path, std::string_view bytes);

// The network as the Pajek writer writes it, streamed to standard output; or
// to path, through a temporary file, in the format and compression its
// extension names (network/network_file.h: WriteNetworkFile). The same errors
// as WriteOutput.
void WriteNetworkOutput(const std::string& path, const Graph& graph);

// --format NAME: the format of the file read, whatever its name says.
void AddFormatOption(CLI::App& command, std::string& name);
// The format named, or nothing for an empty name.
std::optional<NetworkFormat> ChosenFormat(const std::string& name);

// The lines a read of a network file prints on standard error: each of the
// reader's notes, then the note on repeated pairs and self-loops.
void PrintReadNotes(const NetworkFileRead& read, const std::string& repeatedPairsNote);

// Runs read; an InputError that leaves it names path as its file, so that
// the program prints "FILE:LINE: reason".
void ReadingFile(const std::string& path, const std::function<void()>& read);

// Prints each non-empty note on its own line to standard error.
void PrintNotes(std::initializer_list<std::string> notes);

// Ctrl-C, SIGTERM or SIGHUP during a save removes the save's temporary file
// before the program dies of the signal; a write beyond the file size limit
// fails with its message instead of killing the program. Call once, first.
void InstallSignalHandling();

}  // namespace nexorin::cli
