// The rules the five traps share: their chapter scaling, the stay-away bands round the map's axes,
// the ground-plane line test of the lashing and beaming traps, and the run state they read.
#pragma once
#include "core/tuning/TuningTypes.h"
#include "engine/scene/SceneObject.h"

#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

namespace engine {
class AudioSource;
}

namespace rw {

class PlayerController;
class SquadManager;

class TrapRules {
public:
    static constexpr float kFieldHalfSize = 40.0f; // units; traps stay inside the walkable field
    // The world radius the pooled CircleIndicator marks at scale 1; whoever shows another radius
    // scales it by radius / this, so a circle always covers exactly what it warns of.
    static constexpr float kCircleIndicatorRadius = 3.0f;

    // damage x chapter / divisor + damage: the product whole, the rest in floating point.
    static float ScaledDamage(int32_t damage, int32_t chapter, float divisor);
    // chapter / perStep in whole numbers; a step size of 0 or less adds nothing.
    static int32_t Steps(int32_t chapter, int32_t perStep);
    // Each of x and z clamped to the field, then pushed out of the band round the axis
    // (a coordinate of 0 goes to +band); y is kept.
    static glm::vec3 ClampToRange(glm::vec3 position, float band);
    // The closest point of the segment to `point`, on the ground plane (height 0).
    static glm::vec3 GetClosestPointOnLine(glm::vec3 lineStart, glm::vec3 lineEnd, glm::vec3 point);
    // The squad members within half the thickness of the segment, in list order.
    static std::vector<PlayerController*> GetEnemiesInLine(glm::vec3 lineStart, glm::vec3 direction, float magnitude,
                                                           float lineThickness);

    // The run's current chapter index (0 with no wave manager).
    static int32_t Chapter();
    // The run flag: the run is going.
    static bool IsRunning();
    static SquadManager* Squad();

    // Sound hooks: a named clip looped on the trap's own source, a one-shot through the audio
    // manager, and the hand-over of the trap's source to the audio manager.
    static void PlayOn(engine::AudioSource* source, const AssetRef& clip);
    static void PlayEffect(const AssetRef& clip);
    static void SetDynamicSource(engine::AudioSource* source);
};

} // namespace rw
