/*
 * Finds what a ray or point hits in the open scenes, nearest and topmost first, and turns the
 * primary button into mouse callbacks. Collect walks each scene's tree and gathers possible hits
 * and covering pictures, both stamped with their place in the draw order. Raycast then sorts the
 * hits and drops repeated and covered ones. These lists are members refilled by each cast, so one
 * cast must end before another begins.
 */
#include "engine/physics/Physics2D.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/SpriteCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"

namespace Engine {

int Physics2D::Raycast(Vector2 origin, Vector2 direction, std::span<RaycastHit2D> hits, float maxDistance) {
    // A unit direction makes hit times distances that can be held against `maxDistance`. A zero
    // direction cannot be normalized and stays as it is, which makes this a test of a point.
    const Ray ray{origin, direction == Vector2() ? direction : glm::normalize(direction), maxDistance};
    candidates.clear();
    covers.clear();
    nextSequence = 0;
    for (const auto& scene : World::Current().Scenes())
        Collect(scene->Root(), ray, {}, {});
    // Nearest first; at equal distance the operands are swapped, so the higher draw order and then
    // the later visit win. In a point test, where distances tie at 0, the draw order decides.
    std::ranges::sort(candidates, [](const Candidate& a, const Candidate& b) {
        return std::tie(a.distance, b.order.levels, b.sequence) < std::tie(b.distance, a.order.levels, a.sequence);
    });

    // A collider shaped by its pictures may be hit through several of them: the first hit stands for it.
    std::size_t count = 0;
    for (const Candidate& candidate : candidates) {
        if (count == hits.size())
            break;
        const auto isKnown = [&](const RaycastHit2D& hit) { return hit.collider.TryGet() == candidate.collider; };
        const Vector2 point = origin + ray.direction * candidate.distance;
        // Cover is tested per candidate, so a collider whose upper picture is covered at the point
        // can still be hit through another of its pictures.
        if (std::ranges::none_of(hits.first(count), isKnown) && !IsCovered(candidate, point))
            hits[count++] = {candidate.collider, point, candidate.distance};
    }
    return static_cast<int>(count);
}

bool Physics2D::IsCovered(const Candidate& candidate, Vector2 point) const {
    return std::ranges::any_of(covers, [&](const Cover& cover) {
        // Only a picture drawn after the candidate can cover it, and only if it contains the hit
        // point, which the zero direction tests.
        return std::tie(cover.order.levels, cover.sequence) > std::tie(candidate.order.levels, candidate.sequence) &&
               cover.owner->CastLayer(*cover.layer, point, {});
    });
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float maxDistance) {
    RaycastHit2D hit;
    Raycast(origin, direction, {&hit, 1}, maxDistance);
    return hit;
}

// Returns a copy with one more level filled in. A group of sequence 3 holding an object of
// sequence 5 gives the levels {its rank, 3}, {the object's rank, 5}, so whatever is in the group
// compares with the outside by the group's entry first. Once the levels are used up, deeper
// nesting adds nothing and the visit sequence settles ties.
Physics2D::DrawOrder Physics2D::DrawOrder::Within(Sortable::Rank rank, int sequence) const {
    DrawOrder inner = *this;
    if (depth < levels.size())
        inner.levels[inner.depth++] = {rank, sequence};
    return inner;
}

/// An object that draws nothing counts as lying on the nearest one above it that does: `rank` is that one's. A collider
/// shaped by pictures is hit through each of them in its turn, on its object and on those of its children, or, when it
/// is no target, covers with each of them what lies beneath.
void Physics2D::Collect(const SceneObject& object, const Ray& ray, DrawOrder groups, Sortable::Rank rank,
                        SpriteCollider2D* parentShape) {
    // Numbers rise in visit order, parents before children and on across scenes, so at equal rank
    // what is visited later lies on top.
    const int sequence = nextSequence++;
    if (const auto* group = object.TryGet<SortingGroup>(); group && group->IsRunning()) {
        groups = groups.Within(group->SortingRank(), sequence);
        // Ranks start afresh inside a group, because its own rank is already part of `groups`.
        rank = {};
    }
    if (const auto* renderer = object.TryGet<Renderer>())
        rank = renderer->SortingRank();

    SpriteCollider2D* shape = nullptr;
    for (const auto& component : object.Components()) {
        auto* collider = component->IsRunning() ? Cast<Collider2D>(component.get()) : nullptr;
        if (auto* shaped = Cast<SpriteCollider2D>(collider)) {
            // Only remembered here; its hits come from the pictures below, on this object and on
            // its children.
            shape = shaped;
            continue;
        }
        const std::optional<float> distance = collider ? collider->Cast(ray.origin, ray.direction) : std::nullopt;
        if (distance && *distance <= ray.length)
            candidates.push_back({collider, *distance, groups.Within(rank, sequence), nextSequence++});
    }
    if (const auto* layer = object.TryGet<SpriteRenderer>(); layer && layer->IsRunning()) {
        for (SpriteCollider2D* owner : {shape, parentShape}) {
            if (owner && !owner->isTarget) {
                // Recorded without testing the ray, since the points to be covered are known only
                // once the candidates are sorted.
                covers.push_back({owner, layer, groups.Within(rank, sequence), nextSequence++});
                continue;
            }
            const std::optional<float> distance =
                owner ? owner->CastLayer(*layer, ray.origin, ray.direction) : std::nullopt;
            if (distance && *distance <= ray.length)
                candidates.push_back({owner, *distance, groups.Within(rank, sequence), nextSequence++});
        }
    }
    // Hands down this object's shape, not the parent's, so a picture serves shapes on its own
    // object and one level up, no further. An inactive child is skipped with its whole subtree.
    for (const auto& child : object.Children()) {
        if (child->IsActiveInHierarchy())
            Collect(*child, ray, groups, rank, shape);
    }
}

void Physics2D::SendMouseEvents() {
    const Input& input = Input::Current();
    if (input.GetMouseButtonDown(0)) {
        const Ref<Camera> camera = Camera::Main();
        // Leaves before `pressed` is set, so a press that begins over the UI does not become a
        // drag once the pointer moves off it.
        if (!camera || (isCoveredByUi && isCoveredByUi(input.MousePosition())))
            return;
        if (const RaycastHit2D hit = Raycast(camera->ScreenToWorldPoint(input.MousePosition()))) {
            // The object is kept for the rest of the press, and later frames send to it without
            // casting again.
            pressed = hit.collider->Object();
            Send(&IMouseHandler::OnMouseDown);
        }
    } else if (pressed && input.GetMouseButton(0)) {
        Send(&IMouseHandler::OnMouseDrag);
    } else if (pressed) {
        // Reached whenever the button is no longer held, so a cancelled press ends with OnMouseUp
        // as well.
        Send(&IMouseHandler::OnMouseUp);
        pressed = nullptr;
    }
}

void Physics2D::Send(void (IMouseHandler::*callback)()) const {
    // A copy, because a handler may add or destroy components.
    const std::vector components(pressed->Components().begin(), pressed->Components().end());
    for (const auto& component : components) {
        auto* handler = Cast<IMouseHandler>(component.get());
        try {
            // Checked right before each call, as an earlier handler may have stopped this
            // component. The try block sits inside the loop, so one handler's exception is logged
            // and the others still run.
            if (handler && component->IsRunning())
                (handler->*callback)();
        } catch (...) {
            Log::Exception(std::current_exception(), component->DebugName());
        }
    }
}

} // namespace Engine
