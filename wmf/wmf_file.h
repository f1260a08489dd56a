#pragma once
// Writing a finished metafile out: to any device, or to a file that is
// replaced atomically, so a failed save leaves no partial file behind.

#include <stdexcept>
#include <string>

#include <QString>

class QIODevice;

namespace nexorin::wmf {

// A metafile that could not be written; the message names the path and
// the reason: "Cannot create file <path>: <reason>".
class SaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes the bytes to an open device. Returns false when the device took
// fewer than all of them.
bool WriteMetafile(const std::string& bytes, QIODevice& device);

// Writes the bytes to path, replacing any file there only once all of them
// are written. Throws SaveError when the file cannot be created or written,
// or when bytes is empty (no picture was recorded).
void SaveMetafile(const std::string& bytes, const QString& path);

}  // namespace nexorin::wmf
