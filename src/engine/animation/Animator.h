#pragma once

#include "engine/animation/Animated.h"
#include "engine/animation/Pose.h"
#include "engine/core/OrderedMap.h"

namespace Engine {

/// Poses objects by numbers that code sets. While it is disabled, everything stays where it is; when it is enabled
/// again, a damped pose sets out from the value that the content gave its parameter.
class Animator final : public Animated {
public:
    struct Parameter {
        float value = 0;
        /// The seconds in which the pose covers about two thirds of its way to a new value.
        float damping = 0;
        /// Keyed by the parameter's value in place of time.
        std::shared_ptr<Keyframes> animate;

        DESCRIBE(Parameter, (), value, damping, animate)
    };

    /// Both throw `std::out_of_range` for a parameter that the animator does not have.
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

    OrderedMap<std::string, Parameter> parameters;

private:
    struct Follower {
        std::string name;
        Pose::Binding binding;
        float initial;
        float shown;
    };

    void OnEnable() override;
    bool Animate() override;
    void Prepare();
    const Parameter& ParameterOf(std::string_view name) const;

    Pose pose;
    std::vector<Follower> followers;

    DESCRIBE(Animator, (Animated), parameters)
};

} // namespace Engine
