// The ice rain of the blue map: a round rain area that starts away from the map's middle, follows
// the squad circle step by step while the run goes and hurts every hero under it five times a
// second, larger and harder in later chapters; it leaves when the chapter is won.
#pragma once
#include "core/tuning/IceRainSettings.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <glm/vec3.hpp>

namespace engine {
class AudioSource;
}

namespace rw {

class IceRainController : public engine::Component {
    RW_COMPONENT(IceRainController)
public:
    static constexpr float kInnerBound = 7.0f;      // units from each axis the start keeps clear
    static constexpr float kStartSpread = 40.0f;    // units round the trap's place the start is drawn in
    static constexpr float kDamageInterval = 0.2f;  // seconds between two damage passes
    static constexpr float kChapterDivisor = 10.0f; // chapters per extra base damage
    static constexpr int kMaxStartDraws = 1000;     // a trap placed far from the field stays where it is

    engine::Ref<engine::AudioSource> audioSource;
    IceRainSettings settings;
    float interval = 1.0f; // seconds per follow step
    float newradius = 0.0f;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Initialize();
    static bool IsInRange(glm::vec3 position);
    void StartFollowing();
    void StartDamaging();
    engine::Routine Follow();
    engine::Routine Damage();
    void Die();
    void Pause();
    void Resume();

    // The damage of one pass in this chapter.
    float DamagePerPass() const;

private:
    void PlaceAwayFromTheMiddle();
};

} // namespace rw
