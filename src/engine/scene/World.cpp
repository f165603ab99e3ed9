/*
 * Carries components through Awake, OnEnable, Start, the frame calls, OnDisable and OnDestroy, and
 * swaps scenes at the end of a frame. Step drives it: queued Starts run first, then the stages and
 * tick lists, and EndOfFrame drains the destroy queues before it performs a pending load. The
 * flags awoken_, hookEnabled_ and started_ on a component decide which hook may still run, so the
 * several paths into activation do not repeat one. Hooks may create, move or destroy objects, so
 * walks over roots, children and tick lists use Ref snapshots and test each entry again.
 */
#include "engine/scene/World.h"

#include "engine/platform/Host.h"

#include <stdexcept>

namespace engine {

namespace {
// One per thread. Worlds on a thread nest: each remembers its predecessor and puts it back when
// destroyed, so they must end in reverse order of creation.
thread_local World* currentWorld = nullptr;
}

World::World(Host& host) : host_(host), kept_(std::make_unique<Scene>("<kept>", -1)), previous_(currentWorld) {
    // The kept scene never passes through BuildScene, so it goes live here; otherwise objects
    // created directly under its root would stay inactive.
    kept_->live_ = true;
    currentWorld = this;
}

World::~World() {
    for (Scene* scene : {active_.get(), kept_.get()}) {
        if (!scene) continue;
        for (auto& system : systems_)
            system.second->OnSceneUnloading(*scene);
    }
    UnloadActive();
    if (kept_) {
        // DestroyNow takes each root out of the list being read, hence the copy.
        std::vector<Ref<SceneObject>> roots;
        for (auto& r : kept_->Roots())
            roots.emplace_back(r.get());
        for (auto& r : roots)
            if (r) DestroyNow(*r);
        kept_.reset();
    }
    startQueue_.clear();
    // Systems go after the scenes, because OnDisable and OnDestroy hooks may still use them; for
    // the same reason this world stays current until the last line.
    systems_.clear();
    currentWorld = previous_;
}

World& World::Current() {
    if (!currentWorld) throw std::logic_error("no world is running");
    return *currentWorld;
}

World* World::CurrentOrNull() {
    return currentWorld;
}

// ---------------------------------------------------------------- hooks

void World::RunHook(Component& c, void (Component::*hook)(), const char* name) {
    // An exception ends here, so one failing component does not stop the rest of the frame.
    // Callers set their flags before the call: an Awake or Start that throws counts as done and is
    // not tried again.
    try {
        (c.*hook)();
    } catch (const std::exception& e) {
        Log::Exception("{}::{}: {}", c.TypeName(), name, e.what());
    } catch (...) {
        Log::Exception("{}::{}: unknown exception", c.TypeName(), name);
    }
}

void World::AddTick(Component& c) {
    if (c.ticks_ == Ticks::None) return;
    uint64_t seq = ++tickSequence_;
    tickKeys_[&c] = seq;
    // The map sorts by order, then by time of enabling. Components enabled with orders 0, -5, 0
    // get keys (0,1), (-5,2), (0,3) and run second, first, third. Enabling again draws a new
    // number, which puts a component behind its equals.
    auto key = std::make_pair(c.updateOrder_, seq);
    if (static_cast<int>(c.ticks_) & static_cast<int>(Ticks::Update)) updates_.entries[key] = &c;
    if (static_cast<int>(c.ticks_) & static_cast<int>(Ticks::LateUpdate)) lateUpdates_.entries[key] = &c;
}

void World::RemoveTick(Component& c) {
    auto found = tickKeys_.find(&c);
    if (found == tickKeys_.end()) return;
    // The key is rebuilt from the current updateOrder_, so that value must not change while the
    // component is registered, or the entry would not be found.
    auto key = std::make_pair(c.updateOrder_, found->second);
    updates_.entries.erase(key);
    lateUpdates_.entries.erase(key);
    tickKeys_.erase(found);
}

void World::EnableComponent(Component& c) {
    if (c.hookEnabled_) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        RunHook(c, &Component::Awake, "Awake");
        // Awake may have disabled the component or deactivated its owner. It then stays awoken but
        // not enabled, and a later enable goes straight to OnEnable.
        if (!c.enabled_ || !c.owner_->ActiveInHierarchy()) return;
    }
    c.hookEnabled_ = true;
    AddTick(c);
    // A component switched off and on again before its Start is still in the queue and must not
    // enter twice.
    if (!c.started_ && !c.startQueued_) {
        c.startQueued_ = true;
        startQueue_.emplace_back(&c);
    }
    RunHook(c, &Component::OnEnable, "OnEnable");
}

void World::DisableComponent(Component& c) {
    // Only a component that was enabled gets OnDisable, so the two hooks stay paired.
    if (!c.hookEnabled_) return;
    c.hookEnabled_ = false;
    RemoveTick(c);
    RunHook(c, &Component::OnDisable, "OnDisable");
}

void World::OnComponentAttached(Component& c) {
    if (!c.owner_->ActiveInHierarchy()) return;
    // Awake depends on the owner being active, not on the component's own enabled_, which only
    // holds back OnEnable.
    if (!c.awoken_) {
        c.awoken_ = true;
        RunHook(c, &Component::Awake, "Awake");
    }
    if (c.enabled_ && c.owner_->ActiveInHierarchy()) EnableComponent(c);
}

void World::ActivateTree(SceneObject& object) {
    Ref<SceneObject> self(object);
    object.activeInHierarchy_ = true;
    // By index, with the size read each time: a hook may add components to this object and move
    // the array. The flags keep a component reached twice from repeating its hooks.
    for (size_t i = 0; i < object.components_.size(); ++i) {
        if (!self || !object.activeInHierarchy_) return;
        Component& c = *object.components_[i];
        if (!c.awoken_) {
            c.awoken_ = true;
            RunHook(c, &Component::Awake, "Awake");
        }
        if (self && object.activeInHierarchy_ && c.enabled_) EnableComponent(c);
    }
    std::vector<Ref<SceneObject>> children;
    children.reserve(object.children_.size());
    for (auto& child : object.children_)
        children.emplace_back(child.get());
    for (auto& child : children) {
        if (!self || !object.activeInHierarchy_) return;
        // An earlier hook may have destroyed this child, moved it elsewhere, switched it off or
        // activated it already.
        if (child && child->parent_ == &object && child->activeSelf_ && !child->activeInHierarchy_)
            ActivateTree(*child);
    }
}

void World::DeactivateTree(SceneObject& object) {
    // activeSelf_ is left alone, so a later activation brings back just those children that were
    // not switched off themselves.
    object.activeInHierarchy_ = false;
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        DisableComponent(c);
        routines_.StopAll(c);
    }
    std::vector<Ref<SceneObject>> children;
    for (auto& child : object.children_)
        children.emplace_back(child.get());
    for (auto& child : children)
        if (child && child->parent_ == &object && child->activeInHierarchy_) DeactivateTree(*child);
}

// ---------------------------------------------------------------- frame

int World::AddStageHook(FrameStage stage, std::function<void(const FrameTime&)> hook) {
    int id = nextHookId_++;
    hooks_.push_back({id, stage, std::make_shared<std::function<void(const FrameTime&)>>(std::move(hook))});
    return id;
}

void World::RemoveStageHook(int id) {
    std::erase_if(hooks_, [id](const StageHook& h) { return h.id == id; });
}

void World::RunStarts() {
    std::vector<Ref<Component>> queue;
    // A component enabled by one of these Starts lands in the emptied queue and waits for the next
    // frame.
    queue.swap(startQueue_);
    for (auto& ref : queue) {
        Component* c = ref.Get();
        if (!c) continue;
        // Cleared even if Start is skipped below, so that a component disabled in the meantime is
        // queued again when it is next enabled.
        c->startQueued_ = false;
        if (c->started_ || !c->hookEnabled_) continue;
        c->started_ = true;
        RunHook(*c, &Component::Start, "Start");
    }
}

void World::RunTicks(TickList& list, bool late) {
    std::vector<Ref<Component>> snapshot;
    snapshot.reserve(list.entries.size());
    for (auto& [key, c] : list.entries)
        snapshot.emplace_back(c);
    for (auto& ref : snapshot) {
        Component* c = ref.Get();
        // A component enabled in mid-frame has not had its Start, so its first Update or
        // LateUpdate waits until RunStarts has reached it.
        if (!c || !c->hookEnabled_ || !c->started_) continue;
        if (late)
            RunHook(*c, &Component::LateUpdate, "LateUpdate");
        else
            RunHook(*c, &Component::Update, "Update");
    }
}

void World::Step(float realSeconds) {
    float real = std::clamp(realSeconds, 0.0f, kMaxDeltaTime);
    time_.unscaledDeltaTime = real;
    time_.timeScale = timeScale_;
    // With a time scale of 0.5, a stall of 0.4 s gives an unscaled step of 0.25 and a scaled one
    // of 0.125. A scale set during the frame counts from the next one.
    time_.deltaTime = real * timeScale_;
    time_.time += time_.deltaTime;
    time_.unscaledTime += real;
    ++time_.frameCount;

    auto stage = [&](FrameStage s) {
        // By index: a system made during a stage (World::Get) may grow the list.
        for (size_t i = 0; i < systems_.size(); ++i)
            systems_[i].second->Tick(s, time_);
        // A hook may add or remove hooks: the stage walks the ones it had at its start.
        std::vector<std::shared_ptr<std::function<void(const FrameTime&)>>> hooks;
        for (auto& h : hooks_)
            if (h.stage == s) hooks.push_back(h.hook);
        for (auto& h : hooks)
            Guard("stage hook", [&] { (*h)(time_); });
    };

    RunStarts();
    stage(FrameStage::Input);
    stage(FrameStage::Update);
    RunTicks(updates_, false);
    stage(FrameStage::Tweens);
    stage(FrameStage::Routines);
    routines_.Tick(time_.deltaTime, time_.unscaledDeltaTime, time_.frameCount);
    stage(FrameStage::Animation);
    stage(FrameStage::Agents);
    RunTicks(lateUpdates_, true);
    stage(FrameStage::LateUpdate);
    // Comes before drawing, so destroyed objects are gone from the picture and a scene loaded here
    // is drawn in this same frame, though its Starts wait for the next Step.
    EndOfFrame();
    stage(FrameStage::EndOfFrame);
    stage(FrameStage::Draw);
}

// ---------------------------------------------------------------- objects

SceneObject& World::CreateObject(std::string name, SceneObject* parent) {
    SceneObject* target = parent;
    if (!target) {
        if (!active_) throw std::logic_error("no scene to create an object in");
        target = &active_->Root();
    }
    auto owned = std::make_unique<SceneObject>(std::move(name));
    SceneObject& object = *owned;
    target->Adopt(std::move(owned));
    object.SetSceneRecursive(target->scene_);
    // For a scene's root, the live flag stands in for activity. BuildScene sets it after the
    // builder has run, so objects made by a builder wake only once the whole scene stands.
    bool parentActive = target->isSceneRoot_ ? (target->scene_ && target->scene_->live_) : target->activeInHierarchy_;
    if (parentActive) ActivateTree(object);
    return object;
}

namespace {

void PrepareClone(CloneScope& scope, const SceneObject& source) {
    // The whole tree is visited before the first copy is made, since a component may refer to
    // something further on in it.
    scope.Prepare(source);
    for (auto& c : source.Components())
        scope.Prepare(*c);
    for (auto& child : source.Children())
        PrepareClone(scope, *child);
}

} // namespace

SceneObject& World::Instantiate(const SceneObject& source, SceneObject* parent, bool keepWorldPose) {
    std::unique_ptr<SceneObject> copy;
    {
        // The block ends the scope before activation, whose hooks may call Instantiate themselves.
        CloneScope scope;
        PrepareClone(scope, source);
        std::function<std::unique_ptr<SceneObject>(const SceneObject&)> copyTree = [&](const SceneObject& from) {
            auto to = std::unique_ptr<SceneObject>(new SceneObject(SceneObject::CloneTag{}, from));
            for (auto& c : from.components_) {
                std::unique_ptr<Component> cc = c->Clone();
                cc->owner_ = to.get();
                to->components_.push_back(std::move(cc));
            }
            for (auto& child : from.children_)
                to->Adopt(copyTree(*child));
            return to;
        };
        copy = copyTree(source);
    }
    SceneObject* target = parent;
    if (!target) {
        if (!active_) throw std::logic_error("no scene to instantiate into");
        target = &active_->Root();
    }
    SceneObject& object = *copy;
    target->Adopt(std::move(copy));
    object.SetSceneRecursive(target->scene_);
    // Needs the new parent in place. A source at local x = 1 under a plain parent at x = 10,
    // copied under one at 0, stays at 11; without the flag it lands at 1. Scale is not adjusted.
    if (keepWorldPose) {
        object.SetPosition(source.Position());
        object.SetRotation(source.Rotation());
    }
    object.MarkTreeDirty();
    bool parentActive = target->isSceneRoot_ ? (target->scene_ && target->scene_->live_) : target->activeInHierarchy_;
    // A copy of a switched-off object stays off, and its Awake waits until it is activated.
    if (parentActive && object.activeSelf_) ActivateTree(object);
    return object;
}

void World::Destroy(SceneObject& object) {
    // A second request does nothing, and a scene's root cannot be destroyed this way. Until
    // EndOfFrame the object lives on and its hooks still run.
    if (object.destroyQueued_ || object.isSceneRoot_) return;
    object.destroyQueued_ = true;
    destroyQueue_.emplace_back(object);
}

void World::Destroy(Component& component) {
    // Duplicates may enter; the first one frees the component and the later Ref is then found
    // empty.
    componentDestroyQueue_.emplace_back(component);
}

void World::DestroyNow(SceneObject& object) {
    Ref<SceneObject> self(object);
    if (object.activeInHierarchy_) DeactivateTree(object);
    if (!self) return;
    // OnDestroy runs for children before their parent, and only where Awake has run.
    std::function<void(SceneObject&)> destroyHooks = [&](SceneObject& o) {
        for (auto& child : o.children_)
            destroyHooks(*child);
        for (auto& c : o.components_) {
            routines_.StopAll(*c);
            if (c->awoken_) RunHook(*c, &Component::OnDestroy, "OnDestroy");
        }
    };
    destroyHooks(object);
    std::function<void(SceneObject&)> dropTicks = [&](SceneObject& o) {
        for (auto& c : o.components_)
            RemoveTick(*c);
        for (auto& child : o.children_)
            dropTicks(*child);
    };
    // The tick lists hold plain pointers, and an OnDestroy hook may have enabled a component
    // again, so the entries are dropped after the hooks and before the memory goes.
    dropTicks(object);
    if (object.parent_) object.parent_->Detach(object).reset();
}

void World::EndOfFrame() {
    // Destroy hooks may queue further objects, which still go in this frame; the loop ends when
    // both queues stay empty.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        std::vector<Ref<Component>> components;
        components.swap(componentDestroyQueue_);
        for (auto& ref : components) {
            Component* c = ref.Get();
            if (!c) continue;
            DisableComponent(*c);
            routines_.StopAll(*c);
            if (c->awoken_) RunHook(*c, &Component::OnDestroy, "OnDestroy");
            RemoveTick(*c);
            auto& list = c->owner_->components_;
            std::erase_if(list, [c](auto& owned) { return owned.get() == c; });
        }
        std::vector<Ref<SceneObject>> objects;
        objects.swap(destroyQueue_);
        for (auto& ref : objects)
            if (SceneObject* o = ref.Get()) DestroyNow(*o);
    }
    if (pendingLoad_ >= 0) {
        int index = pendingLoad_;
        // Cleared first, so that a LoadScene called by a hook during this load is kept for the end
        // of the next frame.
        pendingLoad_ = -1;
        DoLoad(index);
    }
}

// ---------------------------------------------------------------- scenes

void World::RegisterScene(std::string name, SceneBuilder builder) {
    scenes_.emplace_back(std::move(name), std::move(builder));
}

int World::SceneIndex(std::string_view name) const {
    // The first match wins: a name registered twice reaches its second scene by index only.
    for (size_t i = 0; i < scenes_.size(); ++i)
        if (scenes_[i].first == name) return static_cast<int>(i);
    return -1;
}

void World::LoadScene(std::string_view name) {
    int index = SceneIndex(name);
    if (index < 0) {
        Log::Error("scene '{}' is not in the build", name);
        return;
    }
    // Overwrites an earlier request, so the last load asked for in a frame is the one that
    // happens.
    pendingLoad_ = index;
}

void World::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(scenes_.size())) {
        Log::Error("scene {} is not in the build", buildIndex);
        return;
    }
    pendingLoad_ = buildIndex;
}

void World::LoadSceneNow(std::string_view name) {
    int index = SceneIndex(name);
    if (index < 0) {
        Log::Error("scene '{}' is not in the build", name);
        return;
    }
    // Frees the old scene's objects within this call, so a component of that scene must not call
    // it from a hook.
    DoLoad(index);
}

void World::UnloadActive() {
    if (!active_) return;
    for (auto& system : systems_)
        system.second->OnSceneUnloading(*active_);
    std::vector<Ref<SceneObject>> roots;
    for (auto& r : active_->Roots())
        roots.emplace_back(r.get());
    // Every root is deactivated before the first is destroyed, so OnDisable hooks can still reach
    // objects under other roots.
    for (auto& r : roots)
        if (r && r->activeInHierarchy_) DeactivateTree(*r);
    for (auto& r : roots)
        if (r) DestroyNow(*r);
    active_.reset();
}

void World::DoLoad(int buildIndex) {
    UnloadActive();
    BuildScene(buildIndex);
}

void World::BuildScene(int buildIndex) {
    auto& [name, builder] = scenes_.at(buildIndex);
    active_ = std::make_unique<Scene>(name, buildIndex);
    building_ = true;
    // If the builder throws, the error is logged and the scene goes live with what was built so
    // far.
    Guard("scene build", [&] { builder(*active_); });
    building_ = false;
    // Set before the activation below, so that top-level objects created by its hooks become
    // active at once.
    active_->live_ = true;
    std::vector<Ref<SceneObject>> roots;
    for (auto& r : active_->Roots())
        roots.emplace_back(r.get());
    for (auto& r : roots)
        if (r && r->activeSelf_ && !r->activeInHierarchy_) ActivateTree(*r);
}

void World::KeepAcrossLoads(SceneObject& object) {
    // The whole tree moves: keeping Hand in Player/Arm/Hand keeps Player and all below it.
    SceneObject* top = &object;
    while (top->Parent())
        top = top->Parent();
    if (top->scene_ == kept_.get()) return;
    top->SetParent(&kept_->Root(), true);
}

// ---------------------------------------------------------------- quitting

void World::Quit() {
    // Only records the wish; the current frame runs on to its end.
    quitRequested_ = true;
}

void World::NotifyQuit() {
    if (quitNotified_) return;
    quitNotified_ = true;
    // Finds components on active objects only, including those disabled themselves. Refs are
    // needed because a quit hook may destroy others.
    auto all = FindObjectsOfType<Component>();
    std::vector<Ref<Component>> refs(all.begin(), all.end());
    for (auto& ref : refs)
        if (Component* c = ref.Get()) RunHook(*c, &Component::OnApplicationQuit, "OnApplicationQuit");
}

} // namespace engine
