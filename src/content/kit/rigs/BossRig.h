// The boss of the kit: a larger, heavier biped with a broad torso, thick limbs, a smaller head
// for its size, sockets in both hands and on the back, and slower, weightier clips.
#pragma once
#include "content/kit/rigs/BipedRig.h"

namespace rw {

struct BossProportions {
    BipedProportions body{.headSize = 1.0f,
                          .torsoHeight = 1.3f,
                          .torsoWidth = 1.5f,
                          .torsoDepth = 0.95f,
                          .armLength = 1.1f,
                          .armThickness = 0.45f,
                          .handSize = 0.5f,
                          .legLength = 0.85f,
                          .legThickness = 0.5f,
                          .weaponSocket = true,
                          .heft = 1.5f};
};

namespace boss {
inline constexpr const char* kWeaponL = "Rig/Hips/Torso/ArmL/HandL/WeaponL";
inline constexpr const char* kBack = "Rig/Hips/Torso/Back";
} // namespace boss

Rig bossRig(engine::SceneObject& figure, const BossProportions& p = {}, const PartDresser& dress = {});
FigureClips bossClips(const BossProportions& p = {}, const FigureEvents& events = {});

} // namespace rw
