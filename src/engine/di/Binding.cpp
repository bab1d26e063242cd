/*
 * Records how a service is to be made and under which types it is offered, and creates nothing
 * itself: the container reads these settings when the service is first needed. Each setter returns
 * the binding, so calls can be chained.
 */
#include "engine/di/Binding.h"

#include "engine/scene/Component.h"

namespace Engine {
namespace {

// Depth first, each base before its own bases. `Component` and `Owner` end a branch, so they do
// not become contracts that every component would offer.
void CollectBases(const TypeInfo& type, std::vector<std::type_index>& found) {
    for (const BaseInfo& base : type.bases) {
        if (const TypeInfo& info = base.type(); info.id != typeid(Component) && info.id != typeid(Owner)) {
            found.push_back(info.id);
            CollectBases(info, found);
        }
    }
}

} // namespace

// Replaces the contracts, the class itself included, unless it is listed. All types are checked
// before the change, so a throw leaves the binding as it was.
Binding& Binding::As(std::vector<std::type_index> types) {
    for (const std::type_index contract : types) {
        if (!type.IsA(contract))
            throw std::logic_error(fmt::format("{} is not described as a {}", type.name, ShortNameOf(contract)));
    }
    contracts = std::move(types);
    return *this;
}

Binding& Binding::AsInterfaces() {
    contracts.clear();
    CollectBases(type, contracts);
    return *this;
}

Binding& Binding::AsInterfacesAndSelf() {
    AsInterfaces().contracts.push_back(type.id);
    return *this;
}

Binding& Binding::Eager() {
    eager = true;
    return *this;
}

Binding& Binding::Into(std::type_index onlyConsumer) {
    consumer = onlyConsumer;
    return *this;
}

Binding& Binding::From(std::function<Boxed(Container&)> make) {
    source = Source::Factory;
    factory = std::move(make);
    return *this;
}

// The factory holds the object from now on, whether or not it is ever requested.
Binding& Binding::FromInstance(Boxed object) {
    return From([object = std::move(object)](Container&) { return object; });
}

Binding& Binding::FromNewObject() {
    source = Source::NewObject;
    return *this;
}

Binding& Binding::FromTemplate(std::shared_ptr<ObjectTemplate> original) {
    if (!original)
        throw std::logic_error("The template of " + type.name + " is not set");
    source = Source::Template;
    objectTemplate = std::move(original);
    return *this;
}

Binding& Binding::FromScene() {
    source = Source::Scene;
    return *this;
}

bool Binding::Offers(std::type_index contract) const {
    return std::ranges::find(contracts, contract) != contracts.end();
}

} // namespace Engine
