// Zeus's nova from its real template: an instant that flashes over its reach and leaves nothing
// drawn behind it, however many novas follow.
#include "../CharacterFixture.h"

#include "characters/base/CharacterEffect.h"
#include "characters/heroes/PlayerVariables.h"
#include "characters/heroes/ZeusController.h"
#include "content/characters/CharacterTuning.h"
#include "content/characters/ShooterTemplates.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

using namespace chartest;
using rw::ObjectType;

namespace {

// Hero and shot entries are both built from the same template holder and added before the pool is
// initialised, so the Zeus under test is the one the templates describe, not one put together by
// hand.
struct ZeusNova : CharacterFixture {
    void SetUp() override {
        CharacterFixture::SetUp();
        engine::SceneObject& templates = TemplateHolder("ShooterTemplates");
        AddPools(rw::shooterHeroPoolEntries(templates, rw::CharacterTuning::Load()));
        AddPools(rw::shotPoolEntries(templates));
        pool->Initialize();
    }
};

TEST_F(ZeusNova, EachNovaFlashesOverItsReachAndThenNothingOfItStays) {
    for (ObjectType kind : {ObjectType::Zeus, ObjectType::ZeusBig}) {
        SCOPED_TRACE(engine::EnumName(kind));
        auto& zeus = SpawnHero<rw::ZeusController>(kind, glm::vec3(0.0f));
        ASSERT_TRUE(zeus.NovaParent);
        // This is checked before the first nova, so it speaks about the template itself and not
        // about something a nova left there.
        EXPECT_TRUE(zeus.NovaParent->GetComponentsInChildren<engine::MeshRenderer>(true).empty())
            << "no disc that would stay under the hero";
        // The second round starts with the flash stopped and inactive, so it shows that
        // SkillActive() can wake the effect again.
        for (int nova = 0; nova < 2; ++nova) {
            zeus.SkillActive();
            rw::CharacterEffect* flash = zeus.playerVariables->UltiParticle.Get();
            ASSERT_TRUE(flash);
            EXPECT_TRUE(flash->IsPlaying());
            EXPECT_TRUE(flash->Owner().IsChildOf(*zeus.NovaParent)) << "sized with the nova's reach";
            float reach = zeus.playerVariables->PlayerSettings.buffCircleValue;
            // The reach comes from the hero's own settings, which lets one check serve both kinds.
            EXPECT_FLOAT_EQ(zeus.NovaParent->LocalScale().x, reach);
            Run(1.0f);
            // Both states matter: an effect that has stopped playing could still leave its object
            // active.
            EXPECT_FALSE(flash->IsPlaying());
            EXPECT_FALSE(flash->Owner().ActiveSelf());
        }
        squad->Players.clear();
    }
}

} // namespace
