#pragma once
// What every command of nexorin-cli shares: where console lines go and how
// results are written.

#include <cstdio>
#include <string>
#include <string_view>

#include "network/console_text.h"

namespace nexorin::cli {

// An AppendLine that prints each console line of the appended text to the
// stream, one per line ("\n"-terminated).
AppendLine PrintLinesTo(std::FILE* stream);

// Writes bytes unchanged to standard output when path is empty, otherwise to
// the file through a temporary file. Throws Error "Cannot create file <path>".
void WriteOutput(const std::string& path, std::string_view bytes);

}  // namespace nexorin::cli
