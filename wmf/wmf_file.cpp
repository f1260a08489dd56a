/*
 * Writes the finished bytes to a device or, through QSaveFile, to a path, turning each failure on
 * the way to a path into a SaveError.
 */
#include "wmf/wmf_file.h"

#include <QIODevice>
#include <QSaveFile>

namespace nexorin::wmf {

namespace {
[[noreturn]] void Fail(const QString& path, const QString& reason) {
    throw SaveError(QStringLiteral("Cannot create file %1: %2").arg(path, reason).toStdString());
}
}  // namespace

bool WriteMetafile(const std::string& bytes, QIODevice& device) {
    const auto size = static_cast<qint64>(bytes.size());
    return device.write(bytes.data(), size) == size;
}

void SaveMetafile(const std::string& bytes, const QString& path) {
    if (bytes.empty()) Fail(path, QStringLiteral("no picture was recorded"));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) Fail(path, file.errorString());
    // The commit runs only after a complete write; until then the old file stays in place.
    if (!WriteMetafile(bytes, file) || !file.commit()) Fail(path, file.errorString());
}

}  // namespace nexorin::wmf
