// The scene object an event is about: a hero, an enemy, a lock button, a preview model.
#pragma once
#include "core/events/EventArgs.h"
#include "engine/scene/SceneObject.h"
#include <utility>

namespace rw {

struct SceneObjectArgs : EventArgs {
    SceneObjectArgs() = default;
    explicit SceneObjectArgs(engine::Ref<engine::SceneObject> sceneObject) : sceneObject(std::move(sceneObject)) {}
    engine::Ref<engine::SceneObject> sceneObject;
};

} // namespace rw
