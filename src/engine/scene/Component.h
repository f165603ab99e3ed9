// A component: behaviour attached to a scene object. The engine calls its hooks; exceptions
// thrown from a hook are caught, logged and do not stop the frame.
#pragma once
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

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
    }                                                                                                                  \
    size_t TypeSlot() const override {                                                                                 \
        static const size_t slot = ::engine::Component::NewTypeSlot();                                                 \
        return slot;                                                                                                   \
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
    // A small number of this concrete class, given out at its first use; kNoTypeSlot without one.
    static constexpr size_t kNoTypeSlot = ~size_t(0);
    virtual size_t TypeSlot() const { return kNoTypeSlot; }
    static size_t NewTypeSlot();

    SceneObject& Owner() const { return *owner_; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Routines: started by name, stopped by name (all of that name) or all at once.
    void StartRoutine(std::string name, Routine routine);
    void StopRoutine(std::string_view name);
    // Stops every routine of this name and starts `routine` under it in their place.
    void RestartRoutine(std::string name, Routine routine);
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

// `component` as a T, or null: dynamic_cast, remembered per concrete class. A failed dynamic_cast
// walks the class tree comparing type names, and the layout pass alone asks every interface object
// for several types each frame. The remembered answer is used only for that very class.
template <class T> T* ComponentAs(Component* component) {
    if constexpr (std::is_base_of_v<T, Component>) {
        return component;
    } else {
        struct Known {
            const std::type_info* type = nullptr;
            std::ptrdiff_t offset = 0;
            bool is = false;
        };
        thread_local std::vector<Known> known; // by type slot
        if (!component) return nullptr;
        const std::type_info& type = typeid(*component);
        size_t slot = component->TypeSlot();
        if (slot < known.size() && known[slot].type == &type)
            return known[slot].is ? reinterpret_cast<T*>(reinterpret_cast<char*>(component) + known[slot].offset)
                                  : nullptr;
        T* cast = dynamic_cast<T*>(component);
        if (slot == Component::kNoTypeSlot) return cast;
        if (slot >= known.size()) known.resize(slot + 1);
        known[slot] = {&type, cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(component) : 0,
                       cast != nullptr};
        return cast;
    }
}

} // namespace engine
