/*
 * Lets several sets of keyframes drive the same values. Bind resolves each property to a channel,
 * and properties that reach the same value share one. In a frame, Add gathers weighted values in
 * the channels, then one Apply averages them, fills up with the resting value, writes and clears.
 * Settle takes unfinished relative movement back out of the objects, and Discard drops what was
 * gathered but not yet applied.
 */
#include "engine/animation/Pose.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

namespace Engine {
namespace {

using Kind = Keyframes::Property::Kind;

/// The object or component that has the property, and the same as the property's type.
std::pair<Owner*, void*> FindHolder(const Keyframes::Property& property, const SceneObject& root) {
    const Ref<SceneObject> object = root.Find(property.path);
    if (!object)
        property.source.Fail(fmt::format("there is no object '{}' from {}", property.path, root.Path()));
    if (property.holder->id == typeid(SceneObject))
        return {&*object, &*object};
    // A component of a derived type will do, and the first that fits is taken. The address is that
    // of its part of the holder's type, from which the members are reached.
    for (const auto& component : object->Components()) {
        const ObjectRef self = component->Reflected();
        if (void* address = self.type->Upcast(self.address, property.holder->id))
            return {component.get(), address};
    }
    property.source.Fail(fmt::format("expected a {} on {}", property.holder->name, object->Path()));
}

} // namespace

Pose::Binding Pose::Bind(std::shared_ptr<const Keyframes> keyframes, const SceneObject& root) {
    Binding binding{std::move(keyframes), {}};
    if (!binding.keyframes)
        return binding;
    std::string lastError;
    for (const Keyframes::Property& property : binding.keyframes->Properties()) {
        // The slot comes before the attempt and stays null if that fails, so channels and
        // properties keep the same indices.
        Channel*& channel = binding.channels.emplace_back();
        try {
            channel = &ChannelOf(property, root);
        } catch (const ContentError& error) {
            // The axes of one entry fail with the same message, which is logged once.
            if (std::exchange(lastError, error.what()) != error.what())
                Log::Error(lastError);
        }
    }
    return binding;
}

Pose::Channel& Pose::ChannelOf(const Keyframes::Property& property, const SceneObject& root) {
    const auto [holder, address] = FindHolder(property, root);
    Channel channel;
    channel.holder = holder;
    channel.address = address;
    channel.kind = property.kind;
    if (property.kind == Kind::Number) {
        void* value = address;
        for (const MemberInfo* member : property.members)
            value = member->access(value);
        channel.number = static_cast<float*>(value);
        channel.rest = *channel.number;
    } else if (property.kind == Kind::Choice) {
        channel.member = property.members.front();
        channel.restChoice = property.holder->Create();
        channel.member->assign(channel.restChoice.object.get(), address);
    } else {
        const auto* object = dynamic_cast<SceneObject*>(holder);
        channel.rest = (object ? object->IsActiveSelf() : static_cast<Component*>(holder)->IsEnabled()) ? 1 : 0;
    }

    // A known channel keeps its first rest; a clip bound while another shows would otherwise take
    // an animated value for the resting one. Bindings hold the returned address, so channels must
    // not move.
    const auto known = std::ranges::find_if(channels, [&](const Channel& other) {
        return other.holder == channel.holder && other.number == channel.number && other.member == channel.member;
    });
    return known != channels.end() ? *known : channels.emplace_back(std::move(channel));
}

void Pose::Add(const Binding& binding, double time, float weight) {
    for (std::size_t i = 0; i < binding.channels.size(); ++i) {
        Channel* channel = binding.channels[i];
        const Keyframes::Property& property = binding.keyframes->Properties()[i];
        // Before its first key a property adds neither value nor weight.
        const auto value = channel ? property.curve.ValueAt(time, channel->rest) : std::nullopt;
        if (!value)
            continue;
        // Choices do not blend: the heavier one shows.
        if (property.kind == Kind::Choice && weight >= channel->weight)
            channel->choice = &property.choices[static_cast<std::size_t>(*value)];
        channel->sum += *value * weight;
        channel->sway += property.curve.SwayAt(time) * weight;
        channel->weight += weight;
    }
}

void Pose::Apply() {
    // By index: activating an object runs callbacks, and those may bind more.
    for (std::size_t i = 0; i < channels.size(); ++i) {
        Channel& channel = channels[i];
        const float weight = std::exchange(channel.weight, 0);
        const float sum = std::exchange(channel.sum, 0);
        const Boxed* choice = std::exchange(channel.choice, nullptr);
        // Scaled like the value written below, so that Settle can take off what went in.
        channel.writtenSway = std::exchange(channel.sway, 0) / std::max(weight, 1.f);
        // One more write after the last contribution puts the value back to rest; from then on the
        // channel leaves it alone.
        const bool wasWritten = std::exchange(channel.written, weight > 0);
        // Weights of 1 or more in total average, smaller ones mix with the rest: 10 at 0.25 over a
        // rest of 2 gives 2.5 + 1.5 = 4.
        if (channel.holder && (weight > 0 || wasWritten))
            Write(channel, weight >= 1 ? sum / weight : sum + channel.rest * (1 - weight), choice);
    }
}

// Switches blend as numbers from 0 to 1 and are on from 0.5.
void Pose::Write(Channel& channel, float value, const Boxed* choice) {
    if (channel.kind == Kind::Number)
        *channel.number = value;
    else if (channel.kind == Kind::Choice)
        channel.member->assign(channel.address, (choice ? *choice : channel.restChoice).object.get());
    else if (auto* object = dynamic_cast<SceneObject*>(channel.holder.TryGet()))
        object->SetActive(value >= 0.5f);
    else
        static_cast<Component&>(*channel.holder).SetEnabled(value >= 0.5f);
}

// `written` stays as it is, so an Apply with nothing added still returns the values to rest.
void Pose::Discard() {
    for (Channel& channel : channels) {
        channel.sum = channel.weight = channel.sway = 0;
        channel.choice = nullptr;
    }
}

// A value shaken from 5 to 7 goes back to 5, while absolute animation stays where it got to. A
// second call changes nothing.
void Pose::Settle() {
    for (Channel& channel : channels) {
        if (channel.number && channel.holder)
            *channel.number -= std::exchange(channel.writtenSway, 0);
    }
}

} // namespace Engine
