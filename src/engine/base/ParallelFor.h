// Runs a small data-parallel loop over an index range on a few worker threads and waits for it.
// Each index runs exactly once; a body that writes only its own slot gives the same result as a
// plain loop, whatever the number of threads.
#pragma once
#include <cstddef>
#include <type_traits>

namespace engine {

namespace detail {
using BatchBody = void (*)(void* context, size_t begin, size_t end);
void RunParallel(size_t count, size_t batchSize, BatchBody body, void* context);
} // namespace detail

// Calls body(i) for every i in [0, count), in batches of `batchSize` indices, and returns when all
// are done. The calling thread takes part. The first exception a body throws is rethrown here
// once every batch has finished. A loop started from inside a body runs on the calling thread.
template <class F> void ParallelFor(size_t count, size_t batchSize, F&& body) {
    using Body = std::remove_reference_t<F>;
    detail::RunParallel(
        count, batchSize,
        [](void* context, size_t begin, size_t end) {
            Body& f = *static_cast<Body*>(context);
            for (size_t i = begin; i < end; ++i)
                f(i);
        },
        const_cast<void*>(static_cast<const void*>(&body)));
}

} // namespace engine
