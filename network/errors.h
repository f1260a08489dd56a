#pragma once
// Every failure a command can report is an Error carrying the exact text the
// user sees; the window shows it in the error box, the command line prints it.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

namespace nexorin {

class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}
};

// The store could not get memory for its matrices (or was asked for a
// negative size). Kept distinct so callers can tell it from input errors.
class OutOfMemoryError : public Error {
public:
    OutOfMemoryError() : Error("Out of memory") {}
};

// Input that cannot be read as a network, whatever its format. what() is the
// exact message the window shows; the command line, which knows the file,
// prints Located() instead: "FILE:LINE: reason". The reason is the message
// unless the reader knows a more precise one (the window keeps its fixed
// messages, the command line may say more).
class InputError : public Error {
public:
    InputError(const std::string& message, std::int64_t line, const std::string& reason = {})
        : Error(message), line_(line), reason_(reason.empty() ? message : reason) {}

    // 1-based line of the text where the fault lies; 0 when not known.
    std::int64_t Line() const { return line_; }
    const std::string& Reason() const { return reason_; }
    const std::string& File() const { return file_; }
    // Set by a caller that knows which file the text came from.
    void SetFile(std::string file) { file_ = std::move(file); }

    // "FILE:LINE: reason", leaving out what is not known.
    std::string Located() const;

private:
    std::int64_t line_;
    std::string reason_;
    std::string file_;
};

// "Cannot create file <path>" / "Cannot open file <path>".
std::string CannotCreateFileMessage(const std::string& path);
std::string CannotOpenFileMessage(const std::string& path);

// "Cannot create file <path>: <reason>", the reason being the system's text
// for the errno value that made the save fail ("Permission denied").
std::string CannotCreateFileMessage(const std::string& path, int error);

}  // namespace nexorin
