#pragma once
// Saving without ever leaving a half-written file: the bytes go to a new
// temporary file beside the target, which replaces the target only once it
// is complete.

#include <string>
#include <string_view>

namespace nexorin {

// Writes bytes to path, replacing any file there. Throws Error
// "Cannot create file <path>" when the file cannot be created or written;
// the previous file, if any, is then left as it was.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

// Reads every byte of the file. Throws Error "Cannot open file <path>".
std::string ReadWholeFile(const std::string& path);

}  // namespace nexorin
