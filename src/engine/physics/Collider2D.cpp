/*
 * Gives colliders their ray casts, their exit reports and the box shape. Cast moves the ray into
 * the object's own space and leaves the test to the shape's CastLocally, so shapes never deal with
 * the object's transform. Exits are found by comparing this frame's overlapping bounds with those
 * kept from the last one.
 */
#include "engine/physics/Collider2D.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"

namespace Engine {

std::optional<float> Collider2D::Cast(Vector2 origin, Vector2 direction) const {
    const std::optional<Affine> toLocal = ToWorld().Inverse();
    // The direction is not normalized again, so times along the ray mean the same in both spaces.
    // On an object scaled by 2, direction (1,0) becomes (0.5,0), and an edge 1 local unit away is
    // met at time 2. A transform without an inverse is never hit.
    return toLocal ? CastLocally((*toLocal)(origin), toLocal->Direction(direction)) : std::nullopt;
}

void Collider2D::Start() {
    reportsExits = Object().TryGet<ICollisionExitHandler>() != nullptr;
}

void Collider2D::LateUpdate() {
    if (!reportsExits)
        return;
    std::vector<Ref<Collider2D>> now = World::Current().FindAll<Collider2D>();
    std::erase_if(now, [this, bounds = Bounds()](const Ref<Collider2D>& other) {
        return &other->Object() == &Object() || !other->IsRunning() || !Overlap(bounds, other->Bounds());
    });
    // The new list is stored before any handler runs, and the old one is walked. With A and B
    // before and B and C now, only A is reported. A destroyed collider is skipped, but one that
    // merely stopped running counts as an exit.
    for (const Ref<Collider2D>& other : std::exchange(touching, now)) {
        // Looked up again for each exit, since an earlier callback may have removed the handler.
        auto* handler = Object().TryGet<ICollisionExitHandler>();
        if (other && handler && std::ranges::find(now, other) == now.end())
            handler->OnCollisionExit2D(*other);
    }
}

Affine Collider2D::ToWorld() const {
    return Affine::Flatten(Object().WorldMatrix());
}

void BoxCollider2D::Awake() {
    if (fitSprite)
        FitSprite();
}

void BoxCollider2D::FitSprite(bool withLayers) {
    Rect bounds = Object().Get<SpriteRenderer>().LocalBounds();
    for (const auto& child : Object().Children()) {
        const auto* layer = withLayers ? child->TryGet<SpriteRenderer>() : nullptr;
        if (!layer || !layer->sprite)
            continue;
        // The child's local matrix brings its sprite into this object's space, where `size` and
        // `offset` are measured. Only direct children are considered.
        const Rect covered = Affine::Flatten(child->LocalMatrix()).Bounds(layer->LocalBounds());
        bounds = {glm::min(bounds.min, covered.min), glm::max(bounds.max, covered.max)};
    }
    size = bounds.Size();
    offset = bounds.Center();
}

std::optional<std::pair<float, float>> Crossing(const Rect& box, Vector2 origin, Vector2 direction) {
    // Starting at 0 makes a ray from inside enter at 0, and rules out a box behind the origin,
    // whose exit is negative.
    float entry = 0;
    float exit = INFINITY;
    for (int axis = 0; axis < 2; ++axis) {
        if (direction[axis] != 0) {
            // For the box (1,-1) to (3,1) and a ray from (0,0) along (1,0), x gives 1 and 3, y
            // only checks that 0 lies within -1 and 1, and the result is (1,3). With a zero
            // direction both axes are checked that way, and a point inside gives 0 and infinity.
            const float toMin = (box.min[axis] - origin[axis]) / direction[axis];
            const float toMax = (box.max[axis] - origin[axis]) / direction[axis];
            entry = std::max(entry, std::min(toMin, toMax));
            exit = std::min(exit, std::max(toMin, toMax));
        } else if (origin[axis] < box.min[axis] || origin[axis] > box.max[axis]) {
            return std::nullopt;
        }
    }
    return entry <= exit ? std::optional(std::pair(entry, exit)) : std::nullopt;
}

std::optional<float> BoxCollider2D::CastLocally(Vector2 origin, Vector2 direction) const {
    const auto crossing = Crossing(LocalBounds(), origin, direction);
    return crossing ? std::optional(crossing->first) : std::nullopt;
}

} // namespace Engine
