#pragma once
// Saving without ever damaging what the save replaces. A regular file (or a
// new one) is written to a temporary file beside it, flushed to disk and
// renamed over it only once complete, keeping the old file's permissions and,
// where the process may set them, its owner and group. A symbolic link is
// followed, so the file it points to is the one replaced and the link stays.
// A device or FIFO is written in place, as nothing could replace it.

#include <cstdint>
#include <string>
#include <string_view>

namespace nexorin {

// Streams bytes to path; Commit() makes them its content. Destroyed without
// a successful Commit(), it removes its temporary file and leaves the
// previous file, if any, as it was. Every failure throws Error
// "Cannot create file <path>: <reason>", path as given, reason the system's.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(std::string path);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    void Write(std::string_view bytes);
    void Commit();

private:
    void OpenInPlace(int flags);
    void OpenTemporaryBeside(bool replacing, unsigned mode, unsigned owner, unsigned group);
    void WriteOut(std::string_view bytes);
    void Discard() noexcept;
    [[noreturn]] void Fail(int error);

    std::string path_;       // as given, for messages
    std::string target_;     // path_ with its symbolic links followed
    std::string temporary_;  // empty while writing path_ in place
    int ticket_ = -1;        // the temporary file's entry among the live ones
    int fd_ = -1;
    std::string buffer_;
    std::uint64_t written_ = 0;      // bytes handed to the temporary file so far
    std::uint64_t writingBack_ = 0;  // bytes whose writeback has been started
};

// Writes bytes to path, replacing any file there, through AtomicFileWriter.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

// Reads every byte of the file. Throws Error "Cannot open file <path>".
std::string ReadWholeFile(const std::string& path);

}  // namespace nexorin
