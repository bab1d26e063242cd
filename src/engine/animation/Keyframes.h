#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// What happens when the play head reaches the end.
enum class WrapMode {
    None, ///< It stops.
    Hold, ///< It goes on showing the last moment.
    Loop
};
BOOST_DESCRIBE_ENUM(WrapMode, None, Hold, Loop)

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
    /// The one that is there for the same value already, or else a copy of `property`.
    Property& Declare(const Property& property);
    void AddNumbers(Property property, const ContentNode& keys, ContentReader& reader);
    void AddSteps(const Property& property, const ContentNode& keys, ContentReader& reader);

    std::vector<Property> properties;

    DESCRIBE(Keyframes, (Asset))
};

} // namespace Engine
