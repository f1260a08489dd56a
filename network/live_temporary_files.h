#pragma once
// The temporary files that saves are writing right now, kept where a signal
// handler can find them: a process killed by Ctrl-C removes them before it
// dies instead of leaving half-written "….tmp" files beside the targets.

#include <string>

namespace nexorin {

// Records path as live. Returns a ticket for ForgetTemporaryFile, or -1 when
// no slot is free or the path is too long (that file is then not removed on
// a signal; the save itself goes on).
int RememberTemporaryFile(const std::string& path) noexcept;

// The file is gone or has become the saved file: no longer remove it.
void ForgetTemporaryFile(int ticket) noexcept;

// Unlinks every live temporary file. Async-signal-safe: only lock-free
// atomics and unlink().
void RemoveLiveTemporaryFiles() noexcept;

// Installs a handler for SIGINT, SIGTERM and SIGHUP that removes the live
// temporary files and then lets the signal end the program as it would have
// without the handler. A signal that the starting process set to be ignored
// (nohup) stays ignored. Call once, before anything saves.
void InstallInterruptCleanup();

}  // namespace nexorin
