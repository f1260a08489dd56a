#include "generators/random_source.h"

namespace nexorin {

namespace {

constexpr std::uint32_t kShortMultiplier = 22695477u;             // 0x015A4E35
constexpr std::uint64_t kLongMultiplier = 0x0000015A00004E35ull;  // 346 * 2^32 + 20021

}  // namespace

void RandomSource::Seed(std::uint32_t seed) {
    low = seed;
    high = 0;
    NextShort();
}

std::int32_t RandomSource::NextShort() {
    low = low * kShortMultiplier + 1u;
    return static_cast<std::int32_t>((low >> 16) & 0x7FFFu);
}

std::int32_t RandomSource::NextLong() {
    // The whole 64-bit state steps at once; unsigned arithmetic wraps mod 2^64,
    // and the increment carries from the low word into the high word.
    std::uint64_t state = (static_cast<std::uint64_t>(high) << 32) | low;
    state = state * kLongMultiplier + 1u;
    low = static_cast<std::uint32_t>(state);
    high = static_cast<std::uint32_t>(state >> 32);
    return static_cast<std::int32_t>(high & 0x7FFFFFFFu);
}

std::int32_t RandomSource::RandomBelow(std::int32_t k) {
    if (k == 0) return 0;
    // Remainder of a division truncating toward zero; NextLong is never negative.
    return NextLong() % k;
}

}  // namespace nexorin
