#pragma once

#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/SceneObject.h"
#include "styling/input/TouchFeed.h"
#include "styling/input/TouchInterfaces.h"

namespace Quillaro {

/// Routes a touch to the components under it. Positions are screen pixels.
class BaseInputModule {
public:
    static constexpr int RaycastHitBufferAmount = 10;

    virtual ~BaseInputModule() = default;

    /// A touch that begins on the interface is the interface's.
    void Execute(const Touch& touch, bool isOverUi);

protected:
    virtual void OnBegin(Vector2 position) = 0;
    virtual void OnMove(Vector2) {}
    virtual void OnEnd(Vector2 position) = 0;

    /// Returns how many colliders lie under the point, topmost first.
    int FireRaycast(Vector2 touchPosition);

    /// The first `T` on the objects that the last cast hit.
    template <class T>
    Ref<T> TryGetTouchEvent(int hitCount) const {
        for (const RaycastHit2D& hit : std::span(raycastHitBuffer).first(hitCount)) {
            if (T* found = hit ? hit.collider->Object().TryGet<T>() : nullptr)
                return found;
        }
        return {};
    }

private:
    std::array<RaycastHit2D, RaycastHitBufferAmount> raycastHitBuffer;
    TouchFeed feed;
};

class PointerModule final : public BaseInputModule {
    void OnBegin(Vector2 position) override;
    void OnEnd(Vector2 position) override;

    Ref<IPointerAsButton> pointerAsButton;
};

class DragDropModule final : public BaseInputModule {
    void OnBegin(Vector2 position) override;
    void OnMove(Vector2 position) override;
    void OnEnd(Vector2 position) override;

    Ref<IDrag> dragCache;
};

} // namespace Quillaro
