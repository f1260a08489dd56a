#include "network/errors.h"

#include <system_error>

namespace nexorin {

std::string CannotCreateFileMessage(const std::string& path) { return "Cannot create file " + path; }

std::string CannotCreateFileMessage(const std::string& path, int error) {
    return CannotCreateFileMessage(path) + ": " + std::generic_category().message(error);
}

std::string InputError::Located() const {
    std::string prefix;
    if (!file_.empty()) prefix = file_ + ':';
    if (line_ > 0) prefix += std::to_string(line_) + ':';
    return prefix.empty() ? reason_ : prefix + ' ' + reason_;
}

std::string CannotOpenFileMessage(const std::string& path) { return "Cannot open file " + path; }

}  // namespace nexorin
