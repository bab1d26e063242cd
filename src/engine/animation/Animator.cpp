/*
 * Turns each parameter's value into a point on its keyframes, in every frame while the component
 * runs. SetFloat only stores a target; Animate moves the shown value towards it and poses by that.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"

namespace Engine {

const Animator::Parameter& Animator::ParameterOf(std::string_view name) const {
    const auto found = parameters.find(std::string(name));
    if (found == parameters.end())
        throw std::out_of_range(fmt::format("{} has no parameter '{}'", DebugName(), name));
    return found->second;
}

float Animator::GetFloat(std::string_view name) const {
    return ParameterOf(name).value;
}

void Animator::SetFloat(std::string_view name, float value) {
    // Comes before the write, so that the follower takes the content's value as its initial one.
    Prepare();
    const_cast<Parameter&>(ParameterOf(name)).value = value;
}

void Animator::Prepare() {
    if (!followers.empty())
        return;
    for (const auto& [name, parameter] : parameters)
        followers.push_back({name, pose.Bind(parameter.animate, Object()), parameter.value, parameter.value});
}

void Animator::OnEnable() {
    for (Follower& follower : followers)
        follower.shown = follower.initial;
    StartAnimating();
}

bool Animator::Animate() {
    Prepare();
    for (Follower& follower : followers) {
        const Parameter& parameter = ParameterOf(follower.name);
        // With a damping of 0.2 and a step of 0.1 the lag is 0.61, so a pose at 0 bound for 10
        // gets to 3.9.
        const float lag = parameter.damping > 0 ? std::exp(-Time::DeltaTime() / parameter.damping) : 0;
        follower.shown = std::lerp(parameter.value, follower.shown, lag);
        // Before its first key a curve gives no value, so lower numbers are held at the earliest
        // key.
        if (parameter.animate)
            pose.Add(follower.binding, std::max<double>(follower.shown, parameter.animate->Start()));
    }
    pose.Apply();
    return true;
}

} // namespace Engine
