#pragma once

#include "engine/render/Affine.h"
#include "engine/scene/Component.h"

namespace Engine {

class Collider2D;

/// For a component beside a collider: the primary button or the finger, when the collider is the topmost under it.
/// Drag and release follow wherever the pointer goes.
class IMouseHandler {
public:
    virtual ~IMouseHandler() = default;

    virtual void OnMouseDown() {}
    /// In every later frame of the press.
    virtual void OnMouseDrag() {}
    virtual void OnMouseUp() {}
};

/// For a component beside a collider, there from its start: its bounds have stopped overlapping another collider's.
class ICollisionExitHandler {
public:
    virtual ~ICollisionExitHandler() = default;

    virtual void OnCollisionExit2D(Collider2D& other) = 0;
};

/// How many times `direction` from `origin` the ray enters and leaves `rect`, from 0 when it starts inside; none when
/// it misses. A zero direction tests the point.
std::optional<std::pair<float, float>> Crossing(const Rect& rect, Vector2 origin, Vector2 direction);

/// A shape that points and rays can hit while the component is running.
class Collider2D : public Component {
public:
    /// In the world.
    Rect Bounds() const { return ToWorld().Bounds(LocalBounds()); }
    /// How many times `direction` from `origin` the ray enters the shape; 0 when it starts inside.
    std::optional<float> Cast(Vector2 origin, Vector2 direction) const;

    Vector2 offset{};

    DESCRIBE(Collider2D, (Component), offset)

protected:
    virtual Rect LocalBounds() const = 0;
    virtual std::optional<float> CastLocally(Vector2 origin, Vector2 direction) const = 0;

    void Start() override;
    void LateUpdate() override;

private:
    Affine ToWorld() const;

    bool reportsExits = false;
    std::vector<Ref<Collider2D>> touching;
};

class BoxCollider2D final : public Collider2D {
public:
    Vector2 size{1, 1};
    /// Takes `size` and `offset` from the sprite of the object's `SpriteRenderer` when it wakes.
    bool fitSprite = false;

    /// Takes `size` and `offset` from the sprite of the object's `SpriteRenderer`; `withLayers` also from those of
    /// its children's, the other layers of a picture drawn in several.
    void FitSprite(bool withLayers = false);

    DESCRIBE(BoxCollider2D, (Collider2D), size, fitSprite)

private:
    void Awake() override;
    Rect LocalBounds() const override { return {offset - size * 0.5f, offset + size * 0.5f}; }
    std::optional<float> CastLocally(Vector2 origin, Vector2 direction) const override;
};

} // namespace Engine
