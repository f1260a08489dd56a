#pragma once
// nexorin.read and Network.write: the one place where the module meets
// network files. Today both go through the Pajek reading and writing that
// nexorin-cli read uses; a front end that knows more formats replaces the
// bodies of these two functions and nothing else. (They are named apart from
// the core's file functions, so that calling those from here needs no
// qualification.)

#include <stdexcept>
#include <string>
#include <vector>

#include "python/python_network.h"

namespace nexorin::python {

// A file that cannot be opened or written, raised in Python as OSError.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Fills network from the file at path as nexorin-cli read does and appends
// the lines and notes it would print to lines. Throws FileError, and
// InputError located at the file's line.
void LoadNetworkFile(const std::string& path, PythonNetwork& network, std::vector<std::string>& lines);

// Writes the network to path as nexorin-cli read -o does, through a
// temporary file, so a failed or cancelled write leaves the old file as it
// was. Throws FileError.
void SaveNetworkFile(const Graph& graph, const std::string& path);

}  // namespace nexorin::python
