// The desktop's haptics: nothing to shake, so pulses are only counted.
#include "engine/platform/Haptics.h"

namespace engine {

Haptics::Haptics(World&) {}

void Haptics::LightImpact() {
    if (!enabled_) return;
    ++pulses_;
}

} // namespace engine
