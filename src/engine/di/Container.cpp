/*
 * Turns bindings into live instances on demand. A request gathers matching bindings from this
 * container outwards, picks one and has the container holding it create the instance once;
 * construction and injection send further requests, so one call can build a whole graph. `Start`
 * also collects the services whose hooks `Tick` and `Dispose` run later. Services are kept in
 * order of creation for teardown, while components belong to their scene and are only watched
 * through a lifetime.
 */
#include "engine/di/Container.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

Component* FindComponent(const SceneObject& root, const TypeInfo& type) {
    for (const Ref<Component>& component : root.GetAllInChildren<Component>(true)) {
        if (component->Reflected().type->IsA(type.id))
            return &*component;
    }
    return nullptr;
}

} // namespace

/// One link of the chain that error messages show.
class Container::Step {
public:
    // The chain is kept on the root, so a path that crosses from a child container into its parent
    // reads as one.
    Step(Container& container, const TypeInfo& type) : chain(container.Root().chain) { chain.push_back(&type); }
    ~Step() { chain.pop_back(); }

private:
    std::vector<const TypeInfo*>& chain;
};

Container::Container(Scene& scene, Container* parent) : scene(scene), parent(parent) {}

Container::~Container() {
    Dispose();
    // Factories may hold handles to their instances. Dropping those first lets the loop below
    // really release services, last made first.
    bindings.clear();
    while (!services.empty())
        services.pop_back();
}

// Nearest container first, in binding order within each. A binding limited by `Into` is found only
// when a fitting consumer is named, so not by a plain `Resolve<T>()`.
std::vector<Container::Candidate> Container::Candidates(std::type_index contract, const TypeInfo* consumer) {
    std::vector<Candidate> found;
    for (Container* container = this; container; container = container->parent) {
        for (Binding& binding : container->bindings) {
            if (binding.Offers(contract) && (!binding.consumer || (consumer && consumer->IsA(*binding.consumer))))
                found.push_back({container, &binding});
        }
    }
    return found;
}

void* Container::Resolve(std::type_index contract, const TypeInfo* consumer) {
    if (contract == typeid(Container))
        return this;

    std::vector<Candidate> found = Candidates(contract, consumer);
    if (found.empty())
        Fail("Nothing is bound for", contract);
    Container* nearest = found.front().container;
    // A child's binding hides its parent's instead of clashing with it. This comes before the
    // preference for conditional bindings, so a general binding here beats a conditional one in
    // the parent.
    std::erase_if(found, [&](const Candidate& other) { return other.container != nearest; });
    const auto isGeneral = [](const Candidate& candidate) { return !candidate.binding->consumer; };
    // One general binding and one for this consumer leave the latter. Two of the same sort both
    // stay, and the request fails as ambiguous.
    if (!std::ranges::all_of(found, isGeneral))
        std::erase_if(found, isGeneral);
    if (found.size() > 1)
        Fail("Several services are bound for", contract);

    // The holder makes the instance and looks up its dependencies from itself outwards, so a
    // parent's service is not given what a child binds.
    const ObjectRef instance = nearest->InstanceOf(*found.front().binding);
    // Callers cast the result straight to the contract type, and a base may lie at another address
    // than the whole object.
    return instance.type->Upcast(instance.address, contract);
}

// Unlike `Resolve`, this hides nothing: parents' bindings join the child's, conditional ones join
// general ones, and no match gives an empty list.
std::vector<void*> Container::Request::ResolveMany(std::type_index contract) {
    std::vector<void*> all;
    for (const auto& [holder, binding] : container.Candidates(contract, consumer)) {
        const ObjectRef instance = holder->InstanceOf(*binding);
        all.push_back(instance.type->Upcast(instance.address, contract));
    }
    return all;
}

ObjectRef Container::InstanceOf(Binding& binding) {
    if (!binding.instance) {
        if (binding.isCreating)
            Fail("Circular dependency on", binding.type.id);
        // Clears the flag on a throw as well; otherwise the next attempt would be reported as a
        // circle.
        struct Creating {
            bool& flag;
            ~Creating() { flag = false; }
        } const creating{binding.isCreating = true};
        Make(binding);
    }
    // A destroyed component is not made anew: its binding keeps the old instance, and each later
    // request fails here.
    if (binding.componentLife && !*binding.componentLife)
        Fail("The scene has destroyed", binding.type.id);
    return binding.instance;
}

// The instance is known before its members are injected, so members may depend on each other in a circle.
void Container::Make(Binding& binding) {
    if (binding.source == Binding::Source::Constructor) {
        const Boxed service = Construct(binding.type);
        // Listed before its members are injected: services made for its constructor stand earlier
        // and outlive it, those first made for its members stand later and are destroyed sooner.
        services.push_back(service.object);
        binding.instance = service.View();
        InjectMembers(binding.instance);
    } else if (binding.source == Binding::Source::Factory) {
        const Boxed service = binding.factory(*this);
        if (!service || !service.type->IsA(binding.type.id))
            Fail("The factory gave nothing for", binding.type.id);
        services.push_back(service.object);
        binding.instance = service.View();
    } else {
        MakeComponent(binding);
    }
}

void Container::MakeComponent(Binding& binding) {
    // Records the component before it is injected, so that a circle through members finds it here
    // instead of failing.
    const auto take = [&](const SceneObject& root) -> Component& {
        Component* component = FindComponent(root, binding.type);
        if (!component)
            Fail(root.name + " has no component", binding.type.id);
        binding.instance = component->Reflected();
        binding.componentLife = component->GetLifetime();
        return *component;
    };
    if (binding.source == Binding::Source::Scene) {
        Inject(take(scene->Root()));
        return;
    }

    const SceneObject empty(binding.type.name);
    World& world = World::Current();
    // The order inside the callback matters: the component must be added before `take` can find
    // it, and recorded before injection can ask for it. The whole copy is injected, not just the
    // bound component.
    world.Instantiate(binding.objectTemplate ? binding.objectTemplate->Root() : empty, {}, [&](SceneObject& object) {
        world.MoveToScene(object, *scene);
        if (!binding.objectTemplate)
            object.Add(binding.type);
        take(object);
        Inject(object);
    });
}

Boxed Container::Construct(const TypeInfo& type) {
    if (!type.construct)
        Fail("No constructor takes only services in", type.id);
    const Step step(*this, type);
    Request request(*this, &type);
    return {type.construct(request), &type};
}

Boxed Container::Create(const TypeInfo& type) {
    Boxed object = Construct(type);
    InjectMembers(object.View());
    return object;
}

void Container::InjectMembers(ObjectRef object) {
    const TypeInfo& type = *object.type;
    const Step step(*this, type);
    Request request(*this, &type);
    for (const MemberInfo& member : type.members) {
        if (const ObjectRef value = member.In(object.address); value.type->inject)
            value.type->inject(value.address, request);
    }
    // Runs last, so the hook can use every injected member.
    if (type.asInjectable)
        type.asInjectable(object.address)->OnInjected();
}

void Container::Inject(Component& component) {
    // The flag is set before the members are filled, so a circle that leads back to this component
    // stops here.
    if (!std::exchange(component.injected, true))
        InjectMembers(component.Reflected());
}

void Container::Inject(const SceneObject& object) {
    for (const Ref<Component>& component : object.GetAllInChildren<Component>(true)) {
        if (component)
            Inject(*component);
    }
}

Ref<SceneObject> Container::Instantiate(const SceneObject& original, Ref<SceneObject> parentObject) {
    return World::Current().Instantiate(original, std::move(parentObject), [this](SceneObject& copy) { Inject(copy); });
}

Ref<SceneObject> Container::Instantiate(const std::shared_ptr<ObjectTemplate>& original,
                                        Ref<SceneObject> parentObject) {
    if (!original)
        throw std::invalid_argument("There is no template to instantiate");
    return Instantiate(original->Root(), std::move(parentObject));
}

// Leaves out the parent's bindings, whose hooks the parent runs itself, and those limited to one
// consumer, since no consumer is named.
std::vector<Binding*> Container::CreateAllOffering(std::type_index contract) {
    std::vector<Binding*> offering;
    for (const auto& [holder, binding] : Candidates(contract, nullptr)) {
        if (holder == this) {
            InstanceOf(*binding);
            offering.push_back(binding);
        }
    }
    return offering;
}

template <class Hook>
void Container::RunHooks(const std::vector<Binding*>& hooked, void (Hook::*hook)()) {
    for (const Binding* binding : hooked) {
        // Asked anew for each hook, because the scene may have destroyed the component since the
        // list was made, even during an earlier hook.
        if (!binding->componentLife || *binding->componentLife)
            Log::Guard([&] { (binding->instance.As<Hook>()->*hook)(); }, [&] { return binding->type.name; });
    }
}

void Container::Start() {
    // By index: a service may bind more while it is made.
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        // `bindings` is a deque, so this reference stays valid when the service being made appends
        // more.
        if (bindings[i].eager)
            InstanceOf(bindings[i]);
    }
    // All three lists are complete before the first `Initialize` runs. What is bound after that is
    // still made on request, but its hooks are not run.
    const std::vector<Binding*> initializables = CreateAllOffering(typeid(IInitializable));
    tickables = CreateAllOffering(typeid(ITickable));
    disposables = CreateAllOffering(typeid(IDisposable));
    RunHooks(initializables, &IInitializable::Initialize);
}

void Container::Tick() {
    RunHooks(tickables, &ITickable::Tick);
}

void Container::Dispose() {
    tickables.clear();
    // The list is emptied before the hooks run, so a second call, such as the destructor's, finds
    // nothing to do.
    RunHooks(std::exchange(disposables, {}), &IDisposable::Dispose);
}

// While `Shop` is being made, a missing `Wallet` reads "Nothing is bound for Wallet (Shop ->
// Wallet)"; with an empty chain the brackets are left out.
void Container::Fail(std::string_view problem, std::type_index contract) {
    std::string path;
    for (const TypeInfo* type : Root().chain)
        path += type->name + " -> ";
    const std::string name = ShortNameOf(contract);
    throw ResolveError(path.empty() ? fmt::format("{} {}", problem, name)
                                    : fmt::format("{} {} ({}{})", problem, name, path, name));
}

} // namespace Engine
