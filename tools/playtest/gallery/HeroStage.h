// What the heroes' gallery shots share: figures placed on a patch of meadow, dressed in a skin and
// captioned; the labelled sheet of hero kinds in both forms and both skins; a bare stage with the
// run's managers where standing enemies take a hero's ultimate; and a returning player's real run.
#pragma once
#include "content/characters/CharacterTuning.h"
#include "core/pool/ObjectPool.h"
#include "playtest/driver/Driver.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

namespace engine {
class Camera;
}

namespace rw {
class EnemyController;
class EnemyManager;
class GameManager;
class ItemSpecificEfects;
class Level2CharacterCards;
class PlayerController;
class SquadManager;
} // namespace rw

namespace playtest {

// A copy of `figureTemplate` under `parent` at `at`, facing the sheets' camera, playing `state`.
engine::SceneObject& placeFigure(engine::World& world, engine::SceneObject& parent,
                                 const engine::SceneObject& figureTemplate, glm::vec3 at, const char* state);
// Shows skin `index` of a hero copy and hides the others.
void wearSkin(engine::SceneObject& hero, size_t index);
// The meadow island's water, out to the horizon: the stages' cameras clear to it.
inline constexpr glm::vec4 kMeadowSea{0.23f, 0.65f, 0.85f, 1.0f};
// The battle's meadow, at least `radius` metres from its middle to each side, with its shore beyond.
engine::SceneObject& meadow(engine::World& world, engine::SceneObject* parent, float radius);
// A sheet standing alone, kept while the boot moves on: a camera at `eye` looking at `look` over a
// patch of meadow, and a hidden holder for the templates its figures are copied from.
struct Sheet {
    engine::SceneObject* root = nullptr;
    engine::SceneObject* templates = nullptr;
    glm::vec3 forward{0.0f, 0.0f, 1.0f}; // along the ground, away from the camera
    glm::vec3 right{1.0f, 0.0f, 0.0f};
    engine::Camera* camera = nullptr;
};
Sheet sheetStage(Driver& driver, const std::string& name, glm::vec3 eye, glm::vec3 look, float fieldOfView,
                 float meadowRadius);
// Lets the figures settle for `seconds`, then hides the scenes' own screens so that the sheet is shot alone.
void showSheetAlone(Driver& driver, float seconds);

// Text on the ground at `at`, held up by a world-space canvas.
void groundCaption(engine::World& world, engine::SceneObject& parent, glm::vec3 at, const std::string& text);

using PoolEntries = std::vector<rw::ObjectPool::Pool> (*)(engine::SceneObject&, const rw::CharacterTuning&);

// The sheet: each hero kind the `builds` make (a small form followed by its "Big" one) a captioned
// block of four, small and merged side by side, the default skin in front of the second.
void heroSheet(Driver& driver, const std::vector<PoolEntries>& builds);
// A sheet is shot large, so that every costume's pieces can be looked at.
inline DriverOptions sheetView() {
    return {.viewWidth = 1080, .viewHeight = 1920};
}

// A stage of its own: ground, camera, the pool with `entries` besides the characters and damage
// numbers, and the run's managers with the run going.
struct HeroStage {
    rw::GameManager* game = nullptr;
    rw::ObjectPool* pool = nullptr;
    rw::SquadManager* squad = nullptr;
    rw::EnemyManager* registry = nullptr;
    rw::ItemSpecificEfects* items = nullptr;
    rw::Level2CharacterCards* upgrades = nullptr;
};
struct StageView {
    glm::vec3 eye;
    glm::vec3 look;
    float fieldOfView = 45.0f;
    float ground = 14.0f; // metres of walkable meadow round the middle
};
HeroStage heroStage(Driver& driver, const StageView& view, const std::vector<PoolEntries>& entries);

// An enemy of `kind` at `at` that stands, takes every hit and hurts no one.
rw::EnemyController& standingEnemy(HeroStage& stage, rw::ObjectType kind, glm::vec3 at);

// A returning player's run of the game scene, past its first card pick.
void returningPlayersRun(Driver& driver);

} // namespace playtest
