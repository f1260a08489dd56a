#include "python/interruptible.h"

#include <pybind11/pybind11.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

#include "network/cancellation.h"

namespace py = pybind11;

namespace nexorin::python {

namespace {

// How often the calling thread looks at the signal handlers: short enough
// that Ctrl-C feels immediate, long enough to cost nothing.
constexpr std::chrono::milliseconds kSignalLook{20};

// The worker's end, waited for without the GIL.
class Completion {
public:
    void Finish() {
        const std::lock_guard<std::mutex> lock(mutex_);
        done_ = true;
        finished_.notify_all();
    }
    // True when the work has finished within the wait.
    bool WaitFor(std::chrono::milliseconds wait) {
        const py::gil_scoped_release release;
        std::unique_lock<std::mutex> lock(mutex_);
        return finished_.wait_for(lock, wait, [this] { return done_; });
    }
    void Wait() {
        const py::gil_scoped_release release;
        std::unique_lock<std::mutex> lock(mutex_);
        finished_.wait(lock, [this] { return done_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable finished_;
    bool done_ = false;
};

}  // namespace

void RunInterruptible(const std::function<void()>& work) {
    std::atomic<bool> cancelled{false};
    std::exception_ptr failure;
    Completion completion;
    std::thread worker([&] {
        {
            const CancellationScope scope(cancelled);
            try {
                work();
            } catch (...) {
                failure = std::current_exception();
            }
        }
        completion.Finish();
    });
    std::optional<py::error_already_set> interrupt;
    while (!completion.WaitFor(kSignalLook)) {
        if (PyErr_CheckSignals() != 0) {
            interrupt.emplace();  // takes the handler's exception out of the thread state
            cancelled = true;
            completion.Wait();
            break;
        }
    }
    worker.join();
    // A handler's exception wins over whatever the stopped work threw.
    if (interrupt) throw std::move(*interrupt);
    if (failure) std::rethrow_exception(failure);
}

}  // namespace nexorin::python
