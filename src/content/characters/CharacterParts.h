// The small named pieces every character template is assembled from: effects, attack points,
// the footprint, the navigation agent, the animator and the overhead bars.
#pragma once
#include "characters/base/CharacterEffect.h"
#include "content/characters/FigureLook.h"
#include "content/kit/rigs/FigureClips.h"
#include "engine/ui/Slider.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>

namespace engine {
class SceneObject;
class NavAgent;
class Animator;
} // namespace engine

namespace rw {

class Variables;

// How an effect's particles look: a burst or a steady stream of soft discs.
struct EffectStyle {
    glm::vec4 color{1.0f};
    int burst = 0;         // particles at once when played
    float rate = 0.0f;     // particles per second while it plays
    float speed = 2.0f;    // metres per second
    float size = 0.25f;    // metres
    float lifetime = 0.5f; // seconds
    float gravity = 0.0f;  // multiples of gravity
    float radius = 0.4f;   // metres, the sphere they start in
};

// An effect object under `parent`, hidden until played, with its particles.
CharacterEffect& characterEffect(engine::SceneObject& parent, const std::string& name, float seconds, bool loop,
                                 glm::vec3 localPosition, const EffectStyle& style);

// A point in front of the figure from which a melee hit looks for victims.
engine::SceneObject& attackPoint(engine::SceneObject& figure, glm::vec3 localPosition);

// Four corners round a rectangle of the given half extents, in order, on the ground.
void footprint(engine::SceneObject& figure, Variables& variables, float halfWidth, float halfDepth);

engine::NavAgent& characterAgent(engine::SceneObject& figure, float radius, int avoidancePriority);

// The figure's animator playing the standard states of `clips`.
engine::Animator& characterAnimator(engine::SceneObject& figure, const FigureClips& clips);

class CharacterRenderer;

// Makes `body` the look of every mesh now under the figure, and lets the piece at `shadowPart`
// (a path below the figure) cast the figure's blob shadow.
void bodyLook(engine::SceneObject& figure, CharacterRenderer& body, const char* shadowPart,
              CharacterMaterialPtr flash = hitFlashMaterial());

// The overhead bars of a character: a world-space canvas following it.
struct OverheadBars {
    engine::SceneObject* canvas = nullptr;
    engine::ui::Slider* health = nullptr;
    engine::ui::Slider* damage = nullptr; // the trailing bar behind health
    engine::ui::Slider* mana = nullptr;   // heroes only
    engine::SceneObject* ticks = nullptr; // where the health ticks go
    engine::SceneObject* tick = nullptr;  // the template of one tick, inactive
};
struct BarStyle {
    glm::vec4 health{0.35f, 0.85f, 0.3f, 1.0f};
    bool mana = true;
    float height = 2.6f; // metres above the figure's origin
};
OverheadBars overheadBars(engine::SceneObject& figure, const BarStyle& style);

} // namespace rw
