// A breakable box: an enemy to the rest of the battle that never moves or attacks. Heroes and
// skills hit it like any enemy; it tells the squad whether it stands inside the circle, and when
// it breaks it drops one power-up by weighted chance and is pooled again.
#pragma once
#include "battlefield/boxes/BoxVariables.h"
#include "battlefield/maps/Point.h"
#include "characters/enemies/EnemyController.h"
#include "core/enums/ObjectType.h"
#include "engine/render/Material.h"
#include "engine/routines/Routine.h"

#include <vector>

namespace rw {

class BoxController : public EnemyController {
    RW_COMPONENT(BoxController)
public:
    struct ItemDrops {
        ::rw::ObjectType ObjectType = ::rw::ObjectType::GoldCollectable;
        int Rate = 0;
    };

    static constexpr float kHitScale = 0.8f;       // the box squashes to this when hit
    static constexpr float kHitSeconds = 0.15f;    // and springs back in this
    static constexpr float kFlashSeconds = 0.05f;  // the hit colour shows this long
    static constexpr float kParticleHeight = 1.0f; // units above the box its burst waits

    engine::Ref<::rw::BoxVariables> boxVariables;
    std::vector<ItemDrops> itemDrops;
    bool isFalling = false;
    Point orgPoint;

    void OnEnable() override;
    void OnDisable() override;

    void Initialize(int level) override;
    void SetAnimation(const std::string& name) override;
    void Attack() override;
    void ApplyAttackEvent() override;
    void ReceiveDamage(float value, AttackType type, float duration, int burnValue, bool critic) override;
    void Die() override;
    void SetTarget() override;
    int GetCollisionDamage() const override { return 0; }

    ::rw::ObjectType PickRandomDrop() const;
    // Frees the prop point this box stood on.
    void ReActivatePoint() const;
    // Frees the map's first prop point that is `point`; nothing when none is.
    static void FreePoint(const Point& point);
    engine::Routine DelayRoutine();

    int level = 0;

private:
    std::vector<engine::Material> firstMaterials_;

    void GameStart();
    void GameStop();
    void ShowMaterial(const engine::Material* material);
    void CaptureFirstMaterials();
    void DropPowerUp();
};

} // namespace rw
