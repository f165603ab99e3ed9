// A prop point of the battlefield: where a prop may stand, or a box when it is empty.
#pragma once
#include "engine/scene/SceneObject.h"

namespace rw {

struct Point {
    engine::Ref<engine::SceneObject> SpawnTransform;
    // Neither a prop nor a box stands there.
    bool IsEmpty = true;
    // A prop may be placed there.
    bool CanSpawnEnv = true;
};

} // namespace rw
