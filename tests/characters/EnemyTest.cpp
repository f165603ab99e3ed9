// The enemy base: values per level, the intake's effect order, death once per life with one pool
// return, knock-back, burn ticks, slow and stun resets, and staying still through a pause.
#include "CharacterFixture.h"

#include "characters/enemies/EnemyVariables.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Slider.h"

#include <string>
#include <vector>

using namespace chartest;
using rw::ObjectType;

namespace {

// An enemy that writes down which effect hooks a hit runs.
struct HookLog : rw::EnemyController {
    // The overrides do not call the base, so a hit is only written down here: no burn, slow, stun
    // or knock-back starts that could disturb the next case.
    RW_COMPONENT(HookLog)
    std::vector<std::string> hooks;
    void StandardEffect(float) override { hooks.push_back("Standard"); }
    void FireEffect(float value, int duration) override {
        // The value is written before the duration, while the hit passes them the other way round:
        // 2.9 and 3 in `ReceiveDamage` become "Fire 3 2".
        hooks.push_back("Fire " + std::to_string(static_cast<int>(value)) + " " + std::to_string(duration));
    }
    void IceEffect(float, float) override { hooks.push_back("Ice"); }
    void ElectricEffect() override { hooks.push_back("Electric"); }
    // `std::to_string` writes six decimals, so 0.5 gives "0.500000" and the first three characters
    // "0.5" are kept.
    void StunEffect(float duration) override { hooks.push_back("Stun " + std::to_string(duration).substr(0, 3)); }
    void ThrowEffect() override { hooks.push_back("Throw"); }
};

using EnemyFixture = CharacterFixture;

TEST_F(EnemyFixture, IntakeRunsTheFlavoursHooksInOrderAndNoneOnAKill) {
    struct Case {
        rw::AttackType type;
        std::vector<std::string> hooks;
    };
    // The hooks are listed in the order they must run: electric, fire and ice come before the
    // standard effect, stun and throw after it, and an eye hit runs none.
    const Case cases[] = {
        {rw::AttackType::Default, {"Standard"}},
        {rw::AttackType::Electric, {"Electric", "Standard"}},
        {rw::AttackType::Fire, {"Fire 3 2", "Standard"}}, // 2.9 s truncated
        {rw::AttackType::Ice, {"Ice", "Standard"}},
        {rw::AttackType::Stun, {"Standard", "Stun 0.5"}}, // at most half a second
        {rw::AttackType::Throw, {"Standard", "Throw"}},
        {rw::AttackType::Eye, {}},
    };
    engine::SceneObject* dog = pool->SpawnFromPool(ObjectType::Dog, {3, 0, 3}, glm::vec3(0.0f));
    ASSERT_NE(dog, nullptr);
    auto* original = dog->GetComponent<rw::EnemyController>();
    auto& log = dog->AddComponent<HookLog>();
    // The logging controller is added to a finished dog, so it borrows the variables of the
    // original one, which is then switched off to leave a single active behaviour on the object.
    log.enemyVariables = original->enemyVariables;
    original->SetEnabled(false);
    for (const Case& c : cases) {
        // Each case starts a new life, so damage from the earlier hits does not add up. The log is
        // cleared after that, in case the set-up itself runs a hook.
        log.Initialize(0);
        log.hooks.clear();
        log.ReceiveDamage(1, c.type, 2.9f, 3, false);
        EXPECT_EQ(log.hooks, c.hooks) << engine::EnumName(c.type);
    }
    log.hooks.clear();
    log.ReceiveDamage(log.health, rw::AttackType::Fire, 2.0f, 3, false); // a hit equal to the health kills
    EXPECT_TRUE(log.hooks.empty());
    EXPECT_FALSE(log.IsAlive());
}

// After the killing hit, a further hit, a direct `Die` and a win all reach the dead dog, and none
// may be counted. A second queue entry would let the pool give one object to two spawns.
TEST_F(EnemyFixture, DeathRunsOncePerLifeAndReturnsToThePoolOnce) {
    auto& dog = SpawnEnemy(ObjectType::Dog, {3, 0, 3});
    engine::SceneObject& object = dog.Owner();
    dog.ReceiveDamage(1000, rw::AttackType::Default, 0, 0, false);
    dog.ReceiveDamage(5, rw::AttackType::Default, 0, 0, false); // a later entry of an area hit
    dog.Die();                                                  // a nested win
    rw::EventManager::InvokeEvent(rw::EventTypes::Win);
    EXPECT_EQ(watch->enemyDead, 1);
    EXPECT_EQ(watch->removeEnemy, 1);
    EXPECT_EQ(Queued(ObjectType::Dog, object), 1);
    EXPECT_EQ(dog.health, 0.0f);

    // The pool hands the object out again once the older ones are out: a new life.
    engine::SceneObject* next = nullptr;
    // Dogs are drawn until this one comes round again. The limit of 100 ends the loop if it never
    // does, and the assertion below then reports it.
    for (int i = 0; i < 100 && next != &object; ++i)
        next = pool->SpawnFromPool(ObjectType::Dog, {3, 0, 3}, {});
    ASSERT_EQ(next, &object);
    dog.Initialize(0);
    EXPECT_TRUE(dog.IsAlive());
    // A win kills the new life too, so the total goes from one death to two while the object is
    // queued just once.
    rw::EventManager::InvokeEvent(rw::EventTypes::Win);
    EXPECT_EQ(watch->enemyDead, 2);
    EXPECT_EQ(Queued(ObjectType::Dog, object), 1);
}

TEST_F(EnemyFixture, ABarredEnemyLeavesTwentyOneOrbsUnlessTheWinKillsIt) {
    engine::SceneObject& bar = world->CreateObject("Bar");
    auto& slider = bar.AddComponent<engine::ui::Slider>();
    auto& eye = SpawnEnemy(ObjectType::EvilEye, {4, 0, 4});
    eye.HealthSlider = slider;
    // The spawn ran before the bar was assigned, so the enemy is set up again to write its maximum
    // to the slider.
    eye.Initialize(0);
    EXPECT_EQ(slider.maxValue, eye.maxHeath);
    eye.ReceiveDamage(10, rw::AttackType::Default, 0, 0, false);
    EXPECT_EQ(slider.Value(), eye.health);
    eye.ReceiveDamage(1000, rw::AttackType::Default, 0, 0, false);
    Run(0.6f); // the burst's orbs land
    // One ordinary orb and the burst make up the title's twenty-one, so the burst is twenty.
    EXPECT_EQ(OrbsOut(), 1 + rw::EnemyController::kOrbBurstCount);

    auto& other = SpawnEnemy(ObjectType::EvilEye, {4, 0, 4});
    other.HealthSlider = slider;
    game->isGameStart = false; // the run manager pauses first on a win
    rw::EventManager::InvokeEvent(rw::EventTypes::Win);
    EXPECT_FALSE(other.IsAlive());
    // The total is the same as after the first eye: the one killed by the win added neither its
    // single orb nor a burst.
    EXPECT_EQ(OrbsOut(), 1 + rw::EnemyController::kOrbBurstCount);
}

TEST_F(EnemyFixture, InTheBattleTutorialTheDeadAreParkedAndSwitchedOff) {
    // The tutorial count is set before the spawn, because it already decides whether the spawn
    // effect plays.
    save->TutorialCount = 0;
    auto& dog = SpawnEnemy(ObjectType::Dog, {4, 0, 4});
    EXPECT_TRUE(dog.isSpawned); // no spawn effect there
    dog.ReceiveDamage(1000, rw::AttackType::Default, 0, 0, false);
    EXPECT_EQ(dog.Owner().Position(), glm::vec3(100, 100, 100));
    EXPECT_FALSE(dog.Owner().ActiveSelf());
    // Unlike a normal death, this one leaves the dog out of the pool's queue; it is only moved far
    // off and made inactive.
    EXPECT_EQ(Queued(ObjectType::Dog, dog.Owner()), 0);
    EXPECT_EQ(OrbsOut(), 0);
}

TEST_F(EnemyFixture, TargetStepCrossesTheCircleOnceAndKeepsItsHeroWhileItStays) {
    auto& a = SpawnHero(ObjectType::Mushroom, {0, 0, 0});
    auto& b = SpawnHero(ObjectType::Mushroom, {0, 0, 3});
    auto& dog = SpawnEnemy(ObjectType::Dog, {0, 0, 6});
    Run(0.7f); // spawned; the circle is its area
    // The enemy and both heroes are stopped, so the distances below come from the positions the
    // test sets.
    dog.GameStop();
    a.GameStop();
    b.GameStop();
    dog.isAttacking = false;
    dog.Owner().SetPosition({0, 0, 6}); // exactly on the circle's edge counts as inside
    // The frames that just ran may have marked the dog as inside and chosen a hero. Both are reset
    // so that the calls below start from a known state.
    dog.isInside = false;
    dog.targetPlayer = nullptr;
    int added = 0;
    struct AddCount : engine::Component {
        RW_COMPONENT(AddCount)
        int* count = nullptr;
        void OnEnable() override { rw::EventManager::RegisterEvent(rw::EventTypes::AddEnemy, this, &AddCount::Add); }
        void OnDisable() override { rw::EventManager::UnregisterEvent(rw::EventTypes::AddEnemy, this, &AddCount::Add); }
        void Add(rw::EventArgs&) { ++*count; }
    };
    engine::SceneObject& counter = world->CreateObject("Counter");
    // The counter is inactive while the component is added, so the pointer is set before
    // `OnEnable` registers the handler that writes through it.
    counter.SetActive(false);
    counter.AddComponent<AddCount>().count = &added;
    counter.SetActive(true);
    dog.SetTarget();
    dog.SetTarget();
    EXPECT_EQ(added, 1);
    EXPECT_TRUE(dog.isInside);
    // From z = 6 hero b at z = 3 is 3 units away and hero a at the origin 6, so the nearer b is
    // taken.
    EXPECT_EQ(dog.targetPlayer.Get(), &b);

    // Hero a now stands only 0.5 away against 3 for b, yet the choice is not made again while b is
    // still in the squad.
    a.Owner().SetPosition({0, 0, 5.5f}); // another hero comes closer: a plain enemy keeps its target
    dog.SetTarget();
    EXPECT_EQ(dog.targetPlayer.Get(), &b);
    std::erase_if(squad->Players, [&](const auto& p) { return p.Get() == &b; }); // b merged away
    dog.SetTarget();
    EXPECT_EQ(dog.targetPlayer.Get(), &a);

    EXPECT_TRUE(dog.isAttacking); // a is within reach: the step freezes until the strike
    // No strike ends the attack in this test, so the flag is cleared by hand; otherwise the next
    // target step would stay frozen.
    dog.isAttacking = false;
    // The earlier count is kept because only the change matters: two steps outside may report the
    // leaving once.
    int removed = watch->removeEnemy;
    dog.Owner().SetPosition({0, 0, 20}); // beyond every reach: no target, back to the circle
    dog.SetTarget();
    dog.SetTarget();
    EXPECT_EQ(dog.targetPlayer.Get(), nullptr);
    EXPECT_EQ(watch->removeEnemy, removed + 1);
}

TEST_F(EnemyFixture, ValuesComeFromTheLevelAndLevelsBeyondTheTableUseTheLast) {
    auto& eye = SpawnEnemy(ObjectType::EvilEye, {3, 0, 3});
    const auto& table = eye.enemyVariables->EnemySettings.EnemyValues;
    EXPECT_EQ(eye.health, static_cast<float>(table[0].Health));
    eye.Initialize(2);
    EXPECT_EQ(eye.maxHeath, static_cast<float>(table[2].Health));
    // An index five past the end of the table must fall back to its last row instead of reading
    // beyond it.
    eye.Initialize(static_cast<int>(table.size()) + 5);
    EXPECT_EQ(eye.maxHeath, static_cast<float>(table.back().Health));
    // The contact damage is compared with the first row, although the eye was last set up far
    // above it.
    EXPECT_EQ(eye.GetCollisionDamage(), table[0].CollisionDamage);
    EXPECT_FALSE(eye.isBoss);
}

TEST_F(EnemyFixture, SpawnEffectHidesTheEnemyUntilItEndsAndAHitFlashesEveryPiece) {
    auto& dog = SpawnEnemy(ObjectType::Dog, {3, 0, 3});
    auto pieces = dog.Owner().GetComponentsInChildren<engine::MeshRenderer>();
    ASSERT_GT(pieces.size(), 5u);
    EXPECT_FALSE(dog.isSpawned);
    // The main renderer is off right after the spawn; the other pieces are checked only after a
    // frame has passed.
    EXPECT_FALSE(dog.enemyVariables->MeshRenderer->Enabled());
    world->Step(kFrame);
    for (auto* piece : pieces)
        EXPECT_FALSE(piece->Enabled());
    Run(0.8f);
    EXPECT_TRUE(dog.isSpawned);
    EXPECT_TRUE(dog.enemyVariables->MeshRenderer->Enabled());
    for (auto* piece : pieces)
        EXPECT_TRUE(piece->Enabled());
    // The dog is stopped once its spawn effect is over, and then hit for 1 so that it survives to
    // show the blink.
    dog.GameStop();
    dog.ReceiveDamage(1, rw::AttackType::Default, 0, 0, false);
    world->Step(kFrame);
    EXPECT_GT(pieces.front()->material.Emission().x, 0.5f); // the white blink
    Run(0.2f);
    EXPECT_EQ(pieces.front()->material.Emission().x, 0.0f);
    EXPECT_EQ(dog.targetArea.Get(), squad->CircleAreaController.Get());
}

TEST_F(EnemyFixture, AnEnemySetUpDuringAPauseStaysStillUntilResume) {
    game->isGameStart = false;
    auto& dog = SpawnEnemy(ObjectType::Dog, {10, 0, 0});
    EXPECT_EQ(AnimatorSpeed(dog), 0.0f);
    dog.IceEffect(0.2f, 1.0f); // a slow during the pause does not restart the clip either
    Run(0.5f);
    EXPECT_EQ(AnimatorSpeed(dog), 0.0f);
    EXPECT_TRUE(dog.isSpawned); // the spawn effect ends at once while paused
    glm::vec3 before = dog.Owner().Position();
    Run(0.5f);
    EXPECT_EQ(dog.Owner().Position(), before);

    // The flag is raised before the event, so that handlers of `Resume` already see a running
    // game.
    game->isGameStart = true;
    rw::EventManager::InvokeEvent(rw::EventTypes::Resume);
    EXPECT_EQ(AnimatorSpeed(dog), 1.0f);
    Run(0.5f);
    // The dog started 10 units out on the x axis, so a shorter distance to the origin means it
    // walked inwards.
    EXPECT_LT(glm::length(dog.Owner().Position()), glm::length(before)); // walking to the circle
    rw::EventManager::InvokeEvent(rw::EventTypes::Pause);
    EXPECT_EQ(AnimatorSpeed(dog), 0.0f);
}

TEST_F(EnemyFixture, BurnTicksEveryHalfSecondAndStunEndsPendingSlows) {
    auto& eye = SpawnEnemy(ObjectType::EvilEye, {8, 0, 8});
    eye.health = eye.maxHeath = 500;
    // The hit itself does 0, so every lost point comes from the burn: 500 - 2 x 10 = 480 after
    // 1.05 s. The extra 0.05 s keeps the check clear of the tick at 1.0 s.
    eye.ReceiveDamage(0, rw::AttackType::Fire, 3.0f, 10, false);
    Run(1.05f);
    EXPECT_EQ(eye.health, 480.0f); // ticks at 0.5 and 1.0 s
    Run(1.0f);
    EXPECT_EQ(eye.health, 470.0f); // and the third at 1.5 s, no more

    float full = eye.speed;
    eye.ReceiveDamage(1, rw::AttackType::Ice, 5.0f, 0, false);
    eye.ReceiveDamage(1, rw::AttackType::Ice, 5.0f, 0, false);
    // Slows multiply: two of them leave a quarter of the speed.
    EXPECT_FLOAT_EQ(eye.speed, full / 4);
    eye.ReceiveDamage(1, rw::AttackType::Stun, 2.0f, 0, false);
    EXPECT_TRUE(eye.isStunned);
    // The 2 s stun is cut to half a second, so it is over after 0.6 s. The slows were given 5 s,
    // so full speed at this point shows that the stun ended them.
    Run(0.6f);
    EXPECT_FALSE(eye.isStunned);
    EXPECT_FLOAT_EQ(eye.speed, full);
}

TEST_F(EnemyFixture, KnockBackJumpsFiveUnitsBack) {
    auto& dog = SpawnEnemy(ObjectType::Dog, {0, 0, 10});
    dog.GameStop();
    glm::vec3 start = dog.Owner().Position();
    // The direction is read before the hit. The dog has been stopped, so its own walking does not
    // blur the distance.
    glm::vec3 forward = dog.Owner().Forward();
    dog.ReceiveDamage(1, rw::AttackType::Throw, 0, 0, false);
    Run(1.2f);
    EXPECT_NEAR(glm::distance(dog.Owner().Position(), start - 5.0f * forward), 0.0f, 0.3f);
}

} // namespace
