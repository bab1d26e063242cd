#include "engine/core/Owner.h"

#include "engine/core/Task.h"
#include "engine/core/TypeName.h"

namespace Engine {

Owner::Owner() {
    BeginLife();
}

Owner::~Owner() {
    EndLife();
}

std::string Owner::DebugName() const {
    return ShortNameOf(typeid(*this));
}

void Owner::BeginLife() {
    token = std::make_shared<char>();
}

void Owner::EndLife() {
    token.reset();
    // One at a time: destroying a frame runs destructors that may end further coroutines of this owner.
    while (!coroutines.empty())
        coroutines.back()->Abandon();
}

} // namespace Engine
