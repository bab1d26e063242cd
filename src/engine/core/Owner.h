#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine {

namespace Detail {
class TaskCore;
}

/// Tells whether an owner still lives, without keeping it alive. A default one is already over.
class Lifetime {
public:
    Lifetime() = default;

    explicit operator bool() const { return !token.expired(); }
    bool operator==(const Lifetime& other) const {
        return !token.owner_before(other.token) && !other.token.owner_before(token);
    }

private:
    friend class Owner;
    explicit Lifetime(std::weak_ptr<const void> token) : token(std::move(token)) {}

    std::weak_ptr<const void> token;
};

/// Something that subscriptions, tweens, waits and coroutines belong to. They end silently when it does.
class Owner {
public:
    Owner();
    virtual ~Owner();
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    bool IsAlive() const { return token != nullptr; }
    Lifetime GetLifetime() const { return Lifetime(token); }

    /// Names the owner in the log when something it owns fails.
    virtual std::string DebugName() const;

protected:
    /// Ends everything that belongs to the owner, ahead of its destructor.
    void EndLife();
    void BeginLife();

private:
    friend class Detail::TaskCore;

    std::shared_ptr<const void> token;
    mutable std::vector<Detail::TaskCore*> coroutines;
};

/// An owner for one stretch of a longer life: a visit to a state, one opening of a screen, one page turn.
/// Keep it as a member and hand it to whatever must end with that stretch. A member coroutine whose first
/// parameter is a `Scope&` belongs to that scope instead of to `*this`.
class Scope final : public Owner {
public:
    /// Ends everything that belongs to the scope so far; the scope can be used again at once.
    void Reset() {
        EndLife();
        BeginLife();
    }
};

} // namespace Engine
