#pragma once

#include <span>

#include "engine/core/Cast.h"
#include "engine/core/Math.h"
#include "engine/core/TypeOf.h"
#include "engine/scene/Component.h"

namespace Engine {

class Scene;

/// A node of a scene: a name, a place relative to its parent, components and children, which it owns.
/// Make one with `World::Create` or by instantiating a template; keep a `Ref` to it.
class SceneObject final : public Owner {
public:
    explicit SceneObject(std::string name = {});
    ~SceneObject() override;

    std::string name;
    std::string tag;
    Vector3 localPosition{0};
    /// Euler angles in degrees.
    Vector3 localRotation{0};
    Vector3 localScale{1};

    Matrix LocalMatrix() const;
    Matrix WorldMatrix() const;
    Vector3 Position() const;
    void SetPosition(Vector3 world);
    Quaternion Rotation() const;
    void SetRotation(Quaternion world);
    /// The product of the scales up the hierarchy.
    Vector3 WorldScale() const;
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    bool IsActiveSelf() const { return active; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);

    /// Empty at the top of a scene.
    Ref<SceneObject> Parent() const;
    /// Makes it the last child; an empty `newParent` is the top of its scene. Throws for a parent below itself.
    void SetParent(Ref<SceneObject> newParent, bool keepWorldPlacement = true);
    /// For walks that change nothing. Whoever runs callbacks or moves objects walks `ChildRefs()`.
    std::span<const std::unique_ptr<SceneObject>> Children() const { return children; }
    std::vector<Ref<SceneObject>> ChildRefs() const;
    int SiblingIndex() const;
    /// Clamped to the number of siblings.
    void SetSiblingIndex(int index);
    /// Whether this is `ancestor` or lies below it.
    bool IsWithin(const SceneObject& ancestor) const;
    /// By names joined with "/"; "." and ".." work as in file paths.
    Ref<SceneObject> Find(std::string_view path) const;
    /// The names from the top of the scene down, joined with "/".
    std::string Path() const;
    /// Null for the objects of a template.
    Scene* GetScene() const;

    /// The component wakes at once when the object is active. Nothing injects it: see `Container::Inject`.
    template <std::derived_from<Component> T>
    T& Add() {
        static_assert(boost::describe::has_describe_members<T>::value, "A component needs its own DESCRIBE");
        return static_cast<T&>(Add(TypeOf<T>()));
    }
    Component& Add(const TypeInfo& type);
    std::span<const std::shared_ptr<Component>> Components() const { return components; }

    /// The first component that is a `T`, which may be an interface; null when there is none.
    template <class T>
    T* TryGet() const {
        for (const auto& component : components) {
            if (T* found = Cast<T>(component.get()))
                return found;
        }
        return nullptr;
    }
    /// Throws when there is none.
    template <class T>
    T& Get() const {
        if (T* found = TryGet<T>())
            return *found;
        FailMissing(typeid(T));
    }
    template <class T>
    T& GetOrAdd() {
        T* found = TryGet<T>();
        return found ? *found : Add<T>();
    }
    /// On this object or the nearest one above it.
    template <class T>
    T* TryGetInParents() const {
        T* found = TryGet<T>();
        return found || !parent ? found : parent->TryGetInParents<T>();
    }
    /// On this object and below, in hierarchy order.
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> found;
        for (Component* component : ComponentsInChildren(includeInactive)) {
            if (T* typed = Cast<T>(component))
                found.emplace_back(typed);
        }
        return found;
    }

    /// Destroys the object and everything below it at the end of the frame.
    void Destroy();
    /// Destroys them now. Handles die at once; their memory lasts until the frame ends, so a caller may finish.
    void DestroyImmediate();

    std::string DebugName() const override { return Path(); }

private:
    friend class Component;
    friend class ObjectTemplate;
    friend class Scene;
    friend class World;
    friend std::unique_ptr<SceneObject> CloneTree(const SceneObject& original);

    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Detach();
    void Bury(Component& component);
    /// Brings `activeInHierarchy` up to date from here down, then runs the callbacks that this calls for.
    void RefreshActive();
    void PropagateActive(std::vector<Component*>& affected);
    void EndLives();
    std::vector<Component*> ComponentsInChildren(bool includeInactive) const;
    void CollectComponents(std::vector<Component*>& found, bool includeInactive) const;
    [[noreturn]] void FailMissing(std::type_index component) const;

    SceneObject* parent = nullptr;
    /// Set only on a scene's hidden root.
    Scene* scene = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::shared_ptr<Component>> components;
    bool active = true;
    bool activeInHierarchy = false;
    /// Keeps a new object asleep while it is being injected.
    bool held = false;
    bool dying = false;

    DESCRIBE(SceneObject, (), tag, localPosition, localRotation, localScale)
};

} // namespace Engine
