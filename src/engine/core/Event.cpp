#include "engine/core/Event.h"

namespace Engine {
namespace Detail {

void SlotList::Add(std::shared_ptr<Slot> slot) {
    // Ended slots are swept here, when no firing walks the list, so they never pile up.
    if (firing == 0)
        std::erase_if(slots, [](const auto& other) { return !other->IsLive(); });
    slots.push_back(std::move(slot));
}

void SlotList::Fire(void (*call)(Slot&, void*), void* arguments) {
    struct Firing {
        int& depth;
        ~Firing() { --depth; }
    } const scope{++firing};

    for (std::size_t i = 0, count = slots.size(); i < count; ++i) {
        if (slots[i]->IsLive())
            call(*slots[i], arguments);
    }
}

void SlotList::Clear() {
    for (const auto& slot : slots)
        slot->owner = {};
}

} // namespace Detail

bool Subscription::IsActive() const {
    const auto live = slot.lock();
    return live && live->IsLive();
}

void Subscription::Cancel() {
    if (const auto live = slot.lock())
        live->owner = {};
}

} // namespace Engine
