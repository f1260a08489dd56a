#pragma once
// nexorin.read and Network.write: the one place where the module meets
// network files, through the core's front end for every format
// (network/network_file.h), as nexorin-cli read and read -o use it. (Named
// apart from the front end's functions, so that calling those from here
// needs no qualification.)

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "network/network_format.h"

#include "python/python_network.h"

namespace nexorin::python {

// A file that cannot be opened or written, raised in Python as OSError.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Fills network from the file at path as nexorin-cli read does (in the
// format given, else the one its name or first bytes show) and appends the
// lines and notes it would print to lines. Throws FileError, and InputError
// naming the file and line.
void LoadNetworkFile(const std::string& path, std::optional<NetworkFormat> format, PythonNetwork& network,
                     std::vector<std::string>& lines);

// Writes the network to path as nexorin-cli read -o does, in the format and
// compression its extension names, through a temporary file, so a failed or
// cancelled write leaves the old file as it was. Throws FileError.
void SaveNetworkFile(const Graph& graph, const std::string& path);

}  // namespace nexorin::python
