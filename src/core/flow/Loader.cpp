/*
 * Loads the scene whose name matches the enum value's name.
 */
#include "core/flow/Loader.h"

#include "engine/scene/World.h"

namespace rw {

void Loader::LoadScene(SceneTypes targetScene) {
    engine::World::Current().LoadScene(engine::EnumName(targetScene));
}

} // namespace rw
