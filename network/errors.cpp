#include "network/errors.h"

namespace nexorin {

std::string CannotCreateFileMessage(const std::string& path) { return "Cannot create file " + path; }

std::string CannotOpenFileMessage(const std::string& path) { return "Cannot open file " + path; }

}  // namespace nexorin
