#include <gtest/gtest.h>

#include <vector>

#include "generators/random_source.h"

namespace nexorin {
namespace {

TEST(RandomSource, SeedOneSequences) {
    RandomSource source;
    source.Seed(1);
    EXPECT_EQ(source.low, 22695478u);
    EXPECT_EQ(source.high, 0u);
    EXPECT_EQ(source.NextLong(), 1410184549);
    EXPECT_EQ(source.NextLong(), 672584604);
    EXPECT_EQ(source.NextLong(), 1915668986);

    source.Seed(1);
    std::vector<std::int32_t> below;
    for (int i = 0; i < 6; ++i) below.push_back(source.RandomBelow(500));
    EXPECT_EQ(below, (std::vector<std::int32_t>{49, 104, 486, 444, 212, 283}));
}

TEST(RandomSource, ShortStepUsesItsOwnMultiplierAndKeepsHighWord) {
    RandomSource source;
    source.low = 1;
    source.high = 7;
    const std::int32_t value = source.NextShort();
    EXPECT_EQ(source.low, 22695478u);
    EXPECT_EQ(source.high, 7u);
    EXPECT_EQ(value, static_cast<std::int32_t>((22695478u >> 16) & 0x7FFF));
}

TEST(RandomSource, RandomBelowZeroTakesNoStepAndReseedingRestarts) {
    RandomSource a;
    RandomSource b;
    a.Seed(42);
    b.Seed(42);
    EXPECT_EQ(a.RandomBelow(0), 0);
    EXPECT_EQ(a.NextLong(), b.NextLong());

    for (int i = 0; i < 100; ++i) a.NextLong();
    a.Seed(42);
    b.Seed(42);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.RandomBelow(1000 + i), b.RandomBelow(1000 + i));
}

// The long step computed in 32-bit halves with explicit carries.
void LongStepByHalves(std::uint32_t& low, std::uint32_t& high) {
    const std::uint64_t p = static_cast<std::uint64_t>(low) * 0x4E35u;
    const std::uint64_t pPlusOne = (p & 0xFFFFFFFFull) + 1u;
    const std::uint32_t carry = static_cast<std::uint32_t>(pPlusOne >> 32);
    const std::uint32_t newHigh = high * 0x4E35u + low * 0x15Au + static_cast<std::uint32_t>(p >> 32) + carry;
    low = static_cast<std::uint32_t>(pPlusOne);
    high = newHigh;
}

TEST(RandomSource, LongStepWrapsAndCarriesIntoHighWord) {
    // The low word whose product with 20021 is 2^32 - 1 modulo 2^32: the
    // increment then carries into the high word.
    std::uint32_t inverse = 1;  // 20021^-1 mod 2^32 by Newton's iteration
    for (int i = 0; i < 5; ++i) inverse *= 2u - 20021u * inverse;
    const std::uint32_t low = 0xFFFFFFFFu * inverse;
    ASSERT_EQ(low * 20021u, 0xFFFFFFFFu);

    for (std::uint32_t high : {0u, 1u, 0x80000000u, 0xFFFFFFFFu}) {
        RandomSource source;
        source.low = low;
        source.high = high;
        std::uint32_t l = low;
        std::uint32_t h = high;
        LongStepByHalves(l, h);
        EXPECT_EQ(l, 0u);
        EXPECT_EQ(source.NextLong(), static_cast<std::int32_t>(h & 0x7FFFFFFF));
        EXPECT_EQ(source.low, l);
        EXPECT_EQ(source.high, h);
    }

    // And on an ordinary run from a seed.
    RandomSource source;
    source.Seed(9999);
    std::uint32_t l = source.low;
    std::uint32_t h = source.high;
    for (int i = 0; i < 1000; ++i) {
        LongStepByHalves(l, h);
        ASSERT_EQ(source.NextLong(), static_cast<std::int32_t>(h & 0x7FFFFFFF));
    }
}

}  // namespace
}  // namespace nexorin
