// The biped: its parts and its clips. Limbs hang down from their pivots, so a negative turn
// about x swings them forward.
#include "content/kit/rigs/BipedRig.h"

#include "content/kit/rigs/ClipKeys.h"
#include "content/kit/rigs/RigBuilder.h"

namespace rw {

using engine::AnimationClip;
using glm::vec3;

// Builds a two-legged part tree under the figure and keys seven clips that pose it. Parts hang
// from hips to torso to head and arms, and the clips reach them by the paths in `biped`, so a
// renamed part needs its path changed too. Rig and clips need the same proportions, since the
// clips key the hips at a height taken from legLength. Clip lengths are multiplied by heft, while
// poses and events keep their fractions.
Rig bipedRig(engine::SceneObject& figure, const BipedProportions& p, const PartDresser& dress) {
    RigBuilder b(figure, dress);
    // The arm's centre line lies half its thickness outside the torso's side, so the two just
    // touch: 0.325 + 0.1 = 0.425 by default.
    const float shoulderX = p.torsoWidth * 0.5f + p.armThickness * 0.5f;
    // The hips sit one leg length up and the legs hang that same length from them, so the feet
    // reach y = 0.
    auto& hips = b.Add(b.Root(), {"Hips", PartKind::Hips, vec3(p.torsoWidth * 0.9f, p.legThickness, p.torsoDepth)},
                       {0, p.legLength, 0});
    // The torso pivots at the hips and its shape is raised by half its height, so a turn bends the
    // figure at the waist, not at mid-body.
    auto& torso = b.Add(
        hips, {"Torso", PartKind::Torso, vec3(p.torsoWidth, p.torsoHeight, p.torsoDepth), {0, p.torsoHeight * 0.5f, 0}},
        {0, 0, 0});
    auto& head =
        b.Add(torso, {"Head", PartKind::Head, vec3(p.headSize), {0, p.headSize * 0.5f, 0}}, {0, p.torsoHeight, 0});
    // Two eyes sit half sunk in the front of the head, a little above its middle, so that a
    // figure reads as looking where it walks even under a brim.
    if (p.eyeShare > 0.0f)
        for (float side : {-1.0f, 1.0f})
            b.Add(head, {side < 0 ? "EyeL" : "EyeR", PartKind::Eye, vec3(p.headSize * p.eyeShare)},
                  {side * p.headSize * 0.17f, p.headSize * 0.5f, p.headSize * 0.44f});
    for (float side : {-1.0f, 1.0f}) {
        const char* arm = side < 0 ? "ArmL" : "ArmR";
        const char* hand = side < 0 ? "HandL" : "HandR";
        auto& a = b.Add(
            torso, {arm, PartKind::Arm, vec3(p.armThickness, p.armLength, p.armThickness), {0, -p.armLength * 0.5f, 0}},
            {side * shoulderX, p.torsoHeight * 0.9f, 0});
        auto& h = b.Add(a, {hand, PartKind::Hand, vec3(p.handSize), {0, 0, 0}}, {0, -p.armLength, 0});
        // Only the right side, x above 0, gets the socket, so kWeapon names no part when
        // weaponSocket is false.
        if (side > 0 && p.weaponSocket) b.Add(h, {"Weapon", PartKind::Socket, vec3(0.0f)}, {0, 0, p.handSize * 0.3f});
    }
    for (float side : {-1.0f, 1.0f}) {
        const char* leg = side < 0 ? "LegL" : "LegR";
        b.Add(hips,
              {leg, PartKind::Leg, vec3(p.legThickness, p.legLength, p.legThickness), {0, -p.legLength * 0.5f, 0}},
              {side * p.torsoWidth * 0.25f, 0, 0});
    }
    return b.Finish();
}

namespace {

// Position keys are whole places, not offsets, so each has to carry the standing height: an offset
// of -0.02 gives y = 0.43 at the default leg length.
vec3 Hips(const BipedProportions& p, vec3 offset = vec3(0.0f)) {
    return vec3(0, p.legLength, 0) + offset;
}

std::shared_ptr<AnimationClip> Idle(const BipedProportions& p) {
    // The arms rest 4 degrees out from the body, the pose that Attack, Skill, Hit and Death also
    // start from, so change it in all of them together.
    auto clip = std::make_shared<AnimationClip>("Idle", 2.0f * p.heft, true);
    ClipKeys(*clip)
        .Move(biped::kHips, {{0, Hips(p)}, {0.5f, Hips(p, {0, -0.02f, 0})}, {1, Hips(p)}})
        .Rotate(biped::kTorso, {{0, {0, 0, 0}}, {0.5f, {3, 0, 0}}, {1, {0, 0, 0}}})
        .Rotate(biped::kHead, {{0, {0, -4, 0}}, {0.5f, {-2, 4, 0}}, {1, {0, -4, 0}}})
        .Rotate(biped::kArmL, {{0, {0, 0, -4}}, {0.5f, {0, 0, -8}}, {1, {0, 0, -4}}})
        .Rotate(biped::kArmR, {{0, {0, 0, 4}}, {0.5f, {0, 0, 8}}, {1, {0, 0, 4}}});
    return clip;
}

// Walk and run differ by stride, lean and bounce.
std::shared_ptr<AnimationClip> Gait(const BipedProportions& p, const char* name, float seconds, float stride,
                                    float lean, float bounce) {
    auto clip = std::make_shared<AnimationClip>(name, seconds * p.heft, true);
    const float arm = stride * 0.8f;
    // The legs run half a cycle apart, and each arm opposes the leg on its own side. The hips rise
    // at 0.25 and 0.75, as the legs pass each other, so one cycle holds two steps. The head turns
    // back half the torso's lean, leaving 7 of the run's 14 degrees. First and last keys match, so
    // the cycle repeats without a jump.
    ClipKeys(*clip)
        .Rotate(biped::kLegL, {{0, {-stride, 0, 0}}, {0.5f, {stride, 0, 0}}, {1, {-stride, 0, 0}}})
        .Rotate(biped::kLegR, {{0, {stride, 0, 0}}, {0.5f, {-stride, 0, 0}}, {1, {stride, 0, 0}}})
        .Rotate(biped::kArmL, {{0, {arm, 0, -6}}, {0.5f, {-arm, 0, -6}}, {1, {arm, 0, -6}}})
        .Rotate(biped::kArmR, {{0, {-arm, 0, 6}}, {0.5f, {arm, 0, 6}}, {1, {-arm, 0, 6}}})
        .Rotate(biped::kTorso,
                {{0, {lean, -stride * 0.2f, 0}}, {0.5f, {lean, stride * 0.2f, 0}}, {1, {lean, -stride * 0.2f, 0}}})
        .Rotate(biped::kHead, {{0, {-lean * 0.5f, 0, 0}}, {1, {-lean * 0.5f, 0, 0}}})
        .Move(biped::kHips, {{0, Hips(p)},
                             {0.25f, Hips(p, {0, bounce, 0})},
                             {0.5f, Hips(p)},
                             {0.75f, Hips(p, {0, bounce, 0})},
                             {1, Hips(p)}});
    return clip;
}

// Wind up (arm back and up, body turned away), strike (a fast chop across), follow through.
std::shared_ptr<AnimationClip> Attack(const BipedProportions& p, const FigureEvents& events) {
    auto clip = std::make_shared<AnimationClip>("Attack", 0.8f * p.heft, true);
    // The default ApplyAttackEvent shares this fraction, so the blow lands on the strike pose:
    // 0.55 of 0.8 s is 0.44 s at heft 1. It has to stay between the keys at 0.42 and 0.72 for the
    // poses to play in order.
    const float strike = FigureEvents::kStrike;
    ClipKeys(*clip)
        .Rotate(biped::kArmR,
                {{0, {0, 0, 4}}, {0.42f, {-150, 0, 12}}, {strike, {-30, 0, 0}}, {0.72f, {-12, 0, 4}}, {1, {0, 0, 4}}})
        .Rotate(biped::kArmL, {{0, {0, 0, -4}}, {0.42f, {-35, 0, -18}}, {strike, {20, 0, -10}}, {1, {0, 0, -4}}})
        .Rotate(biped::kTorso,
                {{0, {0, 0, 0}}, {0.42f, {-4, -28, 0}}, {strike, {10, 22, 0}}, {0.72f, {6, 10, 0}}, {1, {0, 0, 0}}})
        .Rotate(biped::kHead, {{0, {0, 0, 0}}, {0.42f, {0, 14, 0}}, {strike, {4, -10, 0}}, {1, {0, 0, 0}}})
        .Rotate(biped::kLegL, {{0, {0, 0, 0}}, {strike, {-18, 0, 0}}, {1, {0, 0, 0}}})
        .Rotate(biped::kLegR, {{0, {0, 0, 0}}, {strike, {14, 0, 0}}, {1, {0, 0, 0}}})
        .Move(biped::kHips,
              {{0, Hips(p)}, {0.42f, Hips(p, {0, 0, -0.04f})}, {strike, Hips(p, {0, -0.04f, 0.1f})}, {1, Hips(p)}});
    addEvents(*clip, events.attack);
    return clip;
}

// Arms raised in a leap, a slam at the middle, a recovery.
std::shared_ptr<AnimationClip> Skill(const BipedProportions& p, const FigureEvents& events) {
    auto clip = std::make_shared<AnimationClip>("Skill", 1.2f * p.heft, false);
    // The slam at 0.5 meets the default SkillEffect event, whose time FigureEvents sets
    // separately; move one and the other must follow. Raising the hips by 0.35 lifts the whole
    // figure, since every part hangs from them.
    ClipKeys(*clip)
        .Rotate(biped::kArmL, {{0, {0, 0, -4}}, {0.35f, {-170, 0, -20}}, {0.5f, {-60, 0, -30}}, {1, {0, 0, -4}}})
        .Rotate(biped::kArmR, {{0, {0, 0, 4}}, {0.35f, {-170, 0, 20}}, {0.5f, {-60, 0, 30}}, {1, {0, 0, 4}}})
        .Rotate(biped::kTorso, {{0, {0, 0, 0}}, {0.35f, {-12, 0, 0}}, {0.5f, {22, 0, 0}}, {1, {0, 0, 0}}})
        .Rotate(biped::kLegL, {{0, {0, 0, 0}}, {0.35f, {-30, 0, 0}}, {0.5f, {-10, 0, -8}}, {1, {0, 0, 0}}})
        .Rotate(biped::kLegR, {{0, {0, 0, 0}}, {0.35f, {20, 0, 0}}, {0.5f, {-10, 0, 8}}, {1, {0, 0, 0}}})
        .Move(biped::kHips, {{0, Hips(p)},
                             {0.15f, Hips(p, {0, -0.06f, 0})},
                             {0.35f, Hips(p, {0, 0.35f, 0})},
                             {0.5f, Hips(p, {0, -0.08f, 0.05f})},
                             {1, Hips(p)}});
    addEvents(*clip, events.skill);
    return clip;
}

std::shared_ptr<AnimationClip> Hit(const BipedProportions& p, const FigureEvents& events) {
    auto clip = std::make_shared<AnimationClip>("Hit", 0.35f * p.heft, false);
    // The flinch peaks at 0.3 of the clip, about 0.1 s at heft 1, and the rest is recovery.
    ClipKeys(*clip)
        .Rotate(biped::kTorso, {{0, {0, 0, 0}}, {0.3f, {-16, 0, 0}}, {1, {0, 0, 0}}})
        .Rotate(biped::kHead, {{0, {0, 0, 0}}, {0.3f, {-12, 0, 0}}, {1, {0, 0, 0}}})
        .Rotate(biped::kArmL, {{0, {0, 0, -4}}, {0.3f, {20, 0, -25}}, {1, {0, 0, -4}}})
        .Rotate(biped::kArmR, {{0, {0, 0, 4}}, {0.3f, {20, 0, 25}}, {1, {0, 0, 4}}})
        .Move(biped::kHips, {{0, Hips(p)}, {0.3f, Hips(p, {0, -0.02f, -0.06f})}, {1, Hips(p)}});
    addEvents(*clip, events.hit);
    return clip;
}

// A recoil, then a topple onto the back, limbs flopped.
std::shared_ptr<AnimationClip> Death(const BipedProportions& p, const FigureEvents& events) {
    auto clip = std::make_shared<AnimationClip>("Die", 1.0f * p.heft, false);
    // On its back the figure's depth points up, so half of torsoDepth, 0.225 by default, rests the
    // back on the ground. This replaces the standing height, so it doesn't go through Hips().
    const vec3 lying(0, p.torsoDepth * 0.5f, 0);
    // Turning the hips carries every other part along. The turn reaches -86, lifts to -80 and
    // settles at -86 as a small bounce, and the last keys leave the figure lying.
    ClipKeys(*clip)
        .Rotate(biped::kHips,
                {{0, {0, 0, 0}}, {0.15f, {-10, 0, 0}}, {0.6f, {-86, 0, 0}}, {0.7f, {-80, 0, 0}}, {1, {-86, 0, 0}}})
        .Move(biped::kHips, {{0, Hips(p)}, {0.15f, Hips(p, {0, 0.04f, 0})}, {0.6f, lying}, {1, lying}})
        .Rotate(biped::kArmL, {{0, {0, 0, -4}}, {0.6f, {-40, 0, -70}}, {1, {-40, 0, -75}}})
        .Rotate(biped::kArmR, {{0, {0, 0, 4}}, {0.6f, {-40, 0, 70}}, {1, {-40, 0, 75}}})
        .Rotate(biped::kHead, {{0, {0, 0, 0}}, {0.6f, {-10, 20, 0}}, {1, {-10, 25, 0}}})
        .Rotate(biped::kLegL, {{0, {0, 0, 0}}, {0.6f, {-20, 0, -10}}, {1, {-20, 0, -12}}})
        .Rotate(biped::kLegR, {{0, {0, 0, 0}}, {0.6f, {-5, 0, 10}}, {1, {-5, 0, 12}}});
    addEvents(*clip, events.death);
    return clip;
}

} // namespace

FigureClips bipedClips(const BipedProportions& p, const FigureEvents& events) {
    constexpr float kWalkStride = 26.0f; // degrees of leg swing
    constexpr float kRunStride = 42.0f;
    // The list fills FigureClips by position and its fields share one type, so swapping two
    // entries would still compile but play the wrong clip.
    return {Idle(p),
            Gait(p, "Walk", 0.8f, kWalkStride, 4.0f, p.legLength * 0.06f),
            Gait(p, "Run", 0.5f, kRunStride, 14.0f, p.legLength * 0.14f),
            Attack(p, events),
            Skill(p, events),
            Hit(p, events),
            Death(p, events)};
}

} // namespace rw
