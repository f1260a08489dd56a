#pragma once
// Large arrays on huge pages. A search over a million vertices looks at its
// arrays in random order, and with 4 KiB pages nearly every look also misses
// the address cache (TLB); filling fresh memory takes one page fault per
// 4 KiB. Asking the system for 2 MiB pages on the few large arrays removes
// most of both. Small blocks are left to the ordinary allocator.

#include <cstddef>
#include <new>

namespace nexorin {

// Asks for huge pages over the whole 2 MiB pages inside [data, data + bytes)
// when bytes is large; a hint only, ignored where the system has none.
void AdviseHugePages(void* data, std::size_t bytes);

// std::allocator with the advice given for every large block.
template <class T>
struct HugePageAllocator {
    using value_type = T;

    HugePageAllocator() = default;
    template <class U>
    HugePageAllocator(const HugePageAllocator<U>& /*other*/) noexcept {}

    T* allocate(std::size_t count) {
        if (count > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
        void* data = ::operator new(count * sizeof(T));
        AdviseHugePages(data, count * sizeof(T));
        return static_cast<T*>(data);
    }
    void deallocate(T* data, std::size_t /*count*/) noexcept { ::operator delete(data); }

    template <class U>
    bool operator==(const HugePageAllocator<U>& /*other*/) const noexcept {
        return true;
    }
};

}  // namespace nexorin
