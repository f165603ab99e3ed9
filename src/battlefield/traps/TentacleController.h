// The tentacle of the purple map: it rises from the ground near the squad, turns toward the
// closest hero, lashes the line in front of it when a hero comes close, and sinks to rise again
// beside the squad when it has waited long enough; later chapters bring more of them. Its steps
// follow its clips' events ("Spawn", "GiveDamage", "AttackingEnd"); it leaves on a won chapter.
#pragma once
#include "core/enums/CharacterSituationType.h"
#include "core/tuning/TentacleSettings.h"
#include "engine/animation/ClipEventReceiver.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <glm/vec3.hpp>
#include <string_view>
#include <vector>

namespace engine {
class Animator;
class ParticleSystem;
} // namespace engine

namespace rw {

class PlayerController;

class TentacleController : public engine::Component, public engine::ClipEventReceiver {
    RW_COMPONENT(TentacleController)
public:
    static constexpr float kAxisBand = 6.0f;    // units it keeps from each axis
    static constexpr float kBornSeconds = 1.1f; // the first rise
    static constexpr float kRiseSeconds = 1.0f; // a later rise, then a short settle
    static constexpr float kSettleSeconds = 0.5f;
    static constexpr float kSinkDelay = 0.3f;
    static constexpr float kLookSeconds = 0.2f; // each look-at turn
    static constexpr float kWatchInterval = 0.2f;
    static constexpr float kAimSeconds = 0.2f;     // the turn before the lash
    static constexpr float kRecoverSeconds = 0.4f; // after the lash, back to watching
    static constexpr float kLashLength = 7.0f;     // units in front of it
    static constexpr float kLashThickness = 2.5f;
    static constexpr float kFadeSeconds = 0.1f;
    static constexpr float kChapterDivisor = 10.0f;
    static constexpr int kRiseLooks = 5; // look-at turns while rising

    int attackRadius = 8;
    engine::Ref<engine::Animator> Animator;
    bool canChangePos = false;
    TentacleSettings tentacleSettings;
    engine::Ref<engine::ParticleSystem> particle;

    CharacterSituationType StateType() const { return stateType_; }
    void SetStateType(CharacterSituationType value) {
        if (stateType_ != value) stateType_ = value;
    }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    bool OnClipEvent(std::string_view name) override;

    virtual void SetAnimation(std::string_view name);

    void Initialize(bool isParent);
    void Die();
    void Spawn();
    void GiveDamage();
    void AttackingEnd();
    engine::Routine Follow();
    engine::Routine Attack();
    engine::Routine SpawnCoolDown();

    static glm::vec3 ClampToRange(glm::vec3 position);
    static std::vector<PlayerController*> GetEnemiesInLine(glm::vec3 lineStart, glm::vec3 direction, float magnitude,
                                                           float lineThickness);
    static glm::vec3 GetClosestPointOnLine(glm::vec3 lineStart, glm::vec3 lineEnd, glm::vec3 point);

    // The lash's damage in this chapter.
    float LashDamage() const;
    // Tentacles in all for this chapter.
    static int CountFor(int chapter, int perCopy);

private:
    CharacterSituationType stateType_ = CharacterSituationType::None;

    PlayerController* Closest() const;
    void LookAtClosest();
    void After(float seconds, std::function<void()> call);
    void Restart(std::string_view name);
    void MakeCopies();
};

} // namespace rw
