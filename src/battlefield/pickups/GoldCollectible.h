// A gold orb: jumps away from where it appeared, gives gold only, ignores chapter ends, magnets
// and losses, and vanishes ten seconds after it appeared when nobody picks it up.
#pragma once
#include "battlefield/pickups/Collectible.h"

namespace rw {

class GoldCollectible : public Collectible {
    RW_COMPONENT(GoldCollectible)
public:
    static constexpr float kLifeSeconds = 10.0f; // game time
    static constexpr int kJumps = 3;
    static constexpr float kMinDirection = 1e-5f;
    static constexpr const char* kDestroyRoutine = "DestroyRoutine";

    float jumpPower = 2.0f;    // units high
    float duration = 0.5f;     // seconds
    float jumpDistance = 1.0f; // units away

    void Initialize() override;
    void OnReachPlayer() override;
    engine::Routine DestroyRoutine();

protected:
    void AddHandlers() override {}
    void RemoveHandlers() override {}
};

} // namespace rw
