#pragma once

#include <numeric>
#include <stdexcept>
#include <string_view>

#include "engine/core/OrderedMap.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/SceneObject.h"
#include "template/Prelude.h"

namespace Engine {
class Camera;
class RectTransform;
} // namespace Engine

namespace Kandrel::KandrelExtension {

inline bool IsNullOrEmpty(std::optional<std::string_view> text) {
    return !text || text->empty();
}

/// An index with a chance in proportion to its weight; `defaultIndex` when the weights choose none.
std::size_t RandomIndexWithWeight(std::span<const float> weights, std::size_t defaultIndex);

template <class T>
T RandomGachaWithWeight(const std::vector<T>& elements, const std::vector<float>& weights,
                        std::size_t defaultElementIndex = 0) {
    if (elements.empty() || elements.size() != weights.size())
        throw std::invalid_argument("Invalid input");
    return elements.at(RandomIndexWithWeight(weights, defaultElementIndex));
}

template <class T, class Weight>
T RandomGachaWithWeight(const OrderedMap<T, Weight>& dictionary, std::size_t defaultElementIndex = 0) {
    std::vector<T> elements;
    std::vector<float> weights;
    for (const auto& [element, weight] : dictionary) {
        elements.push_back(element);
        weights.push_back(static_cast<float>(weight));
    }
    return RandomGachaWithWeight(elements, weights, defaultElementIndex);
}

/// Hands `everyCycle` a random item at once and then every cycle until the cooldown has run out, and then
/// `onComplete` the item at `finalItemIndex` (a random one for -1). Either may be empty. Ends early with its owner.
template <class T>
Task<> GachaItemWithTimer(const Owner&, std::vector<T> items, std::type_identity_t<std::function<void(T)>> onComplete,
                          std::type_identity_t<std::function<void(T)>> everyCycle, float currentCooldownTime = 1,
                          float currentCycle = 0.5f, int finalItemIndex = -1) {
    const auto randomIndex = [&] { return Random::Current().Range(0, static_cast<int>(items.size())); };
    for (;; currentCooldownTime -= currentCycle) {
        if (everyCycle)
            everyCycle(items.at(randomIndex()));
        if (currentCooldownTime <= 0)
            break;
        co_await Delay(currentCycle);
    }
    if (onComplete)
        onComplete(items.at(finalItemIndex == -1 ? randomIndex() : finalItemIndex));
}

struct Bounds {
    Vector3 center{};
    Vector3 extents{};
};

Vector3 RandomPointInBounds(const Bounds& bounds);
inline Vector2 Random2DPointInBounds(const Bounds& bounds) {
    return RandomPointInBounds(bounds);
}
/// In the rectangle's own coordinates. A canvas is drawn without a camera.
Vector2 GetRandomPointInRectTransform(const RectTransform& rect);
/// Where the main camera shows `worldPosition`, in the coordinates of `rootUIShow`.
Vector3 GetUIPositionFromWorldPosition(const SceneObject& rootUIShow, Vector3 worldPosition);
/// The object's Euler angles with signs, as an editor shows them.
Vector3 GetRealRotationFromInSpector(const SceneObject& object);

} // namespace Kandrel::KandrelExtension
