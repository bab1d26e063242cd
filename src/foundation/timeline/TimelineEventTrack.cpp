/*
 * Turns a text key into a method call on a component of the object bound to the track. The target
 * travels from the player's binding to the clips in CreateMixer, and from a clip to its behaviour
 * in CreateBehaviour. OnEnter then resolves the key, keeps the result for later entries and
 * invokes the method with the argument text.
 */
#include "foundation/timeline/TimelineEventTrack.h"

#include <algorithm>

#include <boost/algorithm/string/case_conv.hpp>

#include "engine/animation/TimelinePlayer.h"
#include "engine/core/Log.h"

namespace Brevant {
namespace {

bool IsOrExtends(const TypeInfo& type, std::string_view fullName) {
    return type.fullName == fullName ||
           std::ranges::any_of(type.bases, [&](const BaseInfo& base) { return base.type().fullName == fullName; });
}

} // namespace

EventInvocationInfo::EventInvocationInfo(std::string key, const Ref<SceneObject>& target, bool withParameter)
    : Key(std::move(key)) {
    // Splits at the last dot: "Game.Door.Open" gives the type "Game.Door" and the method "Open". A
    // key with nothing before or after that dot is refused.
    const std::size_t dot = Key.rfind('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == Key.size())
        throw std::runtime_error("Unable to parse callback method: " + Key);
    if (!target)
        throw std::runtime_error("No target set for key " + Key);

    const std::string typeName = Key.substr(0, dot);
    const auto components = target->Components();
    // The first match in component order wins, so a base type's name in the key picks whichever
    // derived component comes first.
    const auto component =
        std::ranges::find_if(components, [&](const auto& c) { return IsOrExtends(*c->Reflected().type, typeName); });
    if (component == components.end())
        throw std::runtime_error("Unable to find target behaviour: key " + Key + " typename " + typeName);
    TargetBehaviour = component->get();

    const auto& methods = TargetBehaviour->Reflected().type->methods;
    // Name and presence of a parameter must both match, which tells two overloads apart. Without a
    // match MethodInfo stays null and Invoke does nothing.
    const auto method = std::ranges::find_if(methods, [&](const Engine::MethodInfo& candidate) {
        return candidate.name == Key.substr(dot + 1) && (candidate.parameter != nullptr) == withParameter;
    });
    if (method != methods.end())
        MethodInfo = &*method;
}

void EventInvocationInfo::Invoke(bool withParameter, const std::string& argument) const {
    if (!MethodInfo || !TargetBehaviour || (MethodInfo->parameter != nullptr) != withParameter)
        return;
    Boxed value;
    if (withParameter) {
        const TypeInfo& type = MethodInfo->parameter();
        // Enums pass although they are not in the list, since they are set through their integer
        // value below.
        if (type.kind != TypeKind::Enum && std::ranges::count(SupportedTypes, type.id) == 0) {
            Log::Info(
                fmt::format("Could not parse argument value {} for method {}. Ignoring", argument, MethodInfo->name));
            return;
        }
        value = type.Create();
        // An enum argument is the number as text, not the enumerator's name. For a bool, lower
        // case lets "True" read like "true".
        if (type.kind == TypeKind::Enum)
            type.setInteger(value.object.get(), ParseAs<int>(argument).value_or(0));
        else
            FromText(value.View(), type.kind == TypeKind::Bool ? boost::to_lower_copy(argument) : argument);
    }
    MethodInfo->invoke(TargetBehaviour->Reflected().address, value.object.get());
}

void TimelineEventBehaviour::OnEnter(const TimelineFrame& frame) {
    if (!frame.isFirst && frame.deltaTime <= 0)
        return;
    if (HandlerKey.empty() || boost::to_lower_copy(HandlerKey) == "none")
        return;
    // If the constructor throws, the optional is left empty, so the next entry tries the lookup
    // again.
    if (!invocationInfo || invocationInfo->Key != HandlerKey)
        invocationInfo.emplace(HandlerKey, TargetObject, IsMethodWithParam);
    invocationInfo->Invoke(IsMethodWithParam, ArgValue);
}

std::unique_ptr<ClipBehaviour> TimelineEventClip::CreateBehaviour() const {
    auto behaviour = std::make_unique<TimelineEventBehaviour>(Template);
    behaviour->TargetObject = TrackTargetObject;
    return behaviour;
}

std::unique_ptr<TrackMixer> TimelineEventTrack::CreateMixer(TimelinePlayer& player) {
    // Has to come before any behaviour is created, as CreateBehaviour copies the target out of the
    // clip.
    for (TimelineEventClip& clip : clips)
        clip.TrackTargetObject = player.BindingOf(*this);
    return TrackOf::CreateMixer(player);
}

} // namespace Brevant
