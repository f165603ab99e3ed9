// The services layer of one run of the game on this machine: the local library with the visual
// modal presenter, bridged and pumped, from boot until the game ends. The program (or the test
// driver) makes one right after the world and before the first scene loads, and drops it before the
// world; dropping it finishes the library's disk writes and forgets the layer's state, so that a
// game restarted inside one process starts the layer afresh.
#pragma once
#include "services/local/ModalLook.h"

#include <memory>

namespace engine {
class Host;
class World;
} // namespace engine

namespace Trelmore {

class LocalServices;
class ToolkitPresenter;

class LocalServicesSession {
public:
    // `look`: how the ad card and the store sheet are drawn. `diskInStep`: every frame waits for the
    // library's disk work (fixed-step runs that must repeat).
    LocalServicesSession(engine::World& world, const engine::Host& host, ModalLook look = {}, bool diskInStep = false);
    ~LocalServicesSession();
    LocalServicesSession(const LocalServicesSession&) = delete;

    LocalServices& Library() { return *library_; }

private:
    std::unique_ptr<ToolkitPresenter> presenter_;
    std::unique_ptr<LocalServices> library_;
};

} // namespace Trelmore
