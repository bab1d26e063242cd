#pragma once

#include "engine/di/SignalBus.h"
#include "engine/physics/Collider2D.h"
#include "game/Prelude.h"
#include "game/data/GameEnums.h"

namespace Quillaro {

/// The older, handless way to dress: drag the item onto a collider that is tagged with the name of its type.
class DressUpItemController final : public Component, public IMouseHandler {
public:
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

private:
    ItemType itemType{};
    std::string itemName;
    Injected<SignalBus> signalBus;
    /// From the pointer to the item.
    Vector3 offset{};

    DESCRIBE(DressUpItemController, (Component), itemType, itemName, signalBus)
};

/// Marks the older kind of item, for the authoring tool.
class ItemDrag final : public Component {
    DESCRIBE(ItemDrag, (Component))
};

class ItemDrop final : public Component {
    DESCRIBE(ItemDrop, (Component))
};

} // namespace Quillaro
