#pragma once

#include <span>

#include "engine/core/Ambient.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Renderer.h"

namespace Engine {

class SpriteCollider2D;
class SpriteRenderer;

struct RaycastHit2D {
    explicit operator bool() const { return static_cast<bool>(collider); }

    Ref<Collider2D> collider;
    Vector2 point{};
    float distance = 0;
};

/// Finds colliders, and tells them when they are pressed.
class Physics2D : public Ambient<Physics2D> {
public:
    Physics2D() {
        candidates.reserve(64);
        covers.reserve(16);
    }

    /// Fills `hits` and returns how many it wrote, each collider once, without allocating. A zero `direction` tests the
    /// point. The nearest comes first, and of equally near ones that which is drawn on top. A collider is not hit where
    /// a picture that covers is drawn over it.
    int Raycast(Vector2 origin, Vector2 direction, std::span<RaycastHit2D> hits, float maxDistance = INFINITY);
    /// The first hit, which tests false when there is none.
    RaycastHit2D Raycast(Vector2 origin, Vector2 direction = {}, float maxDistance = INFINITY);

    /// Calls this frame's `IMouseHandler`s.
    void SendMouseEvents();

    /// Set by the interface: whether a press at this screen position is its own and must not reach the world.
    std::function<bool(Vector2 screen)> isCoveredByUi;

private:
    /// The rank and the place in the hierarchy of each sorting group around an object, outermost first, then its own.
    struct DrawOrder {
        DrawOrder Within(Sortable::Rank rank, int sequence) const;

        std::array<std::pair<Sortable::Rank, int>, 6> levels{};
        std::size_t depth = 0;
    };
    struct Ray {
        Vector2 origin;
        Vector2 direction;
        float length;
    };
    struct Candidate {
        Collider2D* collider;
        float distance;
        DrawOrder order;
        int sequence;
    };
    /// A picture of a collider that is no target, which hides what is drawn beneath it.
    struct Cover {
        const SpriteCollider2D* owner;
        const SpriteRenderer* layer;
        DrawOrder order;
        int sequence;
    };

    bool IsCovered(const Candidate& candidate, Vector2 point) const;

    void Collect(const SceneObject& object, const Ray& ray, DrawOrder groups, Sortable::Rank rank,
                 SpriteCollider2D* parentShape = nullptr);
    void Send(void (IMouseHandler::*callback)()) const;

    std::vector<Candidate> candidates;
    std::vector<Cover> covers;
    int nextSequence = 0;
    Ref<SceneObject> pressed;
};

} // namespace Engine
