// The Abomination: a boss that lobs slime at the squad from middle range, rains slime from the
// sky as its ulti (each lob's and each fall's spot marked on the ground in warm red first) and
// bites up close.
#pragma once
#include "characters/enemies/BossControllers.h"

#include <vector>

namespace rw {

class AbdominationController : public BossControllers {
    RW_COMPONENT(AbdominationController)
public:
    AbdominationController() = default;

    engine::Ref<engine::SceneObject> mouthPostion;
    std::vector<engine::Ref<CharacterEffect>> particles; // ground warnings, one per fall
    std::vector<glm::vec3> fallPos;
    std::vector<engine::Ref<engine::SceneObject>> projectiles;
    // Warm-red discs where the lobs will land, one per throw in the air (a throw may follow the
    // last before it has landed), each shown from its throw until its last lob is down.
    std::vector<engine::Ref<engine::SceneObject>> lobWarnings;

    void Initialize(int level) override;
    void Die() override;
    void CheckAttackDistance(glm::vec3 target) override;
    bool OnClipEvent(std::string_view name) override;

    void UseRanged(const Ulti& ulti);
    void AbdominationRangedAttack();
    void AbdominationUlti();
    void AbdominationUltiFall();

    static constexpr float kMeleeShortening = 10.0f; // world units inside attackRadius
    static constexpr float kSplashReach = 2.0f;      // world units

private:
    void ClearFall();
    // A free lob disc put down at `at`, or empty when all are out.
    engine::Ref<engine::SceneObject> ShowLobWarning(glm::vec3 at);
    void HideLobWarning(const engine::Ref<engine::SceneObject>& mark);
    // Puts a ground mark shown detached back under the figure, hidden there at its own size.
    void Reattach(engine::SceneObject& mark);
    void Splash(engine::SceneObject& shot);

    std::vector<engine::Ref<engine::SceneObject>> lobs_; // ranged shots in the air
};

} // namespace rw
