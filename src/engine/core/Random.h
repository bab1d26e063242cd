#pragma once

#include <cstdint>
#include <random>

#include "engine/core/Ambient.h"
#include "engine/core/Guid.h"

namespace Engine {

/// The app's one source of randomness, so that a seed replays a run. Also a standard random bit generator.
class Random : public Ambient<Random> {
public:
    using result_type = std::uint64_t;

    explicit Random(std::uint64_t seed) : generator(seed) {}

    /// From `min` up to but not including `max`; `min` when there is nothing between them.
    int Range(int min, int max);
    /// From `min` to `max`.
    float Range(float min, float max);
    Guid NewGuid();

    static constexpr result_type min() { return std::mt19937_64::min(); }
    static constexpr result_type max() { return std::mt19937_64::max(); }
    result_type operator()() { return generator(); }

private:
    std::mt19937_64 generator;
};

} // namespace Engine
