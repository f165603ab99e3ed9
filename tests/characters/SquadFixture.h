// A battle scene reduced to what the squad, the item pool and the draft need: the managers in their
// authored enable order, a pool of hero templates, and a save record on a services object.
#pragma once
#include "battlefield/pickups/CollectableManager.h"
#include "characters/draft/CardManager.h"
#include "characters/draft/InGameSaveableCards.h"
#include "characters/draft/Level2CharacterCards.h"
#include "characters/heroes/PlayerController.h"
#include "characters/items/ItemSpecificEfects.h"
#include "characters/squad/CircleAreaController.h"
#include "characters/squad/SquadManager.h"
#include "core/events/EventManager.h"
#include "core/events/PoolTypeArgs.h"
#include "core/events/SceneObjectArgs.h"
#include "core/pool/ObjectPool.h"
#include "menus/economy/StatsManager.h"
#include "menus/statistics/AchievementManager.h"
#include "playtest/driver/MemoryPreferences.h"
#include "support/ManagersFixture.h"

#include <string>
#include <vector>

namespace squadtest {

using namespace rw;

// A hero that remembers where it was sent.
class TestHero : public PlayerController {
    RW_COMPONENT(TestHero)
public:
    // Targets are kept in the order they were given, so a test can read the latest order from the
    // back.
    std::vector<glm::vec3> orders;
    // The base is not called, so the hero stays where it is and nothing but the order itself is
    // recorded.
    void Movement(glm::vec3 target) override { orders.push_back(target); }
};

// Writes the order of the events it hears, after the squad and the draft have handled them.
class EventLog : public engine::Component {
    RW_COMPONENT(EventLog)
public:
    // The list belongs to the scene and is not owned here. It must be set before the first event
    // arrives, since every handler writes through it without a check.
    std::vector<std::string>* lines = nullptr;
    void OnEnable() override {
        EventManager::RegisterEvent(EventTypes::CreatePlayer, this, &EventLog::Created);
        EventManager::RegisterEvent(EventTypes::PlayerDead, this, &EventLog::Dead);
        EventManager::RegisterEvent(EventTypes::Lose, this, &EventLog::Lost);
        EventManager::RegisterEvent(EventTypes::NoMovement, this, &EventLog::Fight);
    }
    // Mirrors `OnEnable` line by line: an event added there must be removed here as well, or its
    // handler would stay registered after the log is switched off.
    void OnDisable() override {
        EventManager::UnregisterEvent(EventTypes::CreatePlayer, this, &EventLog::Created);
        EventManager::UnregisterEvent(EventTypes::PlayerDead, this, &EventLog::Dead);
        EventManager::UnregisterEvent(EventTypes::Lose, this, &EventLog::Lost);
        EventManager::UnregisterEvent(EventTypes::NoMovement, this, &EventLog::Fight);
    }
    void Created(EventArgs& args) {
        // The cast is to a reference, so a `CreatePlayer` event with another kind of arguments
        // throws instead of logging a wrong line. A joining archer is written as "join Archer".
        lines->push_back("join " + std::string(engine::EnumName(dynamic_cast<PoolTypeArgs&>(args).type)));
    }
    void Dead(EventArgs& args) {
        auto& dead = dynamic_cast<SceneObjectArgs&>(args);
        // Reads the kind from the hero's own variables, so the object in the event must still
        // exist and carry both its controller and its variables.
        lines->push_back("leave " +
                         std::string(engine::EnumName(
                             dead.sceneObject->GetComponent<PlayerController>()->playerVariables->ObjectType)));
    }
    void Lost() { lines->push_back("lose"); }
    void Fight() { lines->push_back("fight"); }
};

// Ties a hero's pool kind to its class; `BuildPool` copies both into the template's variables.
struct HeroKind {
    ObjectType kind;
    ClassType type;
};

// The list is built on the first call and shared by every file that includes this header. The
// drummer is the one kind without a big form, so it has no upgrade card either.
inline const std::vector<HeroKind>& HeroKinds() {
    static const std::vector<HeroKind> kinds = {
        {ObjectType::Archer, ClassType::Shooter},        {ObjectType::ArcherBig, ClassType::Shooter},
        {ObjectType::Healer, ClassType::Support},        {ObjectType::HealerBig, ClassType::Support},
        {ObjectType::Mushroom, ClassType::Warrior},      {ObjectType::MushroomBig, ClassType::Warrior},
        {ObjectType::FireMage, ClassType::Elementalist}, {ObjectType::FireMageBig, ClassType::Elementalist},
        {ObjectType::Drummer, ClassType::Support},
    };
    return kinds;
}

// Builds a draft card from the few fields the tests need and leaves the rest at their defaults.
// Character cards keep the maximum level 0; skills and upgrades pass their own.
inline SquadCardSettings Card(const std::string& name, ObjectType kind, SquadObjectType category, int maxLevel = 0) {
    SquadCardSettings card;
    card.Name = name;
    card.SquadCardType = kind;
    card.SquadObjectType = category;
    card.MaxLevel = maxLevel;
    return card;
}

// Tests derive from this scene, act through `Join`, `Leave` and `Frame`, and read the result from
// the manager pointers and the event list. The pointers do not own anything; the components belong
// to the world.
class SquadScene : public testsupport::ManagersFixture {
protected:
    playtest::MemoryPreferences preferences;
    std::vector<std::string> events;

    SquadManager* squad = nullptr;
    CircleAreaController* circle = nullptr;
    CardManager* cards = nullptr;
    InGameSaveableCards* picks = nullptr;
    Level2CharacterCards* upgrades = nullptr;
    ItemSpecificEfects* items = nullptr;
    ObjectPool* pool = nullptr;

    void SetUp() override {
        // The preferences must be in place before the services are added, as the save record is
        // read from them.
        host.preferences = &preferences;
        OpenScene("battle");
        AddServices(world->CreateObject("services"), Record::SignedIn); // the record comes from the preferences
        // The pool comes before the managers, because `BuildManagers` hands its pointer to the run
        // manager.
        BuildPool({ObjectType::Archer, ObjectType::ArcherBig, ObjectType::Healer, ObjectType::HealerBig,
                   ObjectType::Mushroom, ObjectType::MushroomBig, ObjectType::FireMage, ObjectType::FireMageBig,
                   ObjectType::Drummer});
        BuildManagers();
    }

    void BuildPool(const std::vector<ObjectType>& kinds) {
        engine::SceneObject& poolObject = world->CreateObject("pool");
        // The pool stays inactive until its list is full, so it does not start up with a
        // half-filled one. Activating it is therefore the last step.
        poolObject.SetActive(false);
        pool = &poolObject.AddComponent<ObjectPool>();
        for (const HeroKind& hero : HeroKinds()) {
            // Only the requested kinds get a template. A requested kind that `HeroKinds` does not
            // list is skipped without an error.
            if (std::find(kinds.begin(), kinds.end(), hero.kind) == kinds.end()) continue;
            engine::SceneObject& figure = world->CreateObject(std::string(engine::EnumName(hero.kind)));
            // A template is switched off before it gets its components, so it does not act as a
            // hero in the scene itself.
            figure.SetActive(false);
            auto& variables = figure.AddComponent<PlayerVariables>();
            variables.ObjectType = hero.kind;
            variables.PlayerSettings.ClassType = hero.type;
            auto& controller = figure.AddComponent<TestHero>();
            controller.playerVariables = &variables;
            // The same 100 is written to the record and to the controller: a hero that is set up
            // again takes it from the record, while one used as it is already has it.
            variables.PlayerSettings.Health = 100; // the hero base sets its health from its record
            controller.health = controller.maxHeath = 100.0f;
            pool->Pools.push_back({hero.kind, engine::Ref<engine::SceneObject>(figure), 3, 100});
        }
        poolObject.SetActive(true);
    }

    // The managers in the scene's enable order: the run manager, squad, draft, upgrades, item pool.
    void BuildManagers() {
        // The managers share one object and are enabled as they are added, so the order of the
        // `AddComponent` calls below is the enable order. Moving a line changes which manager
        // hears an event first.
        engine::SceneObject& managers = world->CreateObject("managers");
        // Must come first: it provides the `game` pointer that the following lines fill in.
        AddGameManager(managers);
        game->ObjectPool = pool;
        game->StatsManager = &managers.AddComponent<StatsManager>();
        game->AchievementManager = &managers.AddComponent<AchievementManager>();
        game->CollectableManager = &managers.AddComponent<CollectableManager>();

        engine::SceneObject& circleObject = world->CreateObject("circle");
        circle = &circleObject.AddComponent<CircleAreaController>();
        engine::SceneObject& heroes = world->CreateObject("heroes");
        squad = &managers.AddComponent<SquadManager>();
        squad->CircleAreaController = circle;
        squad->playerParent = heroes;
        for (int i = 0; i < 3; ++i) {
            engine::SceneObject& slot = world->CreateObject("slot", &circleObject);
            // The slots are children of the circle and move along with it. In its own space they
            // lie at x = 0, 1 and 2, one unit forward.
            slot.SetLocalPosition({static_cast<float>(i), 0.0f, 1.0f});
            squad->stopPositions.emplace_back(slot);
        }
        game->SquadManager = squad;

        cards = &managers.AddComponent<CardManager>();
        picks = &managers.AddComponent<InGameSaveableCards>();
        // The draft and its picks refer to each other, so both have to exist before either link
        // can be set.
        picks->CardManager = cards;
        cards->Cards = picks;
        game->CardManager = cards;
        upgrades = &managers.AddComponent<Level2CharacterCards>();
        game->Level2CharacterCards = upgrades;
        items = &managers.AddComponent<ItemSpecificEfects>();
        game->ItemSpecificEfects = items;
        items->PlayerCaps = WideCaps();

        // The log is added after every other manager, so that its lines are written once the squad
        // and the draft have done their part.
        managers.AddComponent<EventLog>().lines = &events;
        SetDraftCards();
    }

    // Sets every cap listed here far above the bonuses a test would normally give, so a value that
    // stops rising was not cut by a cap by accident.
    static PlayerCapSettings WideCaps() {
        PlayerCapSettings caps;
        caps.Attack = caps.Health = caps.Armor = caps.CritChance = caps.LifeSteal = caps.HPRegen = 1000;
        caps.DodgeChance = caps.HarvestingRange = caps.ClassAttack = caps.UltiPower = caps.UltiSpeed = 1000;
        caps.SkillPower = caps.SkillSpeed = 1000;
        caps.AttackSpeed = caps.MoveSpeed = 1000.0f;
        return caps;
    }

    void SetDraftCards() {
        // The starting offer holds five heroes and two skills. Their maximum levels of 3 and 2
        // differ, so a test can bring one skill to its end before the other.
        cards->CardsPossibilities = {
            Card("Archer", ObjectType::Archer, SquadObjectType::Character),
            Card("Healer", ObjectType::Healer, SquadObjectType::Character),
            Card("Mushroom", ObjectType::Mushroom, SquadObjectType::Character),
            Card("FireMage", ObjectType::FireMage, SquadObjectType::Character),
            Card("Drummer", ObjectType::Drummer, SquadObjectType::Character),
            Card("FireSkill", ObjectType::FireSkill, SquadObjectType::Skill, 3),
            Card("MeteorSkill", ObjectType::MeteorSkill, SquadObjectType::Skill, 2),
        };
        // The catalogue starts with everything on offer and then gets the big heroes too. These
        // are not in the offer, so `Offered("ArcherBig")` is false at first.
        cards->SquadCardCatalog = cards->CardsPossibilities;
        for (ObjectType big :
             {ObjectType::ArcherBig, ObjectType::HealerBig, ObjectType::MushroomBig, ObjectType::FireMageBig}) {
            std::string name(engine::EnumName(big));
            cards->SquadCardCatalog.push_back(Card(name, big, SquadObjectType::Specific, 3));
            // The upgrade is stored under the same kind and name as its catalogue card, so the two
            // can be matched. Its three rising values are as many as the card's maximum level.
            upgrades->Cards.push_back({big, name, 0, {1.0f, 2.0f, 3.5f}, false});
        }
    }

    // Joins a hero the way the game does, through the event, so the squad, the draft and the log
    // all take part.
    void Join(ObjectType kind) { EventManager::InvokeEvent(EventTypes::CreatePlayer, PoolTypeArgs(kind)); }
    // Raises the death event without calling `Die`, so the hero's own death steps are not started
    // from here; what follows depends on the listeners.
    void Leave(PlayerController& hero) {
        EventManager::InvokeEvent(EventTypes::PlayerDead,
                                  SceneObjectArgs(engine::Ref<engine::SceneObject>(hero.Owner())));
    }
    // Runs frames of at most an eighth of a second (exact in binary) until `seconds` have passed.
    void Frame(float seconds) {
        // 0.3 s runs as 0.125, 0.125 and a rest of 0.05. The comparison is strict, so 0.25 s gives
        // two full steps and no empty third one, while 0 s still runs one frame of zero length.
        constexpr float kStep = 0.125f;
        for (; seconds > kStep; seconds -= kStep)
            world->Step(kStep);
        world->Step(seconds);
    }
    // Looks only at the current offer, not at the catalogue, and compares the exact name.
    bool Offered(const std::string& name) const {
        for (const SquadCardSettings& card : cards->CardsPossibilities)
            if (card.Name == name) return true;
        return false;
    }
};

} // namespace squadtest
