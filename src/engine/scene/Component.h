#pragma once

#include "engine/core/Describe.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeInfo.h"

namespace Engine {

class SceneObject;

/// Behaviour attached to a scene object. Content sets its described members, and copying an object copies just those.
///
/// A constructor does nothing but give defaults: templates are built on worker threads and never wake. The order
/// for a new object is: members set, `OnInjected` (active or not), then, once it is active, `Awake`, `OnEnable` and,
/// before its first `Update`, `Start`. What a callback throws is logged with the object's path.
class Component : public Owner, public IInjectable {
public:
    SceneObject& Object() const { return *object; }
    /// The component as its own class, for those who work on descriptions.
    ObjectRef Reflected() const { return self; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, on an object that is active in the hierarchy.
    bool IsRunning() const { return running; }

    /// Removes the component from its object at the end of the frame.
    void Destroy();
    /// Removes it now. Handles die at once; its memory lasts until the frame ends, so a caller may finish.
    void DestroyImmediate();

    std::string DebugName() const override;

protected:
    /// Once, when its object first becomes active, even if the component is disabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Only for a component that has woken. The other components of the dying objects can still be used.
    virtual void OnDestroy() {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Container;
    friend class SceneObject;
    friend class World;

    void Call(void (Component::*callback)());
    void Wake();
    /// Calls `OnEnable` or `OnDisable` if the component has started or stopped running.
    void Refresh();
    void Retire();

    SceneObject* object = nullptr;
    ObjectRef self;
    bool enabled = true;
    bool injected = false;
    bool awake = false;
    bool running = false;
    bool started = false;
    bool retired = false;
    bool listed = false;

    DESCRIBE(Component, (), enabled)
};

} // namespace Engine
