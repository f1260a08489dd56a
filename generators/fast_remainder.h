#pragma once
// The remainder of a 32-bit number by a divisor fixed for many divisions,
// with two multiplications instead of a division (Lemire, Kaser and Kurz,
// "Faster remainder by direct computation", 2019): exact for every
// dividend and divisor below 2^32, so value % divisor to the bit.

#include <cstdint>

namespace nexorin {

class FastRemainder {
public:
    explicit FastRemainder(std::uint32_t divisor)
        : divisor_(divisor), inverse_(divisor == 0 ? 0 : UINT64_MAX / divisor + 1) {}

    // value % divisor; divisor must not be 0.
    std::uint32_t Of(std::uint32_t value) const {
        const std::uint64_t fraction = inverse_ * value;
        return static_cast<std::uint32_t>((static_cast<unsigned __int128>(fraction) * divisor_) >> 64);
    }

private:
    std::uint64_t divisor_;
    std::uint64_t inverse_;
};

}  // namespace nexorin
