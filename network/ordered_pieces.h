#pragma once
// Pieces of work made on other threads and used on the calling thread in
// their order: worker threads make pieces 0, 1, 2, ... into a small ring of
// slots, each piece waiting for a free slot, while the calling thread takes
// them one by one in order and frees their slots. No more than the ring is
// ever held, and what the calling thread does with the pieces (writing a
// file, appending to a list) happens in order on that thread alone.

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace nexorin {

// Calls make(p, slot) on `workers` threads and then use(p, slot) on the
// calling thread, for every p in 0 .. count-1 in order. An exception from
// make comes out of the use of its piece; one from use stops the workers
// and comes out once they have stopped.
template <class Slot>
void MakeOnThreadsUseInOrder(std::size_t count, std::size_t workers, std::size_t slots,
                             const std::function<void(std::size_t, Slot&)>& make,
                             const std::function<void(std::size_t, Slot&)>& use) {
    struct Entry {
        Slot slot;
        bool done = false;
        std::exception_ptr failure;
    };
    std::vector<Entry> ring(slots < 1 ? 1 : slots);
    std::mutex mutex;
    std::condition_variable changed;
    std::size_t next = 0;  // the next piece to make
    std::size_t used = 0;  // pieces used
    bool stopping = false;

    auto work = [&] {
        for (;;) {
            std::size_t p = 0;
            {
                std::unique_lock lock(mutex);
                changed.wait(lock, [&] { return stopping || next >= count || next < used + ring.size(); });
                if (stopping || next >= count) return;
                p = next++;
            }
            Entry& entry = ring[p % ring.size()];
            try {
                make(p, entry.slot);
            } catch (...) {
                entry.failure = std::current_exception();
            }
            {
                const std::lock_guard lock(mutex);
                entry.done = true;
            }
            changed.notify_all();
        }
    };
    std::vector<std::jthread> threads;
    auto stop = [&] {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        changed.notify_all();
        threads.clear();  // joins
    };
    try {
        threads.reserve(workers);
        try {
            for (std::size_t t = 0; t < workers; ++t) threads.emplace_back(work);
        } catch (const std::system_error&) {
            // No more threads to be had: those started make the pieces.
        }
        for (std::size_t p = 0; p < count; ++p) {
            Entry& entry = ring[p % ring.size()];
            {
                std::unique_lock lock(mutex);
                if (threads.empty()) {
                    // No thread could be started: this one makes its pieces.
                    lock.unlock();
                    make(p, entry.slot);
                } else {
                    changed.wait(lock, [&] { return entry.done; });
                }
            }
            if (entry.failure) std::rethrow_exception(entry.failure);
            use(p, entry.slot);
            {
                const std::lock_guard lock(mutex);
                entry.done = false;
                used = p + 1;
            }
            changed.notify_all();
        }
    } catch (...) {
        stop();
        throw;
    }
    stop();
}

}  // namespace nexorin
