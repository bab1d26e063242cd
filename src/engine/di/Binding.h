#pragma once

#include "engine/core/TypeOf.h"

namespace Engine {

class Container;
class ObjectTemplate;

/// One instance, how it is made and under which types it is handed out. Unless told otherwise it is constructed
/// on first request and handed out as its own class.
class Binding {
public:
    explicit Binding(const TypeInfo& type) : type(type), contracts{type.id} {}

    /// Under these described bases (or its own class) instead.
    template <class... Contracts>
    Binding& As() {
        return As({typeid(Contracts)...});
    }
    Binding& As(std::vector<std::type_index> types);
    /// Under every described base, the container's hooks included.
    Binding& AsInterfaces();
    Binding& AsInterfacesAndSelf();

    /// Created when the container starts, whether or not anybody asks.
    Binding& Eager();
    /// Handed only to `Consumer` and its subclasses, which prefer it to an unconditional binding.
    template <class Consumer>
    Binding& Into() {
        return Into(typeid(Consumer));
    }
    Binding& Into(std::type_index onlyConsumer);

    /// `make` returns a `std::shared_ptr` to the bound class. The instance is not injected.
    template <class Make>
    Binding& FromFactory(Make make) {
        return From([make = std::move(make)](Container& container) { return BoxShared(make(container)); });
    }
    Binding& FromInstance(Boxed object);
    /// A component on a new object of the container's scene.
    Binding& FromNewObject();
    /// The component in a new copy of the template.
    Binding& FromTemplate(std::shared_ptr<ObjectTemplate> objectTemplate);
    /// The component in the container's scene, active or not.
    Binding& FromScene();

    template <class T>
    static Boxed BoxShared(std::shared_ptr<T> object) {
        return {std::move(object), &TypeOf<T>()};
    }

private:
    friend class Container;

    enum class Source { Constructor, Factory, NewObject, Template, Scene };

    Binding& From(std::function<Boxed(Container&)> make);
    bool Offers(std::type_index contract) const;

    const TypeInfo& type;
    std::vector<std::type_index> contracts;
    std::optional<std::type_index> consumer;
    bool eager = false;
    Source source = Source::Constructor;
    std::function<Boxed(Container&)> factory;
    std::shared_ptr<ObjectTemplate> objectTemplate;

    ObjectRef instance;
    /// Set when the instance is a component, which its scene owns and may destroy.
    std::optional<Lifetime> componentLife;
    bool isCreating = false;
};

} // namespace Engine
