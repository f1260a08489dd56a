#pragma once
// A fixed-size set of vertex indices as 64-bit words, for the set algebra of
// the independent-set search.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace nexorin {

class VertexBitset {
public:
    VertexBitset() = default;
    explicit VertexBitset(std::size_t bits) : words_((bits + 63) / 64, 0) {}

    void Set(std::size_t i) { words_[i / 64] |= std::uint64_t{1} << (i % 64); }
    void Reset(std::size_t i) { words_[i / 64] &= ~(std::uint64_t{1} << (i % 64)); }
    bool Test(std::size_t i) const { return (words_[i / 64] >> (i % 64)) & 1u; }

    bool Any() const {
        return std::ranges::any_of(words_, [](std::uint64_t w) { return w != 0; });
    }
    std::size_t Count() const {
        std::size_t c = 0;
        for (const std::uint64_t w : words_) c += static_cast<std::size_t>(std::popcount(w));
        return c;
    }
    // Lowest member; the set must not be empty.
    std::size_t First() const {
        std::size_t k = 0;
        while (words_[k] == 0) ++k;
        return k * 64 + static_cast<std::size_t>(std::countr_zero(words_[k]));
    }
    // Highest member; the set must not be empty.
    std::size_t Last() const {
        std::size_t k = words_.size() - 1;
        while (words_[k] == 0) --k;
        return k * 64 + 63 - static_cast<std::size_t>(std::countl_zero(words_[k]));
    }
    // Lowest member at or after `from`, or `limit` when there is none.
    std::size_t NextFrom(std::size_t from, std::size_t limit) const {
        std::size_t k = from / 64;
        if (k >= words_.size()) return limit;
        std::uint64_t w = words_[k] & (~std::uint64_t{0} << (from % 64));
        while (w == 0) {
            if (++k == words_.size()) return limit;
            w = words_[k];
        }
        return k * 64 + static_cast<std::size_t>(std::countr_zero(w));
    }

    void AssignAnd(const VertexBitset& a, const VertexBitset& b) {
        words_.resize(a.words_.size());
        for (std::size_t k = 0; k < words_.size(); ++k) words_[k] = a.words_[k] & b.words_[k];
    }
    void AndWith(const VertexBitset& other) {
        for (std::size_t k = 0; k < words_.size(); ++k) words_[k] &= other.words_[k];
    }
    // AndWith on the words holding members at or after i only; for sets
    // known to have no member below i.
    void AndWithFrom(const VertexBitset& other, std::size_t i) {
        for (std::size_t k = i / 64; k < words_.size(); ++k) words_[k] &= other.words_[k];
    }
    void AssignAndNot(const VertexBitset& a, const VertexBitset& b) {
        words_.resize(a.words_.size());
        for (std::size_t k = 0; k < words_.size(); ++k) words_[k] = a.words_[k] & ~b.words_[k];
    }
    void AndNotWith(const VertexBitset& other) {
        for (std::size_t k = 0; k < words_.size(); ++k) words_[k] &= ~other.words_[k];
    }
    void OrWith(const VertexBitset& other) {
        for (std::size_t k = 0; k < words_.size(); ++k) words_[k] |= other.words_[k];
    }
    // Members of this set that are also in other.
    std::size_t CountAnd(const VertexBitset& other) const {
        std::size_t c = 0;
        for (std::size_t k = 0; k < words_.size(); ++k)
            c += static_cast<std::size_t>(std::popcount(words_[k] & other.words_[k]));
        return c;
    }
    static constexpr std::size_t kNone = ~std::size_t{0};
    static constexpr std::size_t kMany = ~std::size_t{0} - 1;
    // The one member of this set that is not in other; kNone when there is
    // no such member, kMany when there are several. Counts without popcount.
    std::size_t SoleMemberNotIn(const VertexBitset& other) const {
        std::size_t found = kNone;
        for (std::size_t k = 0; k < words_.size(); ++k) {
            const std::uint64_t w = words_[k] & ~other.words_[k];
            if (w == 0) continue;
            if (found != kNone || (w & (w - 1)) != 0) return kMany;
            found = k * 64 + static_cast<std::size_t>(std::countr_zero(w));
        }
        return found;
    }
    // Lowest member that is not in other; kNone when there is none.
    std::size_t FirstNotIn(const VertexBitset& other) const {
        for (std::size_t k = 0; k < words_.size(); ++k) {
            const std::uint64_t w = words_[k] & ~other.words_[k];
            if (w != 0) return k * 64 + static_cast<std::size_t>(std::countr_zero(w));
        }
        return kNone;
    }
    // Lowest member that is also in other; kNone when there is none.
    std::size_t FirstAlsoIn(const VertexBitset& other) const {
        for (std::size_t k = 0; k < words_.size(); ++k) {
            const std::uint64_t w = words_[k] & other.words_[k];
            if (w != 0) return k * 64 + static_cast<std::size_t>(std::countr_zero(w));
        }
        return kNone;
    }
    // Whether every member of this set is also in other.
    bool IsSubsetOf(const VertexBitset& other) const {
        for (std::size_t k = 0; k < words_.size(); ++k) {
            if ((words_[k] & ~other.words_[k]) != 0) return false;
        }
        return true;
    }
    bool Intersects(const VertexBitset& other) const {
        for (std::size_t k = 0; k < words_.size(); ++k) {
            if ((words_[k] & other.words_[k]) != 0) return true;
        }
        return false;
    }
    // Whether every member of this set that is in within is also in other.
    bool WithinIsSubsetOf(const VertexBitset& within, const VertexBitset& other) const {
        for (std::size_t k = 0; k < words_.size(); ++k) {
            if ((words_[k] & within.words_[k] & ~other.words_[k]) != 0) return false;
        }
        return true;
    }
    // Calls f(i) for every member in increasing order; f must not change
    // this set.
    template <typename F>
    void ForEach(F&& f) const {
        for (std::size_t k = 0; k < words_.size(); ++k) {
            std::uint64_t w = words_[k];
            while (w != 0) {
                f(k * 64 + static_cast<std::size_t>(std::countr_zero(w)));
                w &= w - 1;
            }
        }
    }

    // Removes every member below i.
    void ClearBelow(std::size_t i) {
        for (std::size_t k = 0; k < i / 64 && k < words_.size(); ++k) words_[k] = 0;
        if (i / 64 < words_.size()) words_[i / 64] &= ~std::uint64_t{0} << (i % 64);
    }

    // The words themselves, for loops that keep to a range of them.
    std::size_t WordCount() const { return words_.size(); }
    std::uint64_t* Words() { return words_.data(); }
    const std::uint64_t* Words() const { return words_.data(); }

private:
    std::vector<std::uint64_t> words_;
};

}  // namespace nexorin
