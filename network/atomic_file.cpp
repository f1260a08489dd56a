#include "network/atomic_file.h"

#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>
#include <utility>

#include "network/errors.h"

namespace nexorin {
namespace {

std::string TemporaryNameBeside(const std::string& path) {
    static std::mt19937_64 engine{std::random_device{}()};
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, ".%016llx.tmp", static_cast<unsigned long long>(engine()));
    return path + suffix;
}

}  // namespace

AtomicFileWriter::AtomicFileWriter(std::string path) : path_(std::move(path)) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // A directory (or an empty name) can never become the saved file.
    if (path_.empty() || fs::is_directory(path_, ec)) throw Error(CannotCreateFileMessage(path_));
    for (int attempt = 0; attempt < 8 && file_ == nullptr; ++attempt) {
        temporary_ = TemporaryNameBeside(path_);
        file_ = std::fopen(temporary_.c_str(), "wbx");  // x: never reuse an existing name
    }
    if (file_ == nullptr) throw Error(CannotCreateFileMessage(path_));
}

AtomicFileWriter::~AtomicFileWriter() {
    if (file_ != nullptr) {
        std::fclose(file_);
        std::error_code ec;
        std::filesystem::remove(temporary_, ec);
    }
}

void AtomicFileWriter::Fail() {
    std::fclose(file_);
    file_ = nullptr;
    std::error_code ec;
    std::filesystem::remove(temporary_, ec);
    throw Error(CannotCreateFileMessage(path_));
}

void AtomicFileWriter::Write(std::string_view bytes) {
    if (file_ == nullptr) throw Error(CannotCreateFileMessage(path_));
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) Fail();
}

void AtomicFileWriter::Commit() {
    if (file_ == nullptr) throw Error(CannotCreateFileMessage(path_));
    if (std::fflush(file_) != 0) Fail();
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    std::error_code ec;
    if (closed) std::filesystem::rename(temporary_, path_, ec);
    if (!closed || ec) {
        std::filesystem::remove(temporary_, ec);
        throw Error(CannotCreateFileMessage(path_));
    }
}

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
    AtomicFileWriter writer(path);
    writer.Write(bytes);
    writer.Commit();
}

std::string ReadWholeFile(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (path.empty() || fs::is_directory(path, ec)) throw Error(CannotOpenFileMessage(path));
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) throw Error(CannotOpenFileMessage(path));
    std::string bytes;
    char buffer[1 << 16];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, got);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) throw Error(CannotOpenFileMessage(path));
    return bytes;
}

}  // namespace nexorin
