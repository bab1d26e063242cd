#pragma once

#include <span>

#include "engine/core/Ambient.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Renderer.h"

namespace Engine {

class SpriteCollider2D;

struct RaycastHit2D {
    explicit operator bool() const { return static_cast<bool>(collider); }

    Ref<Collider2D> collider;
    Vector2 point{};
    float distance = 0;
};

/// Finds colliders, and tells them when they are pressed.
class Physics2D : public Ambient<Physics2D> {
public:
    Physics2D() { candidates.reserve(64); }

    /// Fills `hits` and returns how many it wrote, each collider once, without allocating. A zero `direction` tests the
    /// point. The nearest comes first, and of equally near ones that which is drawn on top.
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

    void Collect(const SceneObject& object, const Ray& ray, DrawOrder groups, Sortable::Rank rank,
                 SpriteCollider2D* parentShape = nullptr);
    void Send(void (IMouseHandler::*callback)()) const;

    std::vector<Candidate> candidates;
    int nextSequence = 0;
    Ref<SceneObject> pressed;
};

} // namespace Engine
