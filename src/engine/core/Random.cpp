#include "engine/core/Random.h"

#include <cmath>

#include <boost/uuid/random_generator.hpp>

namespace Engine {

int Random::Range(int min, int max) {
    return max <= min ? min : std::uniform_int_distribution(min, max - 1)(generator);
}

float Random::Range(float min, float max) {
    return std::lerp(min, max, std::uniform_real_distribution<float>()(generator));
}

Guid Random::NewGuid() {
    Guid guid;
    std::ranges::copy(boost::uuids::basic_random_generator(generator)(), guid.bytes.begin());
    return guid;
}

} // namespace Engine
