#pragma once
// What every command of nexorin-cli shares: where console lines go and how
// results are written.

#include <cstdio>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "network/console_text.h"
#include "network/graph.h"

namespace nexorin::cli {

// An AppendLine that prints each console line of the appended text to the
// stream, one per line ("\n"-terminated).
AppendLine PrintLinesTo(std::FILE* stream);

// Writes bytes unchanged to standard output when path is empty, otherwise to
// the file as every save writes it (network/atomic_file.h). Throws Error
// "Cannot create file <path>: <reason>".
void WriteOutput(const std::string& path, std::string_view bytes);

// The network as the Pajek writer writes it, streamed to standard output or,
// through a temporary file, to path; the same errors as WriteOutput.
void WriteNetworkOutput(const std::string& path, const Graph& graph);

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
