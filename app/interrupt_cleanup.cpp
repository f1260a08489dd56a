#include "app/interrupt_cleanup.h"

#include <signal.h>

#include "network/live_temporary_files.h"

namespace {

constexpr int kInterruptions[] = {SIGINT, SIGTERM, SIGHUP};

// Only async-signal-safe calls: the registered files are unlinked, the
// default action is restored, and the signal is raised again. It stays
// blocked while the handler runs, so it is delivered on return.
void RemoveTemporaryFilesAndDie(int signal) {
    nexorin::RemoveLiveTemporaryFiles();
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
