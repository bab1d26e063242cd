#pragma once

#include <memory>
#include <stdexcept>
#include <typeindex>
#include <utility>
#include <vector>

namespace Engine {

/// Where an object's dependencies come from. The container implements it.
class Resolver {
public:
    virtual void* ResolveOne(std::type_index contract) = 0;
    virtual std::vector<void*> ResolveMany(std::type_index contract) = 0;

protected:
    ~Resolver() = default;
};

/// A dependency that the container fills in after construction, for those whose constructor it does not call with
/// arguments: components and shared bases. List it in the class's `DESCRIBE`.
template <class T>
class Injected {
public:
    Injected() = default;
    Injected(T& service) : service(&service) {}

    explicit operator bool() const { return service != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!service)
            throw std::logic_error("A dependency is used before it was injected, or is missing from DESCRIBE");
        return *service;
    }

private:
    T* service = nullptr;
};

/// The injection hook: runs once, after the container has filled every `Injected` member.
class IInjectable {
public:
    virtual ~IInjectable() = default;
    virtual void OnInjected() {}
};

namespace Detail {

template <class T>
constexpr bool isServiceList = false;
template <class T>
constexpr bool isServiceList<std::vector<T*>> = true;

/// Stands in for any constructor parameter of `Built`: a `Service&`, or a `std::vector<Service*>` of all of them.
template <class Built>
struct Dependency {
    Resolver* resolver;

    template <class T>
        requires std::is_class_v<T> && (!std::is_base_of_v<std::remove_cv_t<T>, Built>) &&
                 (!isServiceList<std::remove_cv_t<T>>)
    operator T&() const {
        return *static_cast<T*>(resolver->ResolveOne(typeid(T)));
    }

    template <class T>
    operator std::vector<T*>() const {
        std::vector<T*> services;
        for (void* service : resolver->ResolveMany(typeid(T)))
            services.push_back(static_cast<T*>(service));
        return services;
    }
};

using Constructor = std::shared_ptr<void> (*)(Resolver&);

/// Calls the constructor of `T` that has the fewest parameters; null when none takes only dependencies.
template <class T, class... Parameters>
constexpr Constructor FindConstructor() {
    constexpr std::size_t mostParameters = 20;
    if constexpr (std::is_constructible_v<T, Parameters...>)
        return []([[maybe_unused]] Resolver& resolver) -> std::shared_ptr<void> {
            return std::shared_ptr<T>(new T(Parameters{&resolver}...));
        };
    else if constexpr (std::is_abstract_v<T> || std::is_aggregate_v<T> || sizeof...(Parameters) == mostParameters)
        return nullptr;
    else
        return FindConstructor<T, Parameters..., Dependency<T>>();
}

} // namespace Detail
} // namespace Engine
