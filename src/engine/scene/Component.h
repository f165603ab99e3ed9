// A component: behaviour attached to a scene object. The engine calls its hooks; exceptions
// thrown from a hook are caught, logged and do not stop the frame.
#pragma once
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <string>

namespace engine {

class SceneObject;
class World;
class Routine;

// Declares the clone operation of a concrete component. Put it first in the class body.
#define RW_COMPONENT(Type)                                                                                             \
public:                                                                                                                \
    std::unique_ptr<::engine::Component> Clone() const override {                                                      \
        return std::make_unique<Type>(*this);                                                                          \
    }                                                                                                                  \
    const char* TypeName() const override {                                                                            \
        return #Type;                                                                                                  \
    }

// Which per-frame calls a component takes part in.
enum class Ticks : uint8_t { None = 0, Update = 1, LateUpdate = 2, Both = 3 };

class Component : public Object {
public:
    explicit Component(Ticks ticks = Ticks::None, int updateOrder = 0) : ticks_(ticks), updateOrder_(updateOrder) {}
    Component(const Component& other);
    ~Component() override;

    virtual std::unique_ptr<Component> Clone() const = 0;
    virtual const char* TypeName() const = 0;

    SceneObject& Owner() const { return *owner_; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Routines: started by name, stopped by name (all of that name) or all at once.
    void StartRoutine(std::string name, Routine routine);
    void StopRoutine(std::string_view name);
    void StopAllRoutines();
    bool IsRoutineRunning(std::string_view name) const;

    // Hooks, called by the engine.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}

private:
    friend class World;
    friend class SceneObject;

    SceneObject* owner_ = nullptr;
    Ticks ticks_;
    int updateOrder_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool hookEnabled_ = false; // OnEnable ran and OnDisable has not
};

} // namespace engine
