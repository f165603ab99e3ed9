// The world runs frames: it owns the loaded scene and the kept objects, calls component hooks,
// runs routines and the registered systems in a fixed order, and loads scenes at the frame's end.
//
// Frame order: input, per-frame calls, tweens, routines, animation, agents, late calls,
// destruction and scene load, drawing.
#pragma once
#include "engine/base/Log.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/Scene.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Host;

enum class FrameStage { Input, Update, Tweens, Routines, Animation, Agents, LateUpdate, EndOfFrame, Draw };

struct FrameTime {
    float deltaTime = 0.0f;         // scaled game time of this frame
    float unscaledDeltaTime = 0.0f; // real time of this frame
    double time = 0.0;              // scaled game time since start
    double unscaledTime = 0.0;
    float timeScale = 1.0f;
    uint64_t frameCount = 0;
};

// A per-world subsystem (tweens, animation, navigation, interface, audio, ...), made on first use.
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    virtual void Tick(FrameStage, const FrameTime&) {}
    virtual void OnSceneUnloading(Scene&) {}
};

class World {
public:
    explicit World(Host& host);
    ~World();
    World(const World&) = delete;

    static World& Current();
    static World* CurrentOrNull();
    Host& GetHost() const { return host_; }

    // --- time
    const FrameTime& Time() const { return time_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
    float TimeScale() const { return timeScale_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    int TargetFrameRate() const { return targetFrameRate_; }
    static constexpr float kMaxDeltaTime = 0.25f; // a long stall counts as this much

    // Runs one frame of `realSeconds` (clamped).
    void Step(float realSeconds);

    // --- systems
    template <class S> S& Get();
    template <class S> S* Find() const;
    // Runs `hook` at every `stage`, after the systems; the stored hook itself runs, so a hook that
    // keeps state between frames keeps it.
    int AddStageHook(FrameStage stage, std::function<void(const FrameTime&)> hook);
    void RemoveStageHook(int id);

    // --- scenes (the build index is the order of registration)
    using SceneBuilder = std::function<void(Scene&)>;
    void RegisterScene(std::string name, SceneBuilder builder);
    // Loading waits for the end of the frame. Unknown names log an error.
    void LoadScene(std::string_view name);
    void LoadScene(int buildIndex);
    // Loads at once; for the first scene.
    void LoadSceneNow(std::string_view name);
    Scene* ActiveScene() const { return active_.get(); }
    Scene& KeptScene() const { return *kept_; }
    bool IsLoadPending() const { return pendingLoad_ >= 0; }
    int SceneIndex(std::string_view name) const;
    void KeepAcrossLoads(SceneObject& object);

    // --- objects
    // A new top-level object of the active scene (or under `parent`).
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    // A deep copy: references inside the copied tree point into the copy, others stay.
    SceneObject& Instantiate(const SceneObject& source, SceneObject* parent = nullptr, bool keepWorldPose = true);
    void Destroy(SceneObject& object);
    void Destroy(Component& component);
    template <class T> T* FindObjectOfType() const;
    template <class T> std::vector<T*> FindObjectsOfType() const;

    // --- quitting
    void Quit();
    bool QuitRequested() const { return quitRequested_; }
    // Calls every live component's quit hook once.
    void NotifyQuit();

    // Runs `call` and logs what it throws; the engine wraps every callback in it.
    template <class F> static bool Guard(const char* what, F&& call);

    // --- used by SceneObject and Component
    void OnComponentAttached(Component& component);
    void ActivateTree(SceneObject& object);
    void DeactivateTree(SceneObject& object);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    RoutineScheduler& Routines() { return routines_; }

private:
    struct TickList {
        std::map<std::pair<int, uint64_t>, Component*> entries;
    };
    void RunStarts();
    void RunTicks(TickList& list, bool late);
    void AddTick(Component& c);
    void RemoveTick(Component& c);
    void EndOfFrame();
    void DoLoad(int buildIndex);
    void DestroyNow(SceneObject& object);
    void UnloadActive();
    void BuildScene(int buildIndex);
    template <class T> static void Collect(const SceneObject& root, std::vector<T*>& out);
    template <class T> static T* FindFirst(const SceneObject& root);
    void RunHook(Component& c, void (Component::*hook)(), const char* name);

    Host& host_;
    FrameTime time_;
    float timeScale_ = 1.0f;
    int targetFrameRate_ = 60;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> kept_;
    std::vector<std::pair<std::string, SceneBuilder>> scenes_;
    int pendingLoad_ = -1;
    bool building_ = false;
    bool quitRequested_ = false;
    bool quitNotified_ = false;

    RoutineScheduler routines_;
    std::vector<Ref<Component>> startQueue_;
    TickList updates_;
    TickList lateUpdates_;
    std::unordered_map<const Component*, uint64_t> tickKeys_;
    uint64_t tickSequence_ = 0;
    std::vector<Ref<SceneObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;

    std::vector<std::pair<std::type_index, std::unique_ptr<WorldSystem>>> systems_;
    struct StageHook {
        int id;
        FrameStage stage;
        std::shared_ptr<std::function<void(const FrameTime&)>> hook; // shared so a stage may walk a copy
    };
    std::vector<StageHook> hooks_;
    int nextHookId_ = 1;
    World* previous_ = nullptr;
};

// --- templates

template <class S> S& World::Get() {
    if (S* found = Find<S>()) return *found;
    auto system = std::make_unique<S>(*this);
    S& ref = *system;
    systems_.emplace_back(std::type_index(typeid(S)), std::move(system));
    return ref;
}

template <class S> S* World::Find() const {
    for (auto& [type, system] : systems_)
        if (type == std::type_index(typeid(S))) return static_cast<S*>(system.get());
    return nullptr;
}

template <class T> void World::Collect(const SceneObject& root, std::vector<T*>& out) {
    if (!root.ActiveInHierarchy()) return;
    for (auto& c : root.Components())
        if (auto* t = ComponentAs<T>(c.get())) out.push_back(t);
    for (auto& child : root.Children())
        Collect(*child, out);
}

template <class T> std::vector<T*> World::FindObjectsOfType() const {
    std::vector<T*> out;
    for (Scene* scene : {active_.get(), kept_.get()})
        if (scene)
            for (auto& r : scene->Roots())
                Collect(*r, out);
    return out;
}

template <class T> T* World::FindFirst(const SceneObject& root) {
    if (!root.ActiveInHierarchy()) return nullptr;
    for (auto& c : root.Components())
        if (auto* t = ComponentAs<T>(c.get())) return t;
    for (auto& child : root.Children())
        if (T* t = FindFirst<T>(*child)) return t;
    return nullptr;
}

// The first of FindObjectsOfType, without walking the rest of a large scene.
template <class T> T* World::FindObjectOfType() const {
    for (Scene* scene : {active_.get(), kept_.get()})
        if (scene)
            for (auto& r : scene->Roots())
                if (T* t = FindFirst<T>(*r)) return t;
    return nullptr;
}

template <class F> bool World::Guard(const char* what, F&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& e) {
        Log::Exception("{}: {}", what, e.what());
    } catch (...) {
        Log::Exception("{}: unknown exception", what);
    }
    return false;
}

} // namespace engine
