#include "network/errors.h"

#include <system_error>

namespace nexorin {

std::string CannotCreateFileMessage(const std::string& path) { return "Cannot create file " + path; }

std::string CannotCreateFileMessage(const std::string& path, int error) {
    return CannotCreateFileMessage(path) + ": " + std::generic_category().message(error);
}

std::string CannotOpenFileMessage(const std::string& path) { return "Cannot open file " + path; }

}  // namespace nexorin
