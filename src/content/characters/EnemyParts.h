// The pieces every enemy template shares, ordinary kinds, mini-bosses and bosses alike: the
// data holder with its agent, renderer, footprint, strike point and effects, the controller on
// top of it, the melee clip events and the warm-red danger colour.
#pragma once
#include "characters/enemies/EnemyVariables.h"
#include "content/characters/CharacterParts.h"
#include "content/kit/rigs/FigureClips.h"
#include "core/enums/ObjectType.h"
#include "engine/scene/SceneObject.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>

namespace engine {
class Animator;
}

namespace rw {

class CharacterEffect;

inline constexpr glm::vec4 kEnemyWarning{1.0f, 0.32f, 0.18f, 0.85f}; // danger reads in warm red
inline constexpr int kEnemyAvoidancePriority = 60;                   // enemies give way to heroes
inline constexpr int kBossAvoidancePriority = 50;                    // bosses shove ordinary enemies aside

// How an enemy's body sits in the world; the sizes are metres at the template's own scale.
struct EnemyBody {
    rw::ObjectType kind = rw::ObjectType::Skeleton;
    float agentRadius = 0.4f;
    int avoidancePriority = kEnemyAvoidancePriority;
    glm::vec3 strikePoint{0.0f, 0.8f, 0.9f}; // where a melee hit looks for heroes
    glm::vec2 footprintHalf{0.3f, 0.3f};
    const char* shadowPart = nullptr; // the rig part that casts the blob shadow
    float effectScale = 1.0f;         // puffs, embers and marks grow with the body
};

// A new figure called `name` under the templates' `parent`, inactive until the pool hands it out.
engine::SceneObject& enemyFigure(engine::SceneObject& parent, const std::string& name);

// Two embers glowing in the eye sockets of a skull `h` metres across.
void glowingSockets(engine::SceneObject& head, float h, glm::vec4 colour);

// The gold burst a gold skeleton gives when it levels up in place, `height` metres over its
// origin; `scale` sizes it to the body.
CharacterEffect& levelUpGlow(engine::SceneObject& figure, float height, float scale);

// The clip events of an ordinary melee strike, and those of a ranged one that makes its shot in
// hand early in the swing and throws it on the strike.
FigureEvents enemyMeleeEvents();
FigureEvents enemyRangedEvents();

// Adds the navigation agent, the data holder, the body's renderer and look, the hit flash and
// tints, the strike point, the footprint and the death, spawn, frost, stun and spark effects.
EnemyVariables& enemyBody(engine::SceneObject& figure, engine::Animator& animator, const EnemyBody& body,
                          const EnemySettings& settings);

// The figure's behaviour, pointed at its data holder.
template <class Controller> Controller& enemyController(engine::SceneObject& figure, EnemyVariables& variables) {
    auto& controller = figure.AddComponent<Controller>();
    controller.enemyVariables = variables;
    return controller;
}

// The figure's animator on `clips`, its body and its behaviour: the whole of an ordinary enemy
// besides its figure.
template <class Controller>
Controller& enemyBehaviour(engine::SceneObject& figure, const FigureClips& clips, const EnemyBody& body,
                           const EnemySettings& settings) {
    engine::Animator& animator = characterAnimator(figure, clips);
    return enemyController<Controller>(figure, enemyBody(figure, animator, body, settings));
}

// The red health bar over a mini-boss or a boss; `height` in metres above its origin.
engine::ui::Slider& enemyHealthBar(engine::SceneObject& figure, float height);

// The ground warnings of what an enemy is about to strike, which its ability shows and hides: a
// see-through warm-red wash that keeps the heroes and the ground inside in view, edged by a bright
// line with a dark rim, so that the edge reads on light lands and dark ones alike. Both are
// blended, so the figure's tints and hit flashes leave them as they are.
//
// A disc of `radius` lying on the ground at `at`.
engine::SceneObject& warningDisc(engine::SceneObject& parent, const char* name, float radius, glm::vec3 at);
// A lane `width` wide and one unit long along +z, centred on `at`: its length is its scale along z.
engine::SceneObject& warningLane(engine::SceneObject& parent, const char* name, float width, glm::vec3 at);
// A modest mark of what is coming but strikes nobody (minions about to land, a boss about to rage):
// a thin amber ring of `radius` with its dark rim and no wash, so that it never reads as danger.
engine::SceneObject& noticeRing(engine::SceneObject& parent, const char* name, float radius, glm::vec3 at);

} // namespace rw
