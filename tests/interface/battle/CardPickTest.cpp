// The card pick's choice: at most five hero kinds with skeletons not counted, merged kinds never
// offered again, seven skills closing the skill list, and slots filled by their roles.
#include "BattleFixture.h"

namespace rw::test {
namespace {

class CardPickTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        BuildBattlePanel();
    }
    void AddHeroes(std::initializer_list<ObjectType> kinds) {
        for (ObjectType kind : kinds) {
            engine::SceneObject& object = world->CreateObject("Hero");
            auto& hero = object.AddComponent<PlayerController>();
            hero.Variables = &object.AddComponent<Variables>();
            hero.Variables->ObjectType = kind;
            squad->Players.push_back(&hero);
        }
    }
    std::set<ObjectType> ShownTypes() const {
        std::set<ObjectType> shown;
        for (auto& slot : pick->CardButtons)
            if (slot.Button->Owner().ActiveSelf()) shown.insert(slot.Button->Type);
        return shown;
    }
};

TEST_F(CardPickTest, HeroKindsOfAFullSquadAreTheOnlyHeroesOfferedAndSkeletonsDoNotCount) {
    const std::vector<SquadCardSettings> heroes = {Card("Archer", SquadObjectType::Character, ObjectType::Archer),
                                                   Card("Tank", SquadObjectType::Character, ObjectType::Tank),
                                                   Card("Zeus", SquadObjectType::Character, ObjectType::Zeus)};
    struct Case {
        const char* what;
        std::initializer_list<ObjectType> squad;
        std::set<ObjectType> offered;
        bool done;
    };
    const Case cases[] = {
        {"four kinds and skeletons: a fifth kind may join",
         {ObjectType::Archer, ObjectType::Bomber, ObjectType::Drummer, ObjectType::Healer, ObjectType::NecroSkeleton,
          ObjectType::NecroSkeleton},
         {ObjectType::Archer, ObjectType::Tank, ObjectType::Zeus},
         false},
        {"five kinds: only the squad's own small kinds, to merge",
         {ObjectType::Archer, ObjectType::Bomber, ObjectType::Drummer, ObjectType::Healer, ObjectType::ZeusBig},
         {ObjectType::Archer},
         false},
        {"five kinds, the only offered kind merged already: no hero",
         {ObjectType::ArcherBig, ObjectType::Bomber, ObjectType::Drummer, ObjectType::Healer, ObjectType::TankBig},
         {},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        squad->Players.clear();
        AddHeroes(c.squad);
        std::vector<const SquadCardSettings*> offer;
        for (const SquadCardSettings& card : heroes)
            offer.push_back(&card);
        // A dozen draws of the same offer show every candidate there is.
        std::set<ObjectType> seen;
        for (int draw = 0; draw < 12; ++draw) {
            pick->CreateCards(offer);
            for (ObjectType type : ShownTypes())
                seen.insert(type);
        }
        EXPECT_EQ(seen, c.offered);
        EXPECT_EQ(picks->CharacterDone, c.done);
    }
}

TEST_F(CardPickTest, SevenOwnedSkillsLeaveOnlyTheirUpgradesAndRolesFillTheirSlots) {
    const SquadCardSettings owned = Card("Fire", SquadObjectType::Skill, ObjectType::FireSkill);
    const SquadCardSettings fresh = Card("Tornado", SquadObjectType::Skill, ObjectType::TornadoSkill);
    const SquadCardSettings upgrade = Card("Sharp", SquadObjectType::Specific, ObjectType::ArcherBig);
    picks->MySkills = {{1, "Fire"}};
    for (int i = 1; i < 7; ++i)
        picks->MySkills.push_back({1, "Other" + std::to_string(i)});
    for (int draw = 0; draw < 8; ++draw) {
        ASSERT_TRUE(pick->CreateCards({&fresh, &owned, &upgrade}));
        EXPECT_EQ(ShownTypes(), (std::set<ObjectType>{ObjectType::FireSkill, ObjectType::ArcherBig}));
        // The upgrade always lands in the third role's slot, wherever the shuffle put it on screen.
        EXPECT_TRUE(pick->CardButtons[2].Button->IsSpecific);
        EXPECT_TRUE(pick->CardButtons[0].Button->IsSkill);
        EXPECT_FALSE(pick->CardButtons[1].Button->Owner().ActiveSelf());
    }
}

} // namespace
} // namespace rw::test
