#include "network/atomic_file.h"

#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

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

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // A directory (or an empty name) can never become the saved file.
    if (path.empty() || fs::is_directory(path, ec)) throw Error(CannotCreateFileMessage(path));

    std::string temporary;
    std::FILE* file = nullptr;
    for (int attempt = 0; attempt < 8 && file == nullptr; ++attempt) {
        temporary = TemporaryNameBeside(path);
        file = std::fopen(temporary.c_str(), "wbx");  // x: never reuse an existing name
    }
    if (file == nullptr) throw Error(CannotCreateFileMessage(path));

    bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    ok = std::fflush(file) == 0 && ok;
    ok = std::fclose(file) == 0 && ok;
    if (ok) {
        fs::rename(temporary, path, ec);
        ok = !ec;
    }
    if (!ok) {
        fs::remove(temporary, ec);
        throw Error(CannotCreateFileMessage(path));
    }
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
