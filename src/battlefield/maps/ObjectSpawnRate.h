// A weighted prop of a map: its weight in points of a 0 to 99 draw and its template.
#pragma once
#include "engine/scene/SceneObject.h"

#include <cstdint>

namespace rw {

struct ObjectSpawnRate {
    int32_t Rate = 0;
    engine::Ref<engine::SceneObject> Obj;
};

} // namespace rw
