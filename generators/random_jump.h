#pragma once
// The seeded source moved ahead by many long steps at once. A long step is
// the affine map S -> S * A + 1 (mod 2^64); k of them are the map
// S -> S * A^k + (A^(k-1) + ... + A + 1), found by squaring in 64 steps at
// most. A thread whose draws start at a known position of the one sequence
// starts there at once, and takes exactly the numbers the sequence holds
// there.

#include <cstdint>

#include "generators/random_source.h"

namespace nexorin {

// The source as it stands after `steps` more NextLong calls.
inline RandomSource AdvancedByLongSteps(RandomSource source, std::uint64_t steps) {
    std::uint64_t multiplier = 0x0000015A00004E35ull;  // one step
    std::uint64_t increment = 1;
    std::uint64_t totalMultiplier = 1;  // the steps taken so far
    std::uint64_t totalIncrement = 0;
    for (; steps > 0; steps >>= 1) {
        if ((steps & 1) != 0) {
            totalMultiplier *= multiplier;
            totalIncrement = totalIncrement * multiplier + increment;
        }
        increment *= multiplier + 1;
        multiplier *= multiplier;
    }
    const std::uint64_t state = (static_cast<std::uint64_t>(source.high) << 32) | source.low;
    const std::uint64_t moved = state * totalMultiplier + totalIncrement;
    source.low = static_cast<std::uint32_t>(moved);
    source.high = static_cast<std::uint32_t>(moved >> 32);
    return source;
}

}  // namespace nexorin
