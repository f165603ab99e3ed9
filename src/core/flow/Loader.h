// Replaces the current scene by one of the build's scenes. Stand-in until the run flow lands.
#pragma once
#include "core/enums/SceneTypes.h"
#include "engine/scene/World.h"

namespace rw {

class Loader {
public:
    static void LoadScene(SceneTypes targetScene) { engine::World::Current().LoadScene(engine::EnumName(targetScene)); }
};

} // namespace rw
