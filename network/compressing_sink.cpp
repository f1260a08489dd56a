#include "network/compressing_sink.h"

#include <archive.h>
#include <archive_entry.h>

#include <memory>
#include <string>
#include <utility>

#include "network/errors.h"

namespace nexorin {
// libarchive's C frames must not be thrown through: a failure of the output
// is kept and thrown again once libarchive returns.
struct CompressingSinkAccess {
    static la_ssize_t Write(CompressingSink& sink, const void* buffer, std::size_t length) {
        try {
            sink.output_(std::string_view(static_cast<const char*>(buffer), length));
            return static_cast<la_ssize_t>(length);
        } catch (...) {
            sink.failure_ = std::current_exception();
            return -1;
        }
    }
};

namespace {

la_ssize_t WriteOut(::archive* /*a*/, void* client, const void* buffer, std::size_t length) {
    return CompressingSinkAccess::Write(*static_cast<CompressingSink*>(client), buffer, length);
}

}  // namespace

CompressingSink::CompressingSink(Compression compression, Output output) : output_(std::move(output)) {
    archive_ = ::archive_write_new();
    if (archive_ == nullptr) throw OutOfMemoryError();
    int status = ARCHIVE_FATAL;
    switch (compression) {
        case Compression::kGzip: status = ::archive_write_add_filter_gzip(archive_); break;
        case Compression::kBzip2: status = ::archive_write_add_filter_bzip2(archive_); break;
        case Compression::kXz: status = ::archive_write_add_filter_xz(archive_); break;
        case Compression::kZstd: status = ::archive_write_add_filter_zstd(archive_); break;
        case Compression::kNone: break;
    }
    if (status != ARCHIVE_OK) Fail();
    // No time stamp in a gzip header, so equal networks give equal files.
    if (compression == Compression::kGzip) ::archive_write_set_options(archive_, "gzip:!timestamp");
    if (::archive_write_set_format_raw(archive_) != ARCHIVE_OK) Fail();
    // Bytes go out as the filter makes them, and the last block is not padded.
    ::archive_write_set_bytes_per_block(archive_, 0);
    ::archive_write_set_bytes_in_last_block(archive_, 1);
    if (::archive_write_open2(archive_, this, nullptr, &WriteOut, nullptr, nullptr) != ARCHIVE_OK) Fail();
    const std::unique_ptr<::archive_entry, void (*)(::archive_entry*)> entry(::archive_entry_new(),
                                                                             &::archive_entry_free);
    if (!entry) throw OutOfMemoryError();
    ::archive_entry_set_filetype(entry.get(), AE_IFREG);
    ::archive_entry_set_pathname(entry.get(), "network");
    if (::archive_write_header(archive_, entry.get()) != ARCHIVE_OK) Fail();
}

CompressingSink::~CompressingSink() {
    if (archive_ != nullptr) ::archive_write_free(archive_);
}

void CompressingSink::Fail() {
    if (failure_) std::rethrow_exception(failure_);
    const char* reason = archive_ != nullptr ? ::archive_error_string(archive_) : nullptr;
    throw Error(std::string("Cannot compress: ") + (reason != nullptr ? reason : "libarchive failed"));
}

void CompressingSink::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        const la_ssize_t taken = ::archive_write_data(archive_, bytes.data(), bytes.size());
        if (taken <= 0) Fail();
        bytes.remove_prefix(static_cast<std::size_t>(taken));
    }
}

void CompressingSink::Finish() {
    if (::archive_write_close(archive_) != ARCHIVE_OK) Fail();
}

}  // namespace nexorin
