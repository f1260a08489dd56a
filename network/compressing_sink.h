#pragma once
// Compresses a stream of bytes with gzip, bzip2, xz or zstd (libarchive's raw
// format with one filter) and hands the compressed bytes on.

#include <exception>
#include <functional>
#include <string_view>

#include "network/network_format.h"

struct archive;

namespace nexorin {

class CompressingSink {
public:
    using Output = std::function<void(std::string_view)>;

    // compression must not be kNone. Throws Error when libarchive cannot
    // set the filter up.
    CompressingSink(Compression compression, Output output);
    ~CompressingSink();
    CompressingSink(const CompressingSink&) = delete;
    CompressingSink& operator=(const CompressingSink&) = delete;

    void Write(std::string_view bytes);
    // Ends the compressed stream; call once, after the last Write.
    void Finish();

private:
    friend struct CompressingSinkAccess;
    [[noreturn]] void Fail();
    ::archive* archive_ = nullptr;
    Output output_;
    std::exception_ptr failure_;
};

}  // namespace nexorin
