#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Owner.h"

namespace Engine {
namespace Detail {

struct Slot {
    Lifetime owner;

    bool IsLive() const { return static_cast<bool>(owner); }
};

/// The subscribers of one event, in subscription order. Shared, so that it outlasts an event destroyed by a handler.
struct SlotList {
    void Add(std::shared_ptr<Slot> slot);
    void Fire(void (*call)(Slot&, void*), void* arguments);
    void Clear();

    std::vector<std::shared_ptr<Slot>> slots;
    int firing = 0;
};

} // namespace Detail

/// Lets a subscription be ended before its owner's death. Dropping the handle ends nothing.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<Detail::Slot> slot) : slot(std::move(slot)) {}

    bool IsActive() const;
    /// Does nothing when the subscription has already ended.
    void Cancel();

private:
    std::weak_ptr<Detail::Slot> slot;
};

/// Makes a handler of `Arguments` from a lambda or a member function of `owner`, with or without parameters.
template <class... Arguments, class Self, class Handler>
std::function<void(Arguments...)> BindHandler(Self& owner, Handler handler) {
    if constexpr (std::is_member_function_pointer_v<Handler>) {
        return [&owner, handler]([[maybe_unused]] Arguments... arguments) {
            if constexpr (std::is_invocable_v<Handler, Self&, Arguments...>)
                (owner.*handler)(arguments...);
            else
                (owner.*handler)();
        };
    } else if constexpr (std::is_invocable_v<Handler&, Arguments...>) {
        return handler;
    } else {
        return [handler = std::move(handler)](Arguments...) mutable { handler(); };
    }
}

/// Calls its subscribers in subscription order. A handler may subscribe (and is then first called by the next
/// firing), cancel, fire again or destroy the event. What a handler throws reaches the firer. Firing allocates nothing.
template <class... Arguments>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// `handler` is a lambda or a member function of `owner`, and may leave out all parameters.
    template <std::derived_from<Owner> Self, class Handler>
    Subscription Subscribe(Self& owner, Handler handler) {
        return Add(owner, BindHandler<Arguments...>(owner, std::move(handler)));
    }

    void Fire(Arguments... arguments) const {
        if (!list)
            return;
        auto call = [&](Detail::Slot& slot) { static_cast<TypedSlot&>(slot).handler(arguments...); };
        std::shared_ptr(list)->Fire([](Detail::Slot& slot, void* f) { (*static_cast<decltype(call)*>(f))(slot); },
                                    &call);
    }

    /// Ends every subscription.
    void Clear() {
        if (list)
            list->Clear();
    }

private:
    struct TypedSlot : Detail::Slot {
        std::function<void(Arguments...)> handler;
    };

    Subscription Add(const Owner& owner, std::function<void(Arguments...)> handler) {
        const auto slot = std::make_shared<TypedSlot>(TypedSlot{{owner.GetLifetime()}, std::move(handler)});
        if (!list)
            list = std::make_shared<Detail::SlotList>();
        list->Add(slot);
        return Subscription(slot);
    }

    std::shared_ptr<Detail::SlotList> list;
};

} // namespace Engine
