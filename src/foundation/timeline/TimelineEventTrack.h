#pragma once

#include <array>

#include "foundation/timeline/TemplateClip.h"

namespace Brevant {

/// A method of a component, found by a key of the form "Namespace.Type.Method". Only the methods that the component's
/// description lists can be found, so content can call nothing that was not offered to it.
class EventInvocationInfo {
public:
    static inline const std::array<std::type_index, 4> SupportedTypes = {typeid(std::string), typeid(float),
                                                                         typeid(int), typeid(bool)};

    /// Throws for a malformed key, an empty target, or a target without such a component.
    EventInvocationInfo(std::string key, const Ref<SceneObject>& target, bool withParameter);

    /// Does nothing when no method was found. An argument that does not read as the parameter's type gives zero.
    void Invoke(bool withParameter, const std::string& argument) const;

    Ref<Component> TargetBehaviour;
    const Engine::MethodInfo* MethodInfo = nullptr;
    std::string Key;
};

/// Calls a method as its clip starts.
class TimelineEventBehaviour final : public ClipBehaviour {
public:
    void OnEnter(const TimelineFrame& frame) override;

    /// Empty or "None" for no call.
    std::string HandlerKey;
    bool IsMethodWithParam = false;
    /// Concerns previews outside the running app only; the app always makes the call.
    bool InvokeEventsInEditMode = false;
    Ref<SceneObject> TargetObject;
    std::string ArgValue;
    std::optional<EventInvocationInfo> invocationInfo;

    DESCRIBE(TimelineEventBehaviour, (), HandlerKey, IsMethodWithParam, InvokeEventsInEditMode, ArgValue)
};

class TimelineEventClip final : public TemplateClip<TimelineEventBehaviour> {
public:
    std::unique_ptr<ClipBehaviour> CreateBehaviour() const override;

    Ref<SceneObject> TrackTargetObject;

    DESCRIBE(TimelineEventClip, (TemplateClip))
};
using TimelineEventMixerBehaviour = TrackMixer;

class TimelineEventTrack final : public TrackOf<TimelineEventClip, TimelineEventMixerBehaviour> {
public:
    std::unique_ptr<TrackMixer> CreateMixer(TimelinePlayer& player) override;

    DESCRIBE(TimelineEventTrack, (TrackOf))
};

} // namespace Brevant
