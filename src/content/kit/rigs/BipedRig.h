// The two-legged figure of the kit: a big toy head on a short torso, arms with hands, legs,
// and a weapon socket in the right hand. Proportions are parameters; the clips fit them.
#pragma once
#include "content/kit/rigs/FigureClips.h"
#include "content/kit/rigs/RigPart.h"

namespace rw {

struct BipedProportions {
    float headSize = 0.8f;
    float torsoHeight = 0.6f;
    float torsoWidth = 0.65f;
    float torsoDepth = 0.45f;
    float armLength = 0.5f;
    float armThickness = 0.2f;
    float handSize = 0.22f;
    float legLength = 0.45f;
    float legThickness = 0.24f;
    bool weaponSocket = true;
    // Eye diameter as a share of the head; 0 leaves the face blank (a helmet, a skull of its own).
    float eyeShare = 0.13f;
    // 1 for an ordinary figure; larger slows every clip, for heavy bodies.
    float heft = 1.0f;
};

// Part paths below the figure, for clips and for code that looks parts up.
namespace biped {
inline constexpr const char* kHips = "Rig/Hips";
inline constexpr const char* kTorso = "Rig/Hips/Torso";
inline constexpr const char* kHead = "Rig/Hips/Torso/Head";
inline constexpr const char* kArmL = "Rig/Hips/Torso/ArmL";
inline constexpr const char* kArmR = "Rig/Hips/Torso/ArmR";
inline constexpr const char* kHandL = "Rig/Hips/Torso/ArmL/HandL";
inline constexpr const char* kHandR = "Rig/Hips/Torso/ArmR/HandR";
inline constexpr const char* kWeapon = "Rig/Hips/Torso/ArmR/HandR/Weapon";
inline constexpr const char* kLegL = "Rig/Hips/LegL";
inline constexpr const char* kLegR = "Rig/Hips/LegR";
} // namespace biped

Rig bipedRig(engine::SceneObject& figure, const BipedProportions& p = {}, const PartDresser& dress = {});
FigureClips bipedClips(const BipedProportions& p = {}, const FigureEvents& events = {});

} // namespace rw
