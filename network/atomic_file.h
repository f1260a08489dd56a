#pragma once
// Saving without ever leaving a half-written file: the bytes go to a new
// temporary file beside the target, which replaces the target only once it
// is complete.

#include <cstdio>
#include <string>
#include <string_view>

namespace nexorin {

// Streams bytes into a temporary file beside path; Commit() moves it over
// path. Destroyed without a successful Commit(), it removes the temporary
// file and leaves the previous file, if any, as it was. Every failure throws
// Error "Cannot create file <path>".
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(std::string path);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    void Write(std::string_view bytes);
    void Commit();

private:
    [[noreturn]] void Fail();

    std::string path_;
    std::string temporary_;
    std::FILE* file_ = nullptr;
};

// Writes bytes to path, replacing any file there, through AtomicFileWriter.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

// Reads every byte of the file. Throws Error "Cannot open file <path>".
std::string ReadWholeFile(const std::string& path);

}  // namespace nexorin
