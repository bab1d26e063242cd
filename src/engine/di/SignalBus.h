#pragma once

#include <unordered_map>

#include "engine/core/Event.h"
#include "engine/core/Scheduler.h"

namespace Engine {

/// Carries small records to whoever subscribed to their type, by the rules of `Event`. Using a type that was not
/// declared is an error.
class SignalBus final : public Owner {
public:
    /// Declaring a type again changes nothing.
    template <class... Signals>
    void Declare() {
        (events.try_emplace(typeid(Signals)), ...);
    }

    /// `handler` is a lambda or a member function of `owner`, and takes the signal or nothing.
    template <class Signal, std::derived_from<Owner> Self, class Handler>
    Subscription Subscribe(Self& owner, Handler handler) {
        return EventOf(typeid(Signal))
            .Subscribe(owner, [call = BindHandler<const Signal&>(owner, std::move(handler))](const void* signal) {
                call(*static_cast<const Signal*>(signal));
            });
    }

    /// On the main thread the handlers have run when this returns. From a worker, a copy of the signal is delivered on
    /// the main thread, ahead of that worker's result: handlers never need a lock.
    template <class Signal>
    void Fire(const Signal& signal = {}) {
        if (scheduler.IsMainThread()) {
            EventOf(typeid(Signal)).Fire(&signal);
        } else {
            scheduler.Post([this, life = GetLifetime(), signal] {
                if (life)
                    Fire(signal);
            });
        }
    }

private:
    Event<const void*>& EventOf(std::type_index signal) {
        const auto found = events.find(signal);
        if (found == events.end())
            throw std::logic_error("The signal " + ShortNameOf(signal) + " is not declared");
        return found->second;
    }

    Scheduler& scheduler = Scheduler::Current();
    std::unordered_map<std::type_index, Event<const void*>> events;
};

} // namespace Engine
