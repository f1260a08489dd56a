/*
 * Hands out the numbered parts of a job through one shared counter, and settles how many threads
 * take from it. A count fixed by the program comes before the environment's, and that before the
 * processor count. The calling thread takes parts like the helpers do, so one helper fewer is
 * started than threads are wanted. A part that throws raises a flag that ends further claims, and
 * the exception kept under the mutex leaves only after the helpers have been joined.
 */
#include "network/parallel_work.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#if defined(__linux__)
#include <sched.h>
#endif

namespace nexorin {
namespace {

constexpr int kMostThreads = 1024;

std::atomic<int> fixedThreads{0};

int FromEnvironment() {
    const char* text = std::getenv("NEXORIN_THREADS");
    if (text == nullptr) return 0;
    int value = 0;
    const char* end = text + std::strlen(text);
    const auto [stop, error] = std::from_chars(text, end, value);
    // The whole text must be the number: "8" gives 8, while "8x", "0" and "2000" give 0, which the
    // caller takes as no setting.
    if (error != std::errc() || stop != end || value < 1 || value > kMostThreads) return 0;
    return value;
}

int Processors() {
#if defined(__linux__)
    // The processors this process may run on, which a container or taskset
    // may make fewer than the machine's.
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        const int count = CPU_COUNT(&set);
        if (count > 0) return count;
    }
#endif
    const unsigned count = std::thread::hardware_concurrency();
    return count > 0 ? static_cast<int>(count) : 1;
}

}  // namespace

int WorkerThreads() {
    const int fixed = fixedThreads.load(std::memory_order_relaxed);
    if (fixed > 0) return fixed;
    // Worked out once, on the first call that finds no fixed count; a later change to the
    // environment has no effect.
    static const int fromSystem = [] {
        const int environment = FromEnvironment();
        return environment > 0 ? environment : std::min(Processors(), kMostThreads);
    }();
    return fromSystem;
}

void SetWorkerThreads(int count) { fixedThreads.store(count > 0 ? count : 0, std::memory_order_relaxed); }

std::size_t ThreadsFor(std::size_t parts) {
    const auto threads = static_cast<std::size_t>(WorkerThreads());
    return parts < threads ? parts : threads;
}

void ParallelFor(std::size_t parts, const std::function<void(std::size_t)>& work, std::size_t mostThreads) {
    const std::size_t threads = std::min(ThreadsFor(parts), mostThreads);
    if (threads <= 1) {
        for (std::size_t part = 0; part < parts; ++part) work(part);
        return;
    }
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    std::mutex guard;
    // One past the last part, so the first failure is always lower and gets stored.
    std::size_t failedPart = parts;
    std::exception_ptr failure;
    auto run = [&] {
        for (;;) {
            if (failed.load(std::memory_order_relaxed)) return;
            const std::size_t part = next.fetch_add(1, std::memory_order_relaxed);
            if (part >= parts) return;
            try {
                work(part);
            } catch (...) {
                const std::lock_guard lock(guard);
                // Parts are claimed in increasing order and a claimed part always runs, so if 7
                // throws before 3 does, 3 still replaces it.
                if (part < failedPart) {
                    failedPart = part;
                    failure = std::current_exception();
                }
                failed.store(true, std::memory_order_relaxed);
            }
        }
    };
    {
        // The jthreads join when this block ends, so failure can then be read without the lock.
        std::vector<std::jthread> helpers;
        helpers.reserve(threads - 1);
        try {
            for (std::size_t t = 1; t < threads; ++t) helpers.emplace_back(run);
        } catch (const std::system_error&) {
            // No more threads to be had: those started and this one share the parts.
        }
        run();
    }
    if (failure) std::rethrow_exception(failure);
}

}  // namespace nexorin
