#pragma once
// Lets a long computation be stopped from another thread. The caller owns a
// flag and installs it for the computing thread with a CancellationScope;
// long loops call ThrowIfCancelled now and then, which throws
// CommandCancelled once the flag is raised. Without a scope nothing is ever
// cancelled.

#include <atomic>
#include <cstdint>
#include <exception>

namespace nexorin {

// Not an Error: a cancelled command ends quietly, without a message.
class CommandCancelled : public std::exception {
public:
    const char* what() const noexcept override { return "Cancelled"; }
};

class CancellationScope {
public:
    explicit CancellationScope(const std::atomic<bool>& flag);
    ~CancellationScope();
    CancellationScope(const CancellationScope&) = delete;
    CancellationScope& operator=(const CancellationScope&) = delete;

private:
    const std::atomic<bool>* previous_;
};

// Throws CommandCancelled when the flag of this thread's scope is raised.
void ThrowIfCancelled();

// For a loop of millions of cheap steps: looks at the flag once every 2^16
// steps, so the look costs nothing measurable and a raised flag still ends
// the loop within a few milliseconds.
class CancellationPoll {
public:
    void Step() {
        if ((++steps_ & 0xFFFFu) == 0) ThrowIfCancelled();
    }

private:
    std::uint32_t steps_ = 0;
};

}  // namespace nexorin
