#pragma once
// Every failure a command can report is an Error carrying the exact text the
// user sees; the window shows it in the error box, the command line prints it.

#include <stdexcept>
#include <string>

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

// "Cannot create file <path>" / "Cannot open file <path>".
std::string CannotCreateFileMessage(const std::string& path);
std::string CannotOpenFileMessage(const std::string& path);

// "Cannot create file <path>: <reason>", the reason being the system's text
// for the errno value that made the save fail ("Permission denied").
std::string CannotCreateFileMessage(const std::string& path, int error);

}  // namespace nexorin
