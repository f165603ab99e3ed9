// The phone's vibration: one switch and a light preset pulse (the tap a button gives). A desktop
// has no vibration motor, so here a pulse does nothing but count, which lets tests see it.
#pragma once
#include "engine/scene/World.h"

#include <cstdint>

namespace engine {

class Haptics final : public WorldSystem {
public:
    explicit Haptics(World& world);

    // The player's vibration setting; off makes every pulse do nothing.
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool Enabled() const { return enabled_; }

    // A short, light tap.
    void LightImpact();
    // Pulses played while switched on, since the world began.
    int64_t PulseCount() const { return pulses_; }

private:
    bool enabled_ = true;
    int64_t pulses_ = 0;
};

} // namespace engine
