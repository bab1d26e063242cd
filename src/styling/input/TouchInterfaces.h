#pragma once

#include "engine/core/Math.h"
#include "game/Prelude.h"
#include "game/data/GameEnums.h"

namespace Quillaro {

/// Components beside a 2D collider implement these to get touches. Every position is a world point.
class IBaseTouchEvent {
public:
    virtual ~IBaseTouchEvent() = default;
};

class IPointerDown : public virtual IBaseTouchEvent {
public:
    virtual void OnPointerDown(Vector2 position) = 0;
};

class IPointerUp : public virtual IBaseTouchEvent {
public:
    virtual void OnPointerUp(Vector2 position) = 0;
};

/// For a touch that begins and ends on the same object.
class IPointerAsButton : public virtual IBaseTouchEvent {
public:
    virtual void OnPointerAsButton(Vector2 position) = 0;
};

/// On release: `OnEndDrag`; then `DragSucceed` over a drop zone of its type, `DragFailed` over none, and neither over
/// one of another type; then `OnEnd`.
class IDrag : public virtual IBaseTouchEvent {
public:
    virtual ItemType GetItemType() const = 0;
    virtual void OnBeginDrag(Vector2 position) = 0;
    virtual void OnDrag(Vector2 position) = 0;
    virtual void OnEndDrag(Vector2) {}
    virtual void DragSucceed() {}
    virtual void DragFailed() = 0;
    virtual void OnEnd() {}
};

class IDrop : public virtual IBaseTouchEvent {
public:
    virtual ItemType GetItemType() const = 0;
    virtual void OnDropSucceed(Vector2 position) = 0;
};

} // namespace Quillaro
