#pragma once

#include <deque>

#include "engine/animation/Ease.h"
#include "engine/assets/Asset.h"
#include "engine/assets/ContentNode.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// What happens when the play head reaches the end.
enum class WrapMode {
    None, ///< It stops.
    Hold, ///< It goes on showing the last moment.
    Loop
};
BOOST_DESCRIBE_ENUM(WrapMode, None, Hold, Loop)

/// One number over time: `{0: 0, 0.3 OutBack: 1}`, or a list of such runs of keys. See docs/content.md.
class Curve final : public Asset {
public:
    /// The number that a key's value stands for; none to leave the key out.
    using ValueReader = std::function<std::optional<float>(const ContentNode&)>;

    void Read(const ContentNode& node, ContentReader& reader) override;
    /// Adds the runs in `node`. A `stepped` curve never takes values between its keys.
    void AddRuns(const ContentNode& node, ContentReader& reader, const ValueReader& readValue, bool stepped);

    /// The absolute run that began last, or else `rest`, plus every relative run; none before the first key.
    std::optional<float> ValueAt(double time, float rest = 0) const;
    /// What the relative runs that are under way add at that time.
    float SwayAt(double time) const;
    double Start() const;
    /// An endless run counts with one pass.
    double End() const;

private:
    struct Key {
        double time;
        float value;
        /// Of the way to this key.
        Ease ease;
    };
    struct Run {
        std::vector<Key> keys;
        /// Infinite for an endless run.
        double passes = 1;
        bool relative = false;
        bool smooth = false;

        double Start() const { return keys.front().time; }
        double Period() const { return keys.back().time - Start(); }
        bool IsOver(double time) const { return Period() <= 0 || time >= Start() + Period() * passes; }
        float ValueAt(double time) const;
        double SlopeAt(std::size_t index) const;
    };

    /// By their starts.
    std::vector<Run> runs;

    DESCRIBE(Curve, (Asset))
};

/// The one keyframe format: objects by path, their properties by name, and a curve for each.
///
///     Puppy/Tail:
///       rotation.z: {0: -15, 0.25: 15, 0.5: -15, repeat: forever}
///       SpriteRenderer.color.a: {0: 0, 0.3 OutQuad: 1}
class Keyframes final : public Asset {
public:
    /// One number, or one member that changes in steps.
    struct Property {
        enum class Kind {
            Number,
            Switch, ///< An object's `active` or a component's `enabled`.
            Choice  ///< The curve gives an index into `choices`.
        };

        /// Where it is written, for errors.
        ContentNode source;
        std::string path;
        /// `SceneObject` or a component.
        const TypeInfo* holder = nullptr;
        /// From the holder down to the value.
        std::vector<const MemberInfo*> members;
        Kind kind = Kind::Number;
        /// Spare holders, each with one of the values in its member.
        std::vector<Boxed> choices;
        Curve curve;
    };

    void Read(const ContentNode& node, ContentReader& reader) override;
    /// Adds the properties of the object at `path`.
    void AddObject(const std::string& path, const ContentNode& node, ContentReader& reader);

    const std::vector<Property>& Properties() const { return properties; }
    double Start() const;
    double End() const;

private:
    Property& Declare(const Property& property);
    void AddNumbers(Property property, const ContentNode& keys, ContentReader& reader);
    void AddSteps(const Property& property, const ContentNode& keys, ContentReader& reader);

    std::vector<Property> properties;

    DESCRIBE(Keyframes, (Asset))
};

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
    /// Takes back the relative motion that is under way, so that an interrupted hop leaves nobody in the air.
    void Settle();

private:
    struct Channel {
        Ref<Owner> holder;
        /// The holder as the property's type.
        void* address = nullptr;
        float* number = nullptr;
        const TypeInfo* type = nullptr;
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

    Channel& ChannelOf(const Keyframes::Property& property, const SceneObject& root);

    /// A deque, because bindings point into it.
    std::deque<Channel> channels;
};

} // namespace Engine
