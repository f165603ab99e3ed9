// The bomber hero, small and "Big" on two templates: it lobs bombs at its target, and its
// ultimate throws one big TNT bomb at the nearest enemy that blows up after a fuse and hurts
// everything round it. The merged form's upgrade scatters a ring of mini bombs from the blast.
#pragma once
#include "characters/heroes/RangedPlayerController.h"
#include "characters/heroes/SecondLevelUltiParts.h"

#include <vector>

namespace engine {
class ParticleSystem;
}

namespace rw {

class BomberController : public RangedPlayerController {
    RW_COMPONENT(BomberController)
public:
    BomberController() = default;

    static constexpr glm::vec3 kRestPosition{0.0f, 1.0f, 0.0f}; // the bombs' place under the hero
    static constexpr float kThrowHeight = 3.0f;                 // units of every bomb's arc
    static constexpr float kThrowSecondsPerRootUnit = 0.5f;     // the TNT flies 0.5 x sqrt(distance) s
    static constexpr float kFuseSeconds = 1.5f;                 // run time the TNT burns after landing
    static constexpr float kMiniRing = 4.0f;                    // units from the blast to each mini bomb
    static constexpr float kMiniFlightSeconds = 0.5f;
    static constexpr float kMiniFuseSeconds = 1.0f; // run time after landing
    static constexpr float kMiniRadius = 3.0f;      // units round each mini bomb
    static constexpr float kMiniLinger = 1.0f;      // seconds a spent mini bomb stays before it goes home

    std::vector<SecondLevelUltiParts> SecondLevelUlti;
    std::vector<engine::Ref<engine::SceneObject>> bombVisuals; // the TNT's look, one per skin
    engine::Ref<engine::SceneObject> bombParent;
    engine::Ref<engine::ParticleSystem> tntIndicator;
    engine::Ref<engine::ParticleSystem> tntExplosion;
    engine::Ref<engine::ParticleSystem> bombFuse;

    void Initialize(int level) override;
    void OnEnable() override;
    void OnDisable() override;
    void LookAtTarget(engine::SceneObject* target) override;
    void ThrowProjectileEvent() override;

    void UseSkill();
    void Damage();
    void SecondLevel();
    // Brings the TNT bomb home: its flight stopped, hidden, back under the hero.
    void ResetBomb();
    // Brings every mini bomb and the TNT home the same way.
    void ResetChapterUp();
    // Mini bombs the merged form throws for the upgrade level, never more than the template has.
    int MiniBombCount() const;

private:
    engine::Routine BombInitialize();
    engine::Routine Level2BombInitialize(int index);
    void ThrowBomb();
    void PutBack(engine::SceneObject& bomb);
    void ShowLook(const std::vector<engine::Ref<engine::SceneObject>>& looks, bool shown);
};

} // namespace rw
