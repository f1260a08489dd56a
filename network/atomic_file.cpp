#include "network/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>
#include <utility>

#include "network/errors.h"
#include "network/live_temporary_files.h"

namespace nexorin {
namespace {

// Small writes (a Pajek line at a time) gather here before a system call.
constexpr std::size_t kBufferSize = std::size_t{1} << 16;

// The writeback of a temporary file is started each time this much more has
// been written, so the disk works while the rest is formatted and the sync
// at the end waits for the last piece only.
constexpr std::uint64_t kWritebackStep = std::uint64_t{8} << 20;

// As the kernel does, a longer chain of symbolic links is taken for a loop.
constexpr int kMaxLinks = 40;

std::string TemporaryNameBeside(const std::string& path) {
    static std::mt19937_64 engine{std::random_device{}()};
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, ".%016llx.tmp", static_cast<unsigned long long>(engine()));
    return path + suffix;
}

std::string DirectoryOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// What a save to a path replaces: the end of its chain of symbolic links,
// which may not exist yet.
struct Target {
    std::string path;
    bool exists = false;
    struct stat status {};
    int error = 0;
};

Target FollowLinks(std::string path) {
    Target target;
    for (int links = 0; links <= kMaxLinks; ++links) {
        if (::lstat(path.c_str(), &target.status) != 0) {
            if (errno != ENOENT) target.error = errno;
            target.path = std::move(path);
            return target;
        }
        if (!S_ISLNK(target.status.st_mode)) {
            target.path = std::move(path);
            target.exists = true;
            return target;
        }
        char link[4096];
        const ssize_t size = ::readlink(path.c_str(), link, sizeof link);
        if (size < 0 || static_cast<std::size_t>(size) == sizeof link) {
            target.error = size < 0 ? errno : ENAMETOOLONG;
            return target;
        }
        // A relative link is relative to the directory that holds it.
        const std::size_t slash = path.rfind('/');
        const std::string holder = link[0] == '/' || slash == std::string::npos ? "" : path.substr(0, slash + 1);
        path = holder + std::string(link, static_cast<std::size_t>(size));
    }
    target.error = ELOOP;
    return target;
}

// Makes a rename inside the directory durable. Best effort: the file itself
// is already in place, and some file systems cannot sync a directory.
void SyncDirectoryOf(const std::string& path) {
    const int fd = ::open(DirectoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

AtomicFileWriter::AtomicFileWriter(std::string path) : path_(std::move(path)) {
    buffer_.reserve(kBufferSize);
    if (path_.empty()) throw Error(CannotCreateFileMessage(path_, ENOENT));
    // What the system finds at the path decides. A device, FIFO or socket
    // (also behind /proc links such as /dev/stdout, which name no file)
    // cannot be replaced, so it takes the bytes.
    struct stat found {};
    const bool exists = ::stat(path_.c_str(), &found) == 0;
    if (exists && S_ISDIR(found.st_mode)) throw Error(CannotCreateFileMessage(path_, EISDIR));
    if (exists && !S_ISREG(found.st_mode)) {
        OpenInPlace(0);
        return;
    }
    Target target = FollowLinks(path_);
    if (target.error != 0) throw Error(CannotCreateFileMessage(path_, target.error));
    target_ = std::move(target.path);
    if (exists && !(target.exists && S_ISREG(target.status.st_mode))) {
        // A regular file the links' text does not lead to (an open file's
        // /proc link): it can only be rewritten where it is.
        OpenInPlace(O_TRUNC);
        return;
    }
    OpenTemporaryBeside(target.exists, target.status.st_mode, target.status.st_uid, target.status.st_gid);
}

void AtomicFileWriter::OpenInPlace(int flags) {
    do {
        fd_ = ::open(path_.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | flags);
    } while (fd_ < 0 && errno == EINTR);
    if (fd_ < 0) throw Error(CannotCreateFileMessage(path_, errno));
}

void AtomicFileWriter::OpenTemporaryBeside(bool replacing, unsigned mode, unsigned owner, unsigned group) {
    // A new file gets 0666 less the umask, as any new file. A replacement
    // starts private and takes the old file's owner and mode before it holds
    // a byte.
    int error = EEXIST;
    for (int attempt = 0; attempt < 16 && error == EEXIST; ++attempt) {
        temporary_ = TemporaryNameBeside(target_);
        // Known before it exists, so an interruption never misses it.
        ticket_ = RememberTemporaryFile(temporary_);
        fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, replacing ? 0600 : 0666);
        if (fd_ >= 0) break;
        error = errno;
        ForgetTemporaryFile(std::exchange(ticket_, -1));
    }
    if (fd_ < 0) {
        temporary_.clear();
        throw Error(CannotCreateFileMessage(path_, error));
    }
    if (!replacing) return;
    // Root may give the file to anyone; others keep at least a group of theirs.
    if (::fchown(fd_, owner, group) != 0) (void)::fchown(fd_, static_cast<uid_t>(-1), group);
    // After fchown, which clears the set-user-ID and set-group-ID bits.
    (void)::fchmod(fd_, mode & 07777);
}

AtomicFileWriter::~AtomicFileWriter() { Discard(); }

void AtomicFileWriter::Discard() noexcept {
    if (fd_ >= 0) ::close(std::exchange(fd_, -1));
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
    ForgetTemporaryFile(std::exchange(ticket_, -1));
}

void AtomicFileWriter::Fail(int error) {
    Discard();
    throw Error(CannotCreateFileMessage(path_, error));
}

void AtomicFileWriter::WriteOut(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) Fail(errno);
        if (written == 0) Fail(EIO);
        bytes.remove_prefix(static_cast<std::size_t>(written));
        written_ += static_cast<std::uint64_t>(written);
    }
#ifdef SYNC_FILE_RANGE_WRITE
    // Only a hint: whatever goes wrong is reported by the fsync in Commit.
    if (!temporary_.empty() && written_ - writingBack_ >= kWritebackStep) {
        (void)::sync_file_range(fd_, static_cast<off_t>(writingBack_), static_cast<off_t>(written_ - writingBack_),
                                SYNC_FILE_RANGE_WRITE);
        writingBack_ = written_;
    }
#endif
}

void AtomicFileWriter::Write(std::string_view bytes) {
    if (fd_ < 0) throw Error(CannotCreateFileMessage(path_, EBADF));
    if (buffer_.size() + bytes.size() <= kBufferSize) {
        buffer_.append(bytes);
        return;
    }
    WriteOut(buffer_);
    buffer_.clear();
    if (bytes.size() >= kBufferSize) {
        WriteOut(bytes);
    } else {
        buffer_.append(bytes);
    }
}

void AtomicFileWriter::Commit() {
    if (fd_ < 0) throw Error(CannotCreateFileMessage(path_, EBADF));
    WriteOut(buffer_);
    buffer_.clear();
    if (temporary_.empty()) {
        if (::close(std::exchange(fd_, -1)) != 0 && errno != EINTR) Fail(errno);
        return;
    }
    // The bytes reach the disk before the name does, so a crash leaves the
    // old file or the new one, never an empty one.
    if (::fsync(fd_) != 0 && errno != EINVAL) Fail(errno);
    if (::close(std::exchange(fd_, -1)) != 0 && errno != EINTR) Fail(errno);
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) Fail(errno);
    temporary_.clear();
    ForgetTemporaryFile(std::exchange(ticket_, -1));
    SyncDirectoryOf(target_);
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
    // A regular file is read straight into a string of its size; anything
    // else (or a file that grows meanwhile) in pieces after that.
    std::string bytes;
    std::error_code sizeError;
    const std::uintmax_t expected = fs::file_size(path, sizeError);
    std::size_t filled = 0;
    if (!sizeError && expected > 0 && expected < bytes.max_size()) {
        bytes.resize(static_cast<std::size_t>(expected));
        filled = std::fread(bytes.data(), 1, bytes.size(), file);
        bytes.resize(filled);
    }
    char buffer[1 << 16];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, got);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) throw Error(CannotOpenFileMessage(path));
    return bytes;
}

}  // namespace nexorin
