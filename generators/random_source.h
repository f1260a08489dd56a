#pragma once
// The one seeded pseudo-random source, fixed bit for bit so that a seed
// always gives the same network. State S = H * 2^32 + L.
//   short step: L <- L * 22695477 + 1 (mod 2^32), H untouched
//   long step:  S <- S * 0x0000015A00004E35 + 1 (mod 2^64)

#include <cstdint>

namespace nexorin {

class RandomSource {
public:
    // L <- seed, H <- 0, then one short step.
    void Seed(std::uint32_t seed);
    // One short step; returns (L >> 16) & 0x7FFF.
    std::int32_t NextShort();
    // One long step; returns H & 0x7FFFFFFF.
    std::int32_t NextLong();
    // NextLong() mod k for k > 0; 0 without a step for k == 0.
    std::int32_t RandomBelow(std::int32_t k);

    std::uint32_t low = 0;
    std::uint32_t high = 0;
};

}  // namespace nexorin
