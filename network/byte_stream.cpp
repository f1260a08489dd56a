/*
 * Opens a file or a span of memory, tells from up to eight leading bytes whether it is compressed,
 * and hands its content on in pieces. Open sets up one of three sources for Fill: libarchive, the
 * memory itself or the file descriptor. Next hands out what Head read ahead before it turns to
 * Fill, and ReadAll repeats Next to the end. An empty path_ marks a memory stream. Pieces from
 * libarchive or a descriptor share one buffer, so each fill overwrites the one before.
 */
#include "network/byte_stream.h"

#include <archive.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "network/errors.h"

namespace nexorin {
namespace {

constexpr std::size_t kPiece = std::size_t{1} << 20;

std::string ArchiveReason(::archive* a) {
    const char* text = ::archive_error_string(a);
    return std::string("cannot decompress: ") + (text != nullptr ? text : "damaged data");
}

}  // namespace

ByteStream ByteStream::OpenFile(const std::string& path) {
    ByteStream stream;
    stream.path_ = path;
    stream.Open();
    return stream;
}

ByteStream ByteStream::FromMemory(std::string_view bytes) {
    ByteStream stream;
    stream.memory_ = bytes;
    stream.Open();
    return stream;
}

ByteStream::ByteStream(ByteStream&& other) noexcept { *this = std::move(other); }

ByteStream& ByteStream::operator=(ByteStream&& other) noexcept {
    if (this != &other) {
        Close();
        path_ = std::move(other.path_);
        memory_ = other.memory_;
        compression_ = other.compression_;
        fd_ = std::exchange(other.fd_, -1);
        archive_ = std::exchange(other.archive_, nullptr);
        memoryAt_ = other.memoryAt_;
        buffer_ = std::move(other.buffer_);
        head_ = std::move(other.head_);
        headPending_ = other.headPending_;
    }
    return *this;
}

ByteStream::~ByteStream() { Close(); }

// The archive goes first, since it reads through fd_ but does not own it. Resetting both members
// lets Open, a move and the destructor call this repeatedly.
void ByteStream::Close() noexcept {
    if (archive_ != nullptr) ::archive_read_free(archive_);
    archive_ = nullptr;
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

void ByteStream::Open() {
    Close();
    head_.clear();
    headPending_ = false;
    memoryAt_ = 0;
    std::string_view magic;
    char first[8] = {};
    if (path_.empty()) {
        magic = memory_.substr(0, sizeof first);
    } else {
        fd_ = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd_ < 0) throw Error(CannotOpenFileMessage(path_));
        ssize_t got = 0;
        do {
            // pread leaves the file offset at 0, so the bytes examined here are still delivered by
            // the first read.
            got = ::pread(fd_, first, sizeof first, 0);
        } while (got < 0 && errno == EINTR);
        if (got < 0) throw Error(CannotOpenFileMessage(path_));
        magic = std::string_view(first, static_cast<std::size_t>(got));
    }
    compression_ = CompressionOfContent(magic);
    // Bytes in memory are handed out where they lie unless decompressed.
    if (!buffer_ && (compression_ != Compression::kNone || !path_.empty())) buffer_ = std::make_unique<char[]>(kPiece);
    if (compression_ == Compression::kNone) return;

    // The filters undo the compression, and the raw format presents the result as a single entry,
    // whose header must be read before its data.
    archive_ = ::archive_read_new();
    if (archive_ == nullptr) throw OutOfMemoryError();
    ::archive_read_support_filter_all(archive_);
    ::archive_read_support_format_raw(archive_);
    const int opened = path_.empty() ? ::archive_read_open_memory(archive_, memory_.data(), memory_.size())
                                     : ::archive_read_open_fd(archive_, fd_, kPiece);
    ::archive_entry* entry = nullptr;
    if (opened != ARCHIVE_OK || ::archive_read_next_header(archive_, &entry) != ARCHIVE_OK) {
        // Copied before Close, which frees the archive that holds the text.
        const std::string reason = ArchiveReason(archive_);
        Close();
        throw InputError(reason, 0);
    }
}

void ByteStream::Rewind() { Open(); }

bool ByteStream::Fill(std::string_view& piece) {
    if (archive_ != nullptr) {
        const la_ssize_t got = ::archive_read_data(archive_, buffer_.get(), kPiece);
        if (got < 0) throw InputError(ArchiveReason(archive_), 0);
        piece = std::string_view(buffer_.get(), static_cast<std::size_t>(got));
        return got > 0;
    }
    if (path_.empty()) {
        // At the end memoryAt_ equals the size and substr gives an empty view. 2.5 MiB thus come
        // as 1, 1 and 0.5 MiB, then false.
        piece = memory_.substr(memoryAt_, kPiece);
        memoryAt_ += piece.size();
        return !piece.empty();
    }
    ssize_t got = 0;
    do {
        got = ::read(fd_, buffer_.get(), kPiece);
    } while (got < 0 && errno == EINTR);
    if (got < 0) throw Error(CannotOpenFileMessage(path_));
    piece = std::string_view(buffer_.get(), static_cast<std::size_t>(got));
    return got > 0;
}

bool ByteStream::Next(std::string_view& piece) {
    if (headPending_) {
        headPending_ = false;
        if (!head_.empty()) {
            piece = head_;
            return true;
        }
    }
    return Fill(piece);
}

// Whole pieces are gathered until size is reached or the data ends. Head(100) on an uncompressed 3
// MiB memory stream stores 1 MiB and shows 100 bytes of it; Next then returns the full 1 MiB.
std::string_view ByteStream::Head(std::size_t size) {
    if (!headPending_) {
        head_.clear();
        std::string_view piece;
        while (head_.size() < size && Fill(piece)) head_.append(piece);
        headPending_ = true;
    }
    return std::string_view(head_).substr(0, size);
}

std::string ByteStream::ReadAll() {
    std::string all;
    struct stat info = {};
    // Only an uncompressed regular file's size foretells the length of the text, and it merely
    // reserves room.
    if (compression_ == Compression::kNone && fd_ >= 0 && ::fstat(fd_, &info) == 0 && S_ISREG(info.st_mode)) {
        all.reserve(static_cast<std::size_t>(info.st_size));
    }
    std::string_view piece;
    while (Next(piece)) all.append(piece);
    return all;
}

}  // namespace nexorin
