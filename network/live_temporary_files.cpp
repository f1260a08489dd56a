#include "network/live_temporary_files.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

namespace nexorin {
namespace {

// A slot is free, being filled by its owner, or live; a signal handler reads
// only live slots, whose path no one writes to.
enum SlotState : int { kFree = 0, kFilling = 1, kLive = 2 };

struct Slot {
    std::atomic<int> state{kFree};
    char path[4096];
};

// More than any process has open at once: each save writes one file at a time.
constexpr int kSlots = 32;
Slot slots[kSlots];

static_assert(std::atomic<int>::is_always_lock_free, "the signal handler may only use lock-free atomics");

}  // namespace

int RememberTemporaryFile(const std::string& path) noexcept {
    if (path.size() >= sizeof slots[0].path) return -1;
    for (int i = 0; i < kSlots; ++i) {
        int expected = kFree;
        if (!slots[i].state.compare_exchange_strong(expected, kFilling, std::memory_order_acquire)) continue;
        std::memcpy(slots[i].path, path.c_str(), path.size() + 1);
        slots[i].state.store(kLive, std::memory_order_release);
        return i;
    }
    return -1;
}

void ForgetTemporaryFile(int ticket) noexcept {
    if (ticket >= 0 && ticket < kSlots) slots[ticket].state.store(kFree, std::memory_order_release);
}

void RemoveLiveTemporaryFiles() noexcept {
    for (Slot& slot : slots) {
        if (slot.state.load(std::memory_order_acquire) == kLive) ::unlink(slot.path);
    }
}

namespace {

constexpr int kInterruptions[] = {SIGINT, SIGTERM, SIGHUP};

// Async-signal-safe throughout. The signal stays blocked while the handler
// runs, so the raised one is delivered, with its default action, on return.
void RemoveTemporaryFilesAndDie(int signal) {
    RemoveLiveTemporaryFiles();
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

}  // namespace

void InstallInterruptCleanup() {
    struct sigaction action {};
    action.sa_handler = &RemoveTemporaryFilesAndDie;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (const int signal : kInterruptions) sigaddset(&action.sa_mask, signal);
    for (const int signal : kInterruptions) {
        struct sigaction previous {};
        if (::sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN) continue;
        ::sigaction(signal, &action, nullptr);
    }
}

}  // namespace nexorin
