// The boot scene (build position 0): the services driver with the save record, the connectivity
// watcher with its no-connection panel, the terms keeper and the boot screen.
#pragma once

namespace engine {
class Scene;
}

namespace content {

void BuildLoadScene(engine::Scene& scene);

} // namespace content
