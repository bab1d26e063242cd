#pragma once

#include <deque>

#include "engine/animation/Keyframes.h"

namespace Engine {

/// The properties that one component animates, each with its rest value: what it held when it was first bound.
/// A frame is any number of `Add` calls and then `Apply`.
class Pose {
    struct Channel;

public:
    /// Keyframes tied to the objects of a scene. It must not outlive its pose.
    struct Binding {
        std::shared_ptr<const Keyframes> keyframes;
        /// One for each property; null where the object or component is missing.
        std::vector<Channel*> channels;
    };

    /// Logs a content error for each object or component that is not there.
    Binding Bind(std::shared_ptr<const Keyframes> keyframes, const SceneObject& root);

    /// Weights that add up to less than 1 leave the remainder to the rest value.
    void Add(const Binding& binding, double time, float weight = 1);
    /// Writes what was added. A property that was written last time and got nothing now goes back to rest.
    void Apply();
    /// Forgets what was added.
    void Discard();
    /// Takes back the relative motion that is under way, so that an interrupted hop leaves nobody in the air.
    void Settle();

private:
    struct Channel {
        Ref<Owner> holder;
        /// The holder as the property's type.
        void* address = nullptr;
        float* number = nullptr;
        const MemberInfo* member = nullptr;
        Keyframes::Property::Kind kind{};
        float rest = 0;
        Boxed restChoice;

        float sum = 0;
        float weight = 0;
        float sway = 0;
        const Boxed* choice = nullptr;
        bool written = false;
        float writtenSway = 0;
    };

    static void Write(Channel& channel, float value, const Boxed* choice);
    Channel& ChannelOf(const Keyframes::Property& property, const SceneObject& root);

    /// A deque, because bindings point into it.
    std::deque<Channel> channels;
};

} // namespace Engine
