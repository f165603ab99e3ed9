// The drawable components of a world that are active and enabled, kept as they enable and disable,
// so that drawing and Camera::Main never search the scene. It also moves what must move without a
// renderer: particles at the animation stage and trail points after the late calls. No GPU state.
// It also tells the interface how world points reach the screen, through the main camera.
#pragma once
#include "engine/scene/World.h"

#include <algorithm>
#include <vector>

namespace engine {

class Camera;
class MeshRenderer;
class LineRenderer;
class TrailRenderer;
class ParticleSystem;

class RenderRegistry final : public WorldSystem {
public:
    explicit RenderRegistry(World& world) : world_(world) {}

    template <class T> struct List {
        std::vector<T*> items; // in enable order
        void Add(T* item) {
            if (std::find(items.begin(), items.end(), item) == items.end()) items.push_back(item);
        }
        void Remove(T* item) { std::erase(items, item); }
    };

    List<Camera> cameras;
    List<MeshRenderer> meshes;
    List<LineRenderer> lines;
    List<TrailRenderer> trails;
    List<ParticleSystem> particles;

    void Tick(FrameStage stage, const FrameTime& time) override;

    // The registry of the running world, or null outside one.
    static RenderRegistry* Current() {
        World* world = World::CurrentOrNull();
        return world ? &world->Get<RenderRegistry>() : nullptr;
    }

private:
    // Gives the interface the main camera's projection for world-space canvases and bars.
    void LinkInterface();

    World& world_;
    bool interfaceLinked_ = false;
};

} // namespace engine
