/*
 * Draws numbers through a distribution made afresh for each call, so the twister is the only state
 * kept between draws.
 */
#include "engine/base/Random.h"

#include <random>

namespace engine {

struct Random::Generator {
    std::mt19937 twister;
};

Random::Random(std::uint32_t seed) : generator_(std::make_unique<Generator>(Generator{std::mt19937(seed)})) {}

Random::~Random() = default;

// `low` must not be above `high`.
int Random::between(int low, int high) {
    return std::uniform_int_distribution(low, high)(generator_->twister);
}

float Random::unit() {
    return std::uniform_real_distribution<float>()(generator_->twister);
}

} // namespace engine
