// The drawable components of a world that are active and enabled, kept as they enable and disable,
// so that drawing and Camera::Main never search the scene. It also moves what must move without a
// renderer: particles at the animation stage and trail points after the late calls. No GPU state.
// It also tells the interface how world points reach the screen, through the main camera.
#pragma once
#include "engine/scene/World.h"

#include <cstddef>
#include <unordered_map>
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

    // Components in enable order. Adding and removing take constant time however many there are (a
    // horde enables and disables thousands of figure parts): a removal leaves a null in its slot,
    // and the list closes its gaps once they make up a quarter of it. Readers skip the nulls.
    template <class T> class List {
    public:
        const std::vector<T*>& Items() const { return items_; }
        void Add(T* item) {
            if (!slots_.try_emplace(item, items_.size()).second) return;
            items_.push_back(item);
        }
        void Remove(T* item) {
            auto found = slots_.find(item);
            if (found == slots_.end()) return;
            items_[found->second] = nullptr;
            slots_.erase(found);
            if (++holes_ * kGapShare > items_.size()) Compact();
        }

    private:
        static constexpr size_t kGapShare = 4; // gaps are closed past one in this many slots

        void Compact() {
            size_t kept = 0;
            for (T* item : items_) {
                if (!item) continue;
                slots_[item] = kept;
                items_[kept++] = item;
            }
            items_.resize(kept);
            holes_ = 0;
        }

        std::vector<T*> items_;
        std::unordered_map<const T*, size_t> slots_;
        size_t holes_ = 0;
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
