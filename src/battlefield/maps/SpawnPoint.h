// An anchor of the battlefield under which one map part is placed.
#pragma once
#include "engine/scene/SceneObject.h"

#include <vector>

namespace rw {

struct SpawnPoint {
    engine::Ref<engine::SceneObject> Main;
    std::vector<engine::Ref<engine::SceneObject>> Neighbours; // not read
};

} // namespace rw
