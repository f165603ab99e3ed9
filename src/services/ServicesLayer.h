// Start-up and restart of the services layer. At boot, before the first scene loads: the bridge gets
// its runtime, the console's start-up hook runs (it arms the push-message logger), and the receiver's
// host object "Trelmore" is made and kept across scene loads.
#pragma once
#include <functional>

namespace engine {
class World;
}

namespace Trelmore {

class NativeRuntime;

class ServicesLayer {
public:
    // Runs before the receiver's own start-up; the services test console sets it.
    static std::function<void()>& ConsoleStartupHook();

    // May run before the first scene is loaded; the host object then appears at the first frame.
    static void Start(engine::World& world, NativeRuntime* runtime);
    // Forgets every facade's state, the handler slots, the queue and the services object, as a new
    // process starts with; for a game restarted inside one process.
    static void ResetForNewProcess();
};

} // namespace Trelmore
