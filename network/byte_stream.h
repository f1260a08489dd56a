#pragma once
// A file's bytes, decompressed, in pieces: the layer every network reader
// reads through. A file whose first bytes show gzip, bzip2, xz or zstd is
// decompressed by libarchive as it is read; any other file is read as it is.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "network/network_format.h"

struct archive;

namespace nexorin {

class ByteStream {
public:
    // Opens the file. Throws Error "Cannot open file <path>".
    static ByteStream OpenFile(const std::string& path);
    // Reads bytes held in memory, which must outlive the stream.
    static ByteStream FromMemory(std::string_view bytes);

    ByteStream(ByteStream&& other) noexcept;
    ByteStream& operator=(ByteStream&& other) noexcept;
    ~ByteStream();

    // The compression found in the first bytes.
    Compression Compressed() const { return compression_; }

    // The next piece, at least one byte; false at the end. A piece stays
    // valid until the next call. Damaged compressed data throws InputError
    // with libarchive's reason (and no line).
    bool Next(std::string_view& piece);

    // Up to `size` of the first decompressed bytes, without taking them:
    // Next still starts at the first byte.
    std::string_view Head(std::size_t size);

    // Every byte that is left, in one text.
    std::string ReadAll();

    // Starts again from the first byte.
    void Rewind();

private:
    ByteStream() = default;
    void Open();
    void Close() noexcept;
    bool Fill(std::string_view& piece);

    std::string path_;         // empty for memory
    std::string_view memory_;  // the bytes of a memory stream
    Compression compression_ = Compression::kNone;
    int fd_ = -1;
    ::archive* archive_ = nullptr;
    std::size_t memoryAt_ = 0;
    std::unique_ptr<char[]> buffer_;
    std::string head_;  // bytes read ahead by Head, handed out first
    bool headPending_ = false;
};

}  // namespace nexorin
