#pragma once
// A regular file mapped read-only, so a large input costs no copy. Should
// another program shorten the file while it is mapped, touching the lost
// pages raises SIGBUS; while a mapping lives, that ends the program with
// "Cannot open file <path>" and status 1, as a failed read does, instead of
// a crash.

#include <cstddef>
#include <string>
#include <string_view>

namespace nexorin::cli {

class MappedFile {
public:
    // Maps path when it is a non-empty regular file that can be mapped;
    // otherwise Bytes() is empty and Mapped() false.
    explicit MappedFile(const std::string& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    bool Mapped() const { return data_ != nullptr; }
    std::string_view Bytes() const { return {static_cast<const char*>(data_), size_}; }
    // Gives the mapping back early; Bytes() is empty afterwards.
    void Release();

private:
    void* data_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace nexorin::cli
