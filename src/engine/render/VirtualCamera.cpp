// Following, aiming and choosing virtual cameras.
#include "engine/render/VirtualCamera.h"

#include "engine/render/VirtualCameraNoise.h"

#include <cmath>

namespace engine {

namespace {

// The share of a gap closed in `seconds` by a damping of time constant `tau`.
float Closing(float seconds, float tau) {
    // Exponential decay makes the result independent of frame rate for a still goal: two steps of
    // half tau leave the same gap as one of tau, about 37%. The zero case also avoids dividing by
    // zero.
    return tau <= 0.0f ? 1.0f : 1.0f - std::exp(-seconds / tau);
}

} // namespace

VirtualCameraNoise* VirtualCamera::Noise() const {
    return Owner().GetComponent<VirtualCameraNoise>();
}

void VirtualCamera::OnEnable() {
    auto& registry = World::Current().Get<Registry>();
    // A fresh stamp on each enable means that switching a camera off and on again makes it win
    // ties against others of equal priority.
    enabledStamp_ = registry.nextStamp++;
    registry.cameras.emplace_back(*this);
}

void VirtualCamera::OnDisable() {
    World* world = World::CurrentOrNull();
    // Also sweeps out references whose camera is already gone.
    if (auto* registry = world ? world->Find<Registry>() : nullptr)
        std::erase_if(registry->cameras, [this](const Ref<VirtualCamera>& c) { return !c || c.Get() == this; });
}

VirtualCamera* VirtualCamera::Highest() {
    World* world = World::CurrentOrNull();
    auto* registry = world ? world->Find<Registry>() : nullptr;
    if (!registry) return nullptr;
    VirtualCamera* best = nullptr;
    for (auto& ref : registry->cameras) {
        VirtualCamera* c = ref.Get();
        if (!c || !c->IsLive()) continue;
        if (!best || c->priority > best->priority ||
            (c->priority == best->priority && c->enabledStamp_ > best->enabledStamp_))
            best = c;
    }
    return best;
}

void VirtualCamera::UpdatePose(float seconds, bool snap) {
    SceneObject& self = Owner();
    if (SceneObject* target = follow.Get()) {
        glm::vec3 goal = target->Position() + followOffset * followScale;
        glm::vec3 now = self.Position();
        glm::vec3 next = goal;
        // Each axis closes its own gap, so a camera can follow rigidly on one and lag on another.
        if (!snap)
            for (int axis = 0; axis < 3; ++axis)
                next[axis] = now[axis] + (goal[axis] - now[axis]) * Closing(seconds, damping[axis]);
        self.SetPosition(next);
    }
    if (SceneObject* aim = lookAt.Get()) {
        glm::quat before = self.Rotation();
        // Aims from the position just set above, so following must come first. LookAt turns the
        // object fully, and the damped case then blends back from the rotation saved before it.
        self.LookAt(aim->Position() + lookAtOffset);
        if (!snap && lookAtDamping > 0.0f)
            self.SetRotation(glm::slerp(before, self.Rotation(), Closing(seconds, lookAtDamping)));
    }
}

} // namespace engine
