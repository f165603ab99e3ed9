// The GrawlyCoat's ghost mode on ordinary ground: the squad's ghosts keep walking with the circle
// instead of standing where the ultimate found them.
#include "../CharacterFixture.h"

#include "characters/draft/Level2CharacterCards.h"
#include "characters/heroes/SpeedBufferController.h"
#include "content/characters/CharacterTuning.h"
#include "content/characters/ShooterTemplates.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

using namespace chartest;
using rw::ObjectType;

namespace {

struct GhostMode : CharacterFixture {
    rw::Level2CharacterCards* upgrades = nullptr;
    // The shared battle comes first, then every pool entry and the upgrade cards, and
    // pool->Initialize last, so the pool is built from the full list.
    void SetUp() override {
        CharacterFixture::SetUp();
        engine::SceneObject& templates = TemplateHolder("ShooterTemplates");
        AddPools(rw::shooterHeroPoolEntries(templates, rw::CharacterTuning::Load()));
        AddPools(rw::shotPoolEntries(templates));
        upgrades = &game->Owner().AddComponent<rw::Level2CharacterCards>();
        game->Level2CharacterCards = upgrades;
        pool->Initialize();
    }
};

TEST_F(GhostMode, GhostsKeepFollowingTheirSlotsOnOrdinaryGround) {
    // The loop below plays one second, so three seconds of ghost time keep the buddy a ghost up to
    // the last check.
    upgrades->Grawly_GhostModeTimer = 3.0f; // the merged GrawlyCoat's last upgrade
    auto& grawly = SpawnHero<rw::SpeedBufferController>(ObjectType::GrawlyCoat, {0.0f, 0.0f, 0.0f});
    auto& buddy = SpawnHero(ObjectType::Mushroom, {1.0f, 0.0f, 0.0f});
    grawly.SkillEffect();
    ASSERT_TRUE(buddy.ghostEffect);
    const glm::vec3 slot{4.0f, 0.0f, 3.0f};
    const glm::vec3 start = buddy.Owner().Position();
    // Movement is called before every step because no squad gives the order here. From (1, 0, 0)
    // the slot is about 4.24 units away, so the last check wants less than 2.24 left; a ghost that
    // stood still would keep the full 4.24.
    for (float t = 0.0f; t < 1.0f; t += kFrame) {
        buddy.Movement(slot);
        world->Step(kFrame);
    }
    EXPECT_TRUE(buddy.ghostEffect) << "still within the ghost time";
    EXPECT_LT(glm::distance(buddy.Owner().Position(), slot), glm::distance(start, slot) - 2.0f);
}

} // namespace
