// Hero kinds built by hand on the character test battle: stats set directly, no clips, and the
// shot kinds they need in the pool.
#pragma once
#include "../CharacterFixture.h"

#include "characters/heroes/PlayerVariables.h"
#include "engine/animation/Animator.h"

namespace chartest {

using rw::ObjectType;

inline constexpr float kEnemyHealth = 100000.0f;

struct HeroKindFixture : CharacterFixture {
    engine::SceneObject* templates = nullptr;

    void SetUp() override {
        CharacterFixture::SetUp();
        templates = &world->CreateObject("RangedTemplates");
        templates->SetActive(false);
        pool->Pools.push_back({ObjectType::DamageTest, world->CreateObject("Number", templates), 4, 0});
    }
    template <class Shot, class S> Shot& AddShot(ObjectType kind, S Shot::*settings) {
        engine::SceneObject& object = world->CreateObject("Shot", templates);
        Shot& shot = object.AddComponent<Shot>();
        (shot.*settings).MoveTime = 0.5f;
        (shot.*settings).EndDistance = 20.0f;
        pool->Pools.push_back({kind, object, 2, 40});
        return shot;
    }
    // A hero built by hand: stats set directly, no clips.
    template <class Hero>
    Hero& MakeHero(ObjectType kind, ObjectType shot = ObjectType::Arrow, glm::vec3 at = glm::vec3(0.0f)) {
        engine::SceneObject& object = world->CreateObject("Hero");
        object.SetActive(false);
        object.SetPosition(at);
        object.AddComponent<engine::Animator>();
        auto& variables = object.AddComponent<rw::PlayerVariables>();
        variables.ObjectType = kind;
        Hero& hero = object.AddComponent<Hero>();
        hero.playerVariables = variables;
        hero.Variables = variables;
        if constexpr (requires { hero.projectileType; }) hero.projectileType = shot;
        hero.damage = 10.0f;
        hero.ultiPower = 40;
        hero.health = hero.maxHeath = 100.0f;
        object.SetActive(true);
        return hero;
    }
    rw::EnemyController& Enemy(glm::vec3 at) {
        rw::EnemyController& enemy = SpawnEnemy(ObjectType::Dog, at);
        enemy.health = enemy.maxHeath = kEnemyHealth;
        return enemy;
    }
    void Ready() {
        pool->Initialize();
        game->isGameStart = false; // characters stand; heroes' routines and shots still run
    }
};

inline float Lost(const rw::EnemyController& e) {
    return kEnemyHealth - e.health;
}

} // namespace chartest
