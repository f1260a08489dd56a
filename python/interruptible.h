#pragma once
// Long calls of the module run with the GIL released and stop on Ctrl-C.
// Python runs its signal handlers only on the main thread and only between
// bytecodes, so the work runs on a thread of its own while the calling
// thread looks at the handlers every few milliseconds; when one raises
// (KeyboardInterrupt for Ctrl-C), the work's cancellation flag is set, the
// work ends at its next poll (network/cancellation.h) and the handler's
// exception is raised in Python. Called off the main thread, the work runs
// the same way and is never interrupted.

#include <functional>
#include <optional>
#include <utility>

namespace nexorin::python {

// Must be called with the GIL held; work must not touch Python objects.
// An exception work throws is rethrown here.
void RunInterruptible(const std::function<void()>& work);

template <class Work>
auto Interruptible(Work&& work) -> decltype(work()) {
    std::optional<decltype(work())> result;
    RunInterruptible([&] { result.emplace(work()); });
    return std::move(*result);
}

}  // namespace nexorin::python
