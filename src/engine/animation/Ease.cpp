#include "engine/animation/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

float Back(float t) {
    constexpr float overshoot = 1.70158f; // A tenth of the way.
    return t * t * ((overshoot + 1) * t - overshoot);
}

float Elastic(float t) {
    constexpr float period = 0.3f;
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * pi / period);
}

/// Four arcs under one gravity, each a quarter as high as the next.
float Bounce(float t) {
    const float x = (1 - t) * 2.75f;
    const auto arc = [x](float centre, float radius) { return radius * radius - (x - centre) * (x - centre); };
    return x < 1 ? arc(0, 1) : x < 2 ? arc(1.5f, 0.5f) : x < 2.5f ? arc(2.25f, 0.25f) : arc(2.625f, 0.125f);
}

/// The "In" form of each family, in the order of the enumeration. The other two forms mirror it.
constexpr std::array<float (*)(float), 7> families = {
    [](float t) { return 1 - std::cos(t * pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    Back,
    Elastic,
    Bounce,
};

} // namespace

float Eased(Ease ease, float progress) {
    if (progress >= 1)
        return 1;
    if (progress <= 0 || ease == Ease::Step)
        return 0;
    if (ease == Ease::Linear)
        return progress;

    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = families.at(index / 3);
    switch (index % 3) {
    case 0:
        return in(progress);
    case 1:
        return 1 - in(1 - progress);
    default:
        return progress < 0.5f ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
    }
}

} // namespace Engine
