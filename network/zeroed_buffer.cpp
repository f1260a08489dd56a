/*
 * Holds a zero-filled array of 32-bit integers that comes from calloc or, from kMapThreshold bytes
 * up where mmap exists, from an anonymous mapping. The mapped_ flag records which, and releasing,
 * clearing and reuse depend on it. For a mapping, bytes_ is the rounded length and may exceed what
 * count_ entries need. Reset keeps a mapping that fits closely and otherwise frees the block
 * before building a new one.
 */
#include "network/zeroed_buffer.h"

#include <cstdlib>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

#include "network/errors.h"

#if defined(__unix__)
#include <sys/mman.h>
#include <unistd.h>
#define NEXORIN_HAVE_MMAP 1
#endif

namespace nexorin {
namespace {

// Below this size an ordinary zeroed allocation is just as cheap.
constexpr std::size_t kMapThreshold = std::size_t{1} << 20;
constexpr std::size_t kHugePage = std::size_t{2} << 20;

}  // namespace

ZeroedBuffer::ZeroedBuffer(std::size_t count) {
    if (count == 0) return;
    // Tested before the multiplication, which could otherwise wrap and yield too small a block.
    if (count > std::numeric_limits<std::size_t>::max() / sizeof(std::int32_t)) throw OutOfMemoryError();
    const std::size_t bytes = count * sizeof(std::int32_t);
#ifdef NEXORIN_HAVE_MMAP
    if (bytes >= kMapThreshold) {
        // Rounds up to whole 2 MiB units, so 3 MiB becomes 4 MiB; a sum that wraps ends up below
        // bytes and is caught next.
        const std::size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
        if (rounded < bytes) throw OutOfMemoryError();
        void* p = mmap(nullptr, rounded, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED) throw OutOfMemoryError();
#ifdef MADV_HUGEPAGE
        // Only a hint: the result is ignored because the mapping works with ordinary pages too.
        madvise(p, rounded, MADV_HUGEPAGE);
#endif
        data_ = static_cast<std::int32_t*>(p);
        count_ = count;
        bytes_ = rounded;
        mapped_ = true;
        return;
    }
#endif
    void* p = std::calloc(count, sizeof(std::int32_t));
    if (p == nullptr) throw OutOfMemoryError();
    data_ = static_cast<std::int32_t*>(p);
    count_ = count;
    bytes_ = bytes;
}

ZeroedBuffer::~ZeroedBuffer() { Release(); }

// Emptying the source leaves one owner, so its destructor finds a null pointer and frees nothing.
ZeroedBuffer::ZeroedBuffer(ZeroedBuffer&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      count_(std::exchange(other.count_, 0)),
      bytes_(std::exchange(other.bytes_, 0)),
      mapped_(std::exchange(other.mapped_, false)) {}

ZeroedBuffer& ZeroedBuffer::operator=(ZeroedBuffer&& other) noexcept {
    if (this != &other) {
        Release();
        data_ = std::exchange(other.data_, nullptr);
        count_ = std::exchange(other.count_, 0);
        bytes_ = std::exchange(other.bytes_, 0);
        mapped_ = std::exchange(other.mapped_, false);
    }
    return *this;
}

void ZeroedBuffer::Clear() {
    if (data_ == nullptr) return;
#if defined(NEXORIN_HAVE_MMAP) && defined(MADV_DONTNEED)
    // Private anonymous pages read back as zero after MADV_DONTNEED.
    if (mapped_ && madvise(data_, bytes_, MADV_DONTNEED) == 0) return;
#endif
    std::memset(data_, 0, count_ * sizeof(std::int32_t));
}

void ZeroedBuffer::Reset(std::size_t count) {
#ifdef NEXORIN_HAVE_MMAP
    const std::size_t needed = count * sizeof(std::int32_t);
    // Spare room may be at most a quarter of the need: a 10 MiB mapping is kept for 8 MiB (2
    // spare, 2 allowed) but not for 7 MiB (3 spare, 1.75 allowed). The count test rejects a
    // product that wrapped.
    const bool reusable = mapped_ && count <= std::numeric_limits<std::size_t>::max() / sizeof(std::int32_t) &&
                          needed >= kMapThreshold && needed <= bytes_ && bytes_ - needed <= needed / 4;
    if (reusable) {
        ZeroResidentPages();
        count_ = count;
        return;
    }
#endif
    // Freed first, so the old and new blocks are never held together and a throw leaves this
    // empty.
    Release();
    *this = ZeroedBuffer(count);
}

void ZeroedBuffer::ZeroResidentPages() {
#if defined(NEXORIN_HAVE_MMAP)
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const std::size_t pages = bytes_ / page;
    std::vector<unsigned char> resident(pages);
    if (mincore(data_, bytes_, resident.data()) != 0) {
        std::memset(data_, 0, bytes_);
        return;
    }
    char* base = reinterpret_cast<char*>(data_);
    for (std::size_t p = 0; p < pages;) {
        if ((resident[p] & 1) == 0) {
            ++p;
            continue;
        }
        // Joins neighbouring resident pages into one run, cleared by a single memset.
        std::size_t q = p;
        while (q < pages && (resident[q] & 1) != 0) ++q;
        std::memset(base + p * page, 0, (q - p) * page);
        p = q;
    }
#else
    std::memset(data_, 0, count_ * sizeof(std::int32_t));
#endif
}

void ZeroedBuffer::Release() {
    if (data_ == nullptr) return;
#ifdef NEXORIN_HAVE_MMAP
    if (mapped_) {
        munmap(data_, bytes_);
    } else {
        std::free(data_);
    }
#else
    std::free(data_);
#endif
    data_ = nullptr;
    count_ = 0;
    bytes_ = 0;
    mapped_ = false;
}

}  // namespace nexorin
