/*
 * Keeps the object tree: placement, activity, components and destruction. World placement is not
 * stored but worked out by climbing the parents, so a moved parent moves everything below it. A
 * parent owns its children, and Adopt and Detach hand that ownership over. Changes of activity
 * settle the flags of a whole branch before any callback runs. A destroyed branch retires its
 * components, ends its lives and is then parked with the World, which frees it later.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <ranges>

#include "engine/scene/World.h"

namespace Engine {
namespace {

/// Leaves an axis alone where the divisor has collapsed to nothing.
Vector3 DivideScale(Vector3 value, Vector3 divisor) {
    // The mix puts 1 where the divisor is 0, so that axis is divided by 1: {6, 5, 4} by {2, 0, 4}
    // gives {3, 5, 1}.
    return value / glm::mix(divisor, Vector3(1), glm::equal(divisor, Vector3(0)));
}

} // namespace

SceneObject::SceneObject(std::string name) : name(std::move(name)) {}

SceneObject::~SceneObject() = default;

Matrix SceneObject::LocalMatrix() const {
    Matrix matrix = localRotation == Vector3(0) ? Matrix(1) : glm::mat4_cast(RotationFromEuler(localRotation));
    // Scaling the columns equals multiplying by a scale matrix on the right, so a point is scaled
    // before it is turned. The translation column is set afterwards and stays unscaled.
    for (int axis = 0; axis < 3; ++axis)
        matrix[axis] *= localScale[axis];
    matrix[3] = Vector4(localPosition, 1);
    return matrix;
}

Matrix SceneObject::WorldMatrix() const {
    // The climb ends below the scene's hidden root, whose own matrix is not multiplied in.
    return parent && !parent->scene ? parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vector3 SceneObject::Position() const {
    return parent ? parent->TransformPoint(localPosition) : localPosition;
}

void SceneObject::SetPosition(Vector3 world) {
    localPosition = parent ? parent->InverseTransformPoint(world) : world;
}

Quaternion SceneObject::Rotation() const {
    const Quaternion local = RotationFromEuler(localRotation);
    return parent ? parent->Rotation() * local : local;
}

void SceneObject::SetRotation(Quaternion world) {
    // World rotation is parent times local, so the parent's inverse goes on the left to get the
    // local part back.
    localRotation = EulerFromRotation(parent ? glm::inverse(parent->Rotation()) * world : world);
}

Vector3 SceneObject::WorldScale() const {
    return parent ? parent->WorldScale() * localScale : localScale;
}

// Scales, turns and moves, in that order, then lets each parent do the same. Without rotation, x =
// 1 at scale 2 and position 10 becomes 12.
Vector3 SceneObject::TransformPoint(Vector3 local) const {
    Vector3 point = local * localScale;
    if (localRotation != Vector3(0))
        point = RotationFromEuler(localRotation) * point;
    point += localPosition;
    return parent ? parent->TransformPoint(point) : point;
}

Vector3 SceneObject::InverseTransformPoint(Vector3 world) const {
    // Undoes TransformPoint from the top of the tree down, each level in reverse order: 12 - 10 =
    // 2, and 2 / 2 = 1. An axis with scale 0 cannot be undone and keeps its value.
    Vector3 point = (parent ? parent->InverseTransformPoint(world) : world) - localPosition;
    if (localRotation != Vector3(0))
        point = glm::inverse(RotationFromEuler(localRotation)) * point;
    return DivideScale(point, localScale);
}

void SceneObject::SetActive(bool value) {
    active = value;
    RefreshActive();
}

void SceneObject::RefreshActive() {
    // Raw pointers are safe here: whatever a callback destroys keeps its memory until the frame ends.
    std::vector<Component*> affected;
    // The list takes in components that have just become inactive as well as those that became
    // active.
    PropagateActive(affected);
    // Two passes, so that each listed component has had its Wake before the first Refresh runs.
    for (Component* component : affected)
        component->Wake();
    for (Component* component : affected)
        component->Refresh();
}

void SceneObject::PropagateActive(std::vector<Component*>& affected) {
    // Without a parent only a scene's hidden root can be active, so the objects of a template stay
    // inactive whatever their own switch says.
    const bool now = active && !held && (parent ? parent->activeInHierarchy : scene != nullptr);
    // Children depend on this object only through this flag, so an unchanged flag ends the walk.
    // Switching on an object below an inactive parent, for example, changes nothing but its own
    // switch.
    if (std::exchange(activeInHierarchy, now) == now)
        return;
    for (const auto& component : components)
        affected.push_back(component.get());
    for (const auto& child : children)
        child->PropagateActive(affected);
}

Ref<SceneObject> SceneObject::Parent() const {
    return parent && !parent->scene ? parent : nullptr;
}

void SceneObject::SetParent(Ref<SceneObject> newParent, bool keepWorldPlacement) {
    if (!parent)
        throw DeadReferenceError(name + " is in no scene");
    SceneObject& target = newParent ? *newParent : GetScene()->root;
    // Checked before anything moves: under its own descendant, or itself, the branch would hang
    // from no scene and own itself.
    if (target.IsWithin(*this))
        throw std::logic_error(fmt::format("{} cannot become a child of {}", Path(), target.Path()));
    // With the same parent the sibling order stays as it is. A dying object stays put while its
    // callbacks run.
    if (&target == parent || dying)
        return;

    // World placement is read through the old parent, so it has to be taken before Adopt replaces
    // that parent.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = WorldScale();
    // When both parents have the same rotation, the Euler angles are kept as written and are not
    // put through a quaternion and back.
    const bool turns = parent->Rotation() != target.Rotation();
    target.Adopt(Detach());
    if (keepWorldPlacement) {
        SetPosition(position);
        if (turns)
            SetRotation(rotation);
        // A world scale of 6 under a parent of world scale 2 becomes a local scale of 3.
        localScale = DivideScale(scale, target.WorldScale());
    }
    // The new parent may differ in activity, or belong to a sleeping scene.
    RefreshActive();
}

// Only links the child in. Activity is not touched, so a caller that wants the child awake must
// call RefreshActive afterwards. The returned reference survives growth of the list, which holds
// pointers.
SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    child->parent = this;
    return *children.emplace_back(std::move(child));
}

// Needs a parent. The result is the sole owner, so dropping it destroys the branch.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto place = parent->children.begin() + SiblingIndex();
    // Ownership leaves the slot before the slot is erased; otherwise the erase would delete this
    // very object.
    std::unique_ptr<SceneObject> self = std::move(*place);
    std::exchange(parent, nullptr)->children.erase(place);
    return self;
}

std::vector<Ref<SceneObject>> SceneObject::ChildRefs() const {
    std::vector<Ref<SceneObject>> refs;
    refs.reserve(children.size());
    for (const auto& child : children)
        refs.emplace_back(child.get());
    return refs;
}

int SceneObject::SiblingIndex() const {
    if (!parent)
        return 0;
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (!parent)
        return;
    // Taken before Detach, which clears the parent.
    SceneObject& holder = *parent;
    holder.Adopt(Detach());
    auto& siblings = holder.children;
    const int last = static_cast<int>(siblings.size()) - 1;
    // The object is now last, and the rotation brings it forward to its place. Moving B to 2 in A
    // B C D gives first A C D B, then A C B D.
    std::rotate(siblings.begin() + std::clamp(index, 0, last), siblings.begin() + last, siblings.end());
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    auto* at = const_cast<SceneObject*>(this);
    for (const auto segment : std::views::split(path, '/')) {
        const std::string_view step(segment.begin(), segment.end());
        if (step == "..") {
            // This uses the raw parent, so ".." from a top object reaches the hidden root and
            // "../Other" finds another top object. One more ".." ends in null.
            at = at->parent;
        } else if (step != ".") {
            const auto found = std::ranges::find(at->children, step, &SceneObject::name);
            // The first child of that name is taken and there is no going back, so a later sibling
            // with the same name is not searched.
            at = found == at->children.end() ? nullptr : found->get();
        }
        if (!at)
            break;
    }
    return at;
}

std::string SceneObject::Path() const {
    return parent && !parent->scene ? parent->Path() + '/' + name : name;
}

Scene* SceneObject::GetScene() const {
    return parent ? parent->GetScene() : scene;
}

Component& SceneObject::Add(const TypeInfo& type) {
    if (!IsAlive())
        throw DeadReferenceError(name + " has been destroyed");
    if (!type.IsA(typeid(Component)))
        throw std::logic_error(type.fullName + " is not described as a component");
    const Boxed created = type.Create();
    Component& component = *components.emplace_back(created.As<Component>());
    // Object and self are set before Wake and Refresh, so that whatever these run can already use
    // them.
    component.object = this;
    component.self = created.View();
    component.Wake();
    component.Refresh();
    return component;
}

std::vector<Component*> SceneObject::ComponentsInChildren(bool includeInactive) const {
    std::vector<Component*> found;
    CollectComponents(found, includeInactive);
    return found;
}

void SceneObject::CollectComponents(std::vector<Component*>& found, bool includeInactive) const {
    for (const auto& component : components)
        found.push_back(component.get());
    for (const auto& child : children) {
        // Tests the child's own switch. The object where the walk starts is not tested, so its
        // components are listed even when it is inactive.
        if (includeInactive || child->active)
            child->CollectComponents(found, includeInactive);
    }
}

void SceneObject::FailMissing(std::type_index component) const {
    throw std::logic_error(fmt::format("{} has no {}", Path(), ShortNameOf(component)));
}

void SceneObject::Destroy() {
    // Only queues the object; World::DestroyDoomed does the work.
    World::Current().doomedObjects.emplace_back(this);
}

void SceneObject::DestroyImmediate() {
    // An object without a parent is left alone. Setting `dying` here makes a nested call from one
    // of the callbacks return at once.
    if (!parent || !IsAlive() || std::exchange(dying, true))
        return;
    // The callbacks may add components and children, or take children away, so look again until all have retired.
    for (bool again = true; again;) {
        again = false;
        for (Component* component : ComponentsInChildren(true)) {
            // The list is a snapshot, so an earlier callback may have retired this component or
            // moved its object out of the branch.
            if (!component->retired && component->object->IsWithin(*this)) {
                component->Retire();
                again = true;
            }
        }
    }
    // Lives end only after the callbacks, and the branch leaves its parent last.
    EndLives();
    World::Current().remains.push_back(Detach());
}

void SceneObject::EndLives() {
    EndLife();
    activeInHierarchy = false;
    for (const auto& component : components)
        component->EndLife();
    for (const auto& child : children)
        child->EndLives();
}

void SceneObject::Bury(Component& component) {
    const auto place = std::ranges::find(components, &component, &std::shared_ptr<Component>::get);
    // The World takes over the pointer before the slot goes, so a component can be buried while
    // its own code runs. It must be in this object's list.
    World::Current().remains.push_back(std::move(*place));
    components.erase(place);
}

} // namespace Engine
