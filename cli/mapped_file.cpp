#include "cli/mapped_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>

#include "network/errors.h"

namespace nexorin::cli {
namespace {

// The one live mapping the guard knows of (the program maps one input at a
// time) and the message it prints, prepared beforehand: a signal handler may
// only read memory and call async-signal-safe functions.
std::atomic<const char*> guardedBegin{nullptr};
std::atomic<const char*> guardedEnd{nullptr};
char guardMessage[4200];
std::size_t guardMessageLength = 0;
struct sigaction previousBusAction {};

void OnBusError(int signal, siginfo_t* info, void* /*context*/) {
    const auto* address = static_cast<const char*>(info->si_addr);
    const char* begin = guardedBegin.load();
    if (begin != nullptr && address >= begin && address < guardedEnd.load()) {
        [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, guardMessage, guardMessageLength);
        ::_exit(1);
    }
    // Not the mapping's fault: die of it as the program would have.
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

void Guard(const std::string& path, const void* data, std::size_t size) {
    const std::string message = CannotOpenFileMessage(path) + "\n";
    guardMessageLength = std::min(message.size(), sizeof guardMessage);
    std::copy_n(message.data(), guardMessageLength, guardMessage);
    guardedEnd.store(static_cast<const char*>(data) + size);
    guardedBegin.store(static_cast<const char*>(data));
    struct sigaction action {};
    action.sa_sigaction = &OnBusError;
    action.sa_flags = SA_SIGINFO;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGBUS, &action, &previousBusAction);
}

void Unguard() {
    ::sigaction(SIGBUS, &previousBusAction, nullptr);
    guardedBegin.store(nullptr);
    guardedEnd.store(nullptr);
}

}  // namespace

MappedFile::MappedFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    struct stat status {};
    void* data = MAP_FAILED;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0) {
        data = ::mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
    }
    ::close(fd);
    if (data == MAP_FAILED) return;
    data_ = data;
    size_ = static_cast<std::size_t>(status.st_size);
    Guard(path, data_, size_);
}

MappedFile::~MappedFile() { Release(); }

void MappedFile::Release() {
    if (data_ == nullptr) return;
    Unguard();
    ::munmap(data_, size_);
    data_ = nullptr;
    size_ = 0;
}

}  // namespace nexorin::cli
