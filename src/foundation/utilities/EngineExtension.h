#pragma once

#include "foundation/utilities/StringExtension.h"

namespace Brevant {

namespace EngineExtension {

constexpr Color CloneAndSetAlpha(Color color, float alpha) {
    return {color.r, color.g, color.b, alpha};
}

template <std::derived_from<Component> T>
T& GetOrAddComponent(SceneObject& object) {
    return object.GetOrAdd<T>();
}

} // namespace EngineExtension

namespace ExtensionMethod {

using StringExtension::ToJson;

/// The names from the top of the scene down, joined with "/".
inline std::string GetPath(const SceneObject& object) {
    return object.Path();
}
inline std::string Path(const SceneObject& object) {
    return GetPath(object);
}
inline std::string Path(const Component& component) {
    return GetPath(component.Object());
}

/// From any record with the members `X` and `Y`.
template <class Plain>
Vector2 AsEngineVector2(const Plain& vector) {
    return Vector2(vector.X, vector.Y);
}
template <class Plain>
Vector3 AsEngineVector3(const Plain& vector) {
    return Vector3(vector.X, vector.Y, vector.Z);
}

} // namespace ExtensionMethod

namespace ReactiveTextExtension {

/// Shows the value on `label`, which may be any component with a `text`, until it dies or the result is cancelled.
template <class T, std::derived_from<Component> TextComponent>
Subscription SubscribeToText(const Reactive<T>& source, TextComponent& label) {
    return source.Subscribe(label, [&label](const T& value) { label.text = TextOf(value); });
}

} // namespace ReactiveTextExtension

/// The web route of a request class.
struct HttpRequestDefinitionAttribute : Attribute {
    explicit HttpRequestDefinitionAttribute(std::string route) : Route(std::move(route)) {}

    std::string Route;
};

} // namespace Brevant
