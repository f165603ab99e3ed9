// The game as an editor would hold it: every scene of the build, in build order.
#pragma once

namespace engine {
class World;
}

namespace content {

// Reads the tuning from the host's assets (throws engine::TuningError when it is malformed) and
// registers the scenes of the build with the world; the first one is the boot scene.
void RegisterScenes(engine::World& world);

// The name of the scene the program starts in.
const char* BootSceneName();

} // namespace content
