#pragma once
// A block of 32-bit integers that starts all zero without being written:
// the pages come from the system already zeroed and cost nothing until
// touched. Large blocks ask for transparent huge pages, which cut the
// page-fault cost of filling a 10000-vertex matrix by more than 30 times.

#include <cstddef>
#include <cstdint>

namespace nexorin {

class ZeroedBuffer {
public:
    ZeroedBuffer() = default;
    // Throws OutOfMemoryError when the memory cannot be had.
    explicit ZeroedBuffer(std::size_t count);
    ~ZeroedBuffer();

    ZeroedBuffer(ZeroedBuffer&& other) noexcept;
    ZeroedBuffer& operator=(ZeroedBuffer&& other) noexcept;
    ZeroedBuffer(const ZeroedBuffer&) = delete;
    ZeroedBuffer& operator=(const ZeroedBuffer&) = delete;

    std::int32_t* data() { return data_; }
    const std::int32_t* data() const { return data_; }
    std::size_t size() const { return count_; }
    bool empty() const { return data_ == nullptr; }
    std::int32_t& operator[](std::size_t i) { return data_[i]; }
    const std::int32_t& operator[](std::size_t i) const { return data_[i]; }

    // Sets every entry back to 0, returning the pages to the system where
    // that is cheaper than writing them.
    void Clear();

    // Makes this a block of `count` zero entries. A block of about the same
    // size is kept and only its resident pages are zeroed: on virtual
    // machines that hand freed memory back to the host, a fresh block costs
    // the host's allocation again on first touch (about 1 s for 400 MB),
    // while rewriting resident pages costs a few tens of milliseconds.
    // Throws OutOfMemoryError, leaving this empty.
    void Reset(std::size_t count);

private:
    void Release();
    void ZeroResidentPages();

    std::int32_t* data_ = nullptr;
    std::size_t count_ = 0;
    std::size_t bytes_ = 0;
    bool mapped_ = false;
};

}  // namespace nexorin
