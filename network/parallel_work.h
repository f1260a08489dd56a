#pragma once
// Work that gives the same result whatever thread does which part (the
// writer's text, the rows of the store, the candidates of a centre whose
// draws are known) is spread over the processors. Each part writes only its
// own results, and the caller puts them together in part order, so the
// result never depends on the number of threads or on their timing.

#include <cstddef>
#include <functional>

namespace nexorin {

// How many threads such work uses: the environment variable NEXORIN_THREADS
// when it holds a whole number from 1 to 1024, else the processors this
// process may run on. At least 1.
int WorkerThreads();

// Fixes the count for the rest of the process (the tests, the benchmarks'
// scaling curves); 0 goes back to the default.
void SetWorkerThreads(int count);

// Calls work(part) once for every part in 0 .. parts-1 on up to
// WorkerThreads() threads, the calling one among them, handing the parts out
// in increasing order as threads become free; returns when every part has
// finished. With one thread or one part it is a plain loop on the calling
// thread. When parts throw, the parts not yet begun are skipped and the
// exception of the lowest part that threw is rethrown once all threads have
// stopped. mostThreads caps the threads further, for work too small to
// share among all of them.
void ParallelFor(std::size_t parts, const std::function<void(std::size_t)>& work,
                 std::size_t mostThreads = static_cast<std::size_t>(-1));

// Threads for `parts` parts: WorkerThreads(), but no more than there are parts.
std::size_t ThreadsFor(std::size_t parts);

}  // namespace nexorin
