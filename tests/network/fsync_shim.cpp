// fsync and fdatasync for the tests of the safe save, in a shared library
// that goes in front of the C library: linked into a test program, or put
// before any program with LD_PRELOAD. Each call syncs as the real one does,
// unless asked otherwise through the environment, read at every call:
//
//   NEXORIN_FSYNC_FAIL=file       a sync of a regular file fails with EIO
//   NEXORIN_FSYNC_FAIL=directory  a sync of a directory fails with EIO
//   NEXORIN_FSYNC_LOG=<path>      each sync appends "file <path>" or
//                                 "directory <path>" (and " failed" when it
//                                 was made to fail) as a line to that file
//
// A failing sync syncs nothing, as a disk that reports a lost write at sync
// time: the bytes written before it may never reach the disk.

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// What the descriptor is open on, "file", "directory" or "other", and its
// path as /proc names it.
std::string Describe(int fd) {
    struct stat status {};
    std::string kind = "other";
    if (::fstat(fd, &status) == 0) {
        if (S_ISREG(status.st_mode)) kind = "file";
        if (S_ISDIR(status.st_mode)) kind = "directory";
    }
    char path[4096];
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t size = ::readlink(link.c_str(), path, sizeof path);
    return kind + " " + (size > 0 ? std::string(path, static_cast<std::size_t>(size)) : std::string("?"));
}

void Log(const std::string& line) {
    const char* log = std::getenv("NEXORIN_FSYNC_LOG");
    if (log == nullptr || *log == '\0') return;
    const int fd = ::open(log, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return;
    const std::string text = line + "\n";
    (void)!::write(fd, text.data(), text.size());
    ::close(fd);
}

// Whether the sync of fd is to fail: NEXORIN_FSYNC_FAIL names its kind.
bool MadeToFail(const std::string& description) {
    const char* fail = std::getenv("NEXORIN_FSYNC_FAIL");
    if (fail == nullptr || *fail == '\0') return false;
    return description.compare(0, std::strlen(fail) + 1, std::string(fail) + " ") == 0;
}

int Sync(int fd, long call) {
    const std::string description = Describe(fd);
    const int saved = errno;
    if (MadeToFail(description)) {
        Log(description + " failed");
        errno = EIO;
        return -1;
    }
    Log(description);
    errno = saved;
    return static_cast<int>(::syscall(call, fd));
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) int fsync(int fd) { return Sync(fd, SYS_fsync); }

// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name): the C library names it __fildes
__attribute__((visibility("default"))) int fdatasync(int fd) { return Sync(fd, SYS_fdatasync); }
}
