#pragma once

#include <deque>

#include "engine/di/Binding.h"
#include "engine/di/Hooks.h"
#include "engine/di/SignalBus.h"
#include "engine/scene/ObjectTemplate.h"

namespace Engine {

/// A dependency that is missing, ambiguous or circular. The message names the chain of types that led to it.
class ResolveError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// Makes and owns services, and hands out references to them. A constructor takes `Service&` for the one service of a
/// type and `std::vector<Service*>` for all; components list `Injected<Service>` members instead. `Container&` is
/// always there. What a container lacks it asks of its parent.
class Container final : public Owner {
public:
    /// The container's own objects are put into `scene`.
    explicit Container(Scene& scene, Container* parent = nullptr);
    /// Destroys the services in reverse order of creation.
    ~Container() override;

    template <class T>
    Binding& Bind() {
        return Bind(TypeOf<T>());
    }
    Binding& Bind(const TypeInfo& type) { return bindings.emplace_back(type); }
    template <class T>
    Binding& BindInstance(std::shared_ptr<T> instance) {
        return Bind<T>().FromInstance(Binding::BoxShared(std::move(instance)));
    }
    /// For something that outlives the container.
    template <class T>
    Binding& BindReference(T& instance) {
        return BindInstance(std::shared_ptr<T>(std::shared_ptr<void>(), &instance));
    }
    template <class... Signals>
    void DeclareSignals() {
        Resolve<SignalBus>().Declare<Signals...>();
    }

    template <class T>
    T& Resolve() {
        return *static_cast<T*>(Resolve(typeid(T)));
    }
    /// Null when nothing is bound.
    template <class T>
    T* TryResolve() {
        return IsBound(typeid(T)) ? &Resolve<T>() : nullptr;
    }
    /// In binding order, this container's before its parent's.
    template <class T>
    std::vector<T*> ResolveAll() {
        Request request(*this, nullptr);
        return Detail::Dependency<void>{&request};
    }
    /// What `consumer` would be given for `contract`, as a pointer to that type.
    void* Resolve(std::type_index contract, const TypeInfo* consumer = nullptr);
    bool IsBound(std::type_index contract) { return !Candidates(contract, nullptr).empty(); }

    /// A new, injected object that the caller owns.
    template <class T>
    std::shared_ptr<T> Create() {
        return Create(TypeOf<T>()).template As<T>();
    }
    Boxed Create(const TypeInfo& type);

    /// A copy whose components are injected before they wake. See `World::Instantiate`.
    Ref<SceneObject> Instantiate(const SceneObject& original, Ref<SceneObject> parentObject = {});
    Ref<SceneObject> Instantiate(const std::shared_ptr<ObjectTemplate>& original, Ref<SceneObject> parentObject = {});

    /// Fills the `Injected` members and runs the hook. A component is injected once; a second call does nothing.
    void Inject(Component& component);
    /// Every component from `object` down, active or not, in hierarchy order.
    void Inject(const SceneObject& object);

    /// Creates the eager services, then those with hooks, and initialises them.
    void Start();
    void Tick();
    /// Runs the dispose hooks, once, while all services and objects still exist.
    void Dispose();

private:
    struct Candidate {
        Container* container;
        Binding* binding;
    };

    /// The dependencies of one consumer.
    class Request final : public Resolver {
    public:
        Request(Container& container, const TypeInfo* consumer) : container(container), consumer(consumer) {}
        void* ResolveOne(std::type_index contract) override { return container.Resolve(contract, consumer); }
        std::vector<void*> ResolveMany(std::type_index contract) override;

    private:
        Container& container;
        const TypeInfo* consumer;
    };
    class Step;

    std::vector<Candidate> Candidates(std::type_index contract, const TypeInfo* consumer);
    ObjectRef InstanceOf(Binding& binding);
    void Make(Binding& binding);
    void MakeComponent(Binding& binding);
    Boxed Construct(const TypeInfo& type);
    void InjectMembers(ObjectRef object);
    template <class Hook>
    void RunHooks(const std::vector<Binding*>& hooked, void (Hook::*hook)());
    std::vector<Binding*> CreateAllOffering(std::type_index contract);
    [[noreturn]] void Fail(std::string_view problem, std::type_index contract);
    Container& Root() { return parent ? parent->Root() : *this; }

    Ref<Scene> scene;
    Container* parent;
    std::deque<Binding> bindings;
    std::vector<std::shared_ptr<void>> services;
    std::vector<Binding*> tickables;
    std::vector<Binding*> disposables;
    /// On the root container: the types being made, outermost first.
    std::vector<const TypeInfo*> chain;
};

/// A component that binds services when the container of its scene, or of the app, is built. It is injected from the
/// parent container first.
class Installer : public Component {
public:
    virtual void InstallBindings(Container& container) = 0;

    DESCRIBE(Installer, (Component))
};

} // namespace Engine
