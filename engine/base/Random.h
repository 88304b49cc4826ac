#pragma once

#include <cstdint>
#include <memory>

namespace engine {

/// A 32-bit Mersenne Twister. The same seed gives the same game.
class Random {
public:
    explicit Random(std::uint32_t seed);
    ~Random();

    /// From `low` to `high`, both included.
    int between(int low, int high);
    /// From 0 up to, but not including, 1.
    float unit();

private:
    // Out of sight, because <random> is slow to compile and nearly every file sees this one.
    struct Generator;
    std::unique_ptr<Generator> generator_;
};

} // namespace engine
