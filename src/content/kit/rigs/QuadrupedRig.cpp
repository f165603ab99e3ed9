// The quadruped: its parts and its clips. Diagonal legs move together at a walk; at a run the
// front pair and the back pair bound together.
#include "content/kit/rigs/QuadrupedRig.h"

#include "content/kit/rigs/ClipKeys.h"
#include "content/kit/rigs/RigBuilder.h"

namespace rw {

using engine::AnimationClip;
using glm::vec3;
namespace q = quadruped;

// Adds the body first, since the head, tail and legs hang from the object it returns, and their
// names form the paths the clips look up, such as "Rig/Body/LegFL". Renaming a part here means
// changing the constants in the header too.
Rig quadrupedRig(engine::SceneObject& figure, const QuadrupedProportions& p, const PartDresser& dress) {
    RigBuilder b(figure, dress);
    // The body pivots at its centre. With the defaults that is 0.4 + 0.25 = 0.65 above the
    // figure's origin, which puts its underside exactly one leg length up.
    auto& body = b.Add(b.Root(), {"Body", PartKind::Body, vec3(p.bodyWidth, p.bodyHeight, p.bodyLength)},
                       {0, p.legLength + p.bodyHeight * 0.5f, 0});
    b.Add(body, {"Head", PartKind::Head, vec3(p.headSize), {0, p.headSize * 0.2f, p.headSize * 0.45f}},
          {0, p.bodyHeight * 0.3f, p.bodyLength * 0.5f});
    if (p.tailLength > 0.0f)
        b.Add(body,
              {"Tail",
               PartKind::Tail,
               vec3(p.legThickness * 0.6f, p.legThickness * 0.6f, p.tailLength),
               {0, 0, -p.tailLength * 0.5f}},
              {0, p.bodyHeight * 0.3f, -p.bodyLength * 0.5f});
    // Leg pivots sit under the body, with each leg's outer face flush with the body's side: by
    // default x = 0.275 - 0.09 = 0.185.
    const float x = p.bodyWidth * 0.5f - p.legThickness * 0.5f;
    const float z = p.bodyLength * 0.5f - p.legThickness * 0.6f;
    const float y = -p.bodyHeight * 0.5f;
    // The box hangs from its pivot by half its length, so rotating the part swings the leg from
    // the hip and the foot reaches height 0 at rest.
    const RigPart leg{
        "", PartKind::Leg, vec3(p.legThickness, p.legLength, p.legThickness), {0, -p.legLength * 0.5f, 0}};
    for (auto [name, pivot] : {std::pair{"LegFL", vec3(-x, y, z)}, std::pair{"LegFR", vec3(x, y, z)},
                               std::pair{"LegBL", vec3(-x, y, -z)}, std::pair{"LegBR", vec3(x, y, -z)}}) {
        RigPart part = leg;
        part.name = name;
        b.Add(body, part, pivot);
    }
    // Finish moves the part list out of the builder, so it has to come after the last Add.
    return b.Finish();
}

namespace {

// Move keys hold whole positions rather than offsets, so they all start from this rest position.
// It must stay equal to the body pivot in quadrupedRig, or the figure would jump when a clip
// starts.
vec3 Body(const QuadrupedProportions& p, vec3 offset = vec3(0.0f)) {
    return vec3(0, p.legLength + p.bodyHeight * 0.5f, 0) + offset;
}

std::shared_ptr<AnimationClip> Idle(const QuadrupedProportions& p) {
    // Heft stretches the length only: at heft 2 this lasts 3.2 seconds, while the keys still run
    // from 0 to 1.
    auto clip = std::make_shared<AnimationClip>("Idle", 1.6f * p.heft, true);
    ClipKeys(*clip)
        .Move(q::kBody, {{0, Body(p)}, {0.5f, Body(p, {0, -0.015f, 0})}, {1, Body(p)}})
        .Rotate(q::kHead, {{0, {4, -6, 0}}, {0.5f, {-2, 6, 0}}, {1, {4, -6, 0}}})
        .Rotate(q::kTail, {{0, {-20, -18, 0}}, {0.5f, {-20, 18, 0}}, {1, {-20, -18, 0}}});
    return clip;
}

// Builds both the walk and the run. `stride` is the swing in degrees to either side of vertical,
// and `bounce` is the height the body gains twice per cycle.
std::shared_ptr<AnimationClip> Gait(const QuadrupedProportions& p, const char* name, float seconds, float stride,
                                    bool bound, float bounce) {
    auto clip = std::make_shared<AnimationClip>(name, seconds * p.heft, true);
    // A negative turn about x brings a hanging leg towards +z, where the head is; a stride of 22
    // therefore swings from 22 degrees ahead to 22 behind.
    const vec3 fore(-stride, 0, 0), back(stride, 0, 0);
    // At a walk, diagonal pairs share a phase; at a bound, front and back pairs do.
    const bool frontRightWithFrontLeft = bound;
    // Front left and back left keep the same keys in both gaits; only the two right legs switch
    // phase. The body rises at 0.25 and 0.75, between the legs' extremes, and pitches only when
    // bounding, nose up as the front legs reach ahead. The keys at 0 and 1 match so that the cycle
    // closes without a jump.
    ClipKeys(*clip)
        .Rotate(q::kLegFL, {{0, fore}, {0.5f, back}, {1, fore}})
        .Rotate(q::kLegBR, {{0, bound ? back : fore}, {0.5f, bound ? fore : back}, {1, bound ? back : fore}})
        .Rotate(q::kLegFR, {{0, frontRightWithFrontLeft ? fore : back},
                            {0.5f, frontRightWithFrontLeft ? back : fore},
                            {1, frontRightWithFrontLeft ? fore : back}})
        .Rotate(q::kLegBL, {{0, back}, {0.5f, fore}, {1, back}})
        .Rotate(
            q::kBody,
            {{0, {bound ? -6.0f : 0.0f, 0, 0}}, {0.5f, {bound ? 6.0f : 0.0f, 0, 0}}, {1, {bound ? -6.0f : 0.0f, 0, 0}}})
        .Rotate(q::kHead, {{0, {6, 0, 0}}, {0.5f, {-2, 0, 0}}, {1, {6, 0, 0}}})
        .Rotate(q::kTail, {{0, {-10, -10, 0}}, {0.5f, {-10, 10, 0}}, {1, {-10, -10, 0}}})
        .Move(q::kBody, {{0, Body(p)},
                         {0.25f, Body(p, {0, bounce, 0})},
                         {0.5f, Body(p)},
                         {0.75f, Body(p, {0, bounce, 0})},
                         {1, Body(p)}});
    return clip;
}

// Crouch back, lunge with a bite, settle.
std::shared_ptr<AnimationClip> Attack(const QuadrupedProportions& p, const FigureEvents& events) {
    auto clip = std::make_shared<AnimationClip>("Attack", 0.8f * p.heft, true);
    // Body, head and front legs all peak at this shared moment. It has to stay between 0.42 and
    // 0.75, the head's neighbouring keys, for the keys to remain in order.
    const float strike = FigureEvents::kStrike;
    ClipKeys(*clip)
        .Move(q::kBody,
              {{0, Body(p)}, {0.42f, Body(p, {0, -0.06f, -0.12f})}, {strike, Body(p, {0, 0.02f, 0.22f})}, {1, Body(p)}})
        .Rotate(q::kBody, {{0, {0, 0, 0}}, {0.42f, {-8, 0, 0}}, {strike, {10, 0, 0}}, {1, {0, 0, 0}}})
        .Rotate(q::kHead,
                {{0, {0, 0, 0}}, {0.42f, {-25, 0, 0}}, {strike, {30, 0, 0}}, {0.75f, {10, 0, 0}}, {1, {0, 0, 0}}})
        .Rotate(q::kLegFL, {{0, {0, 0, 0}}, {strike, {-30, 0, 0}}, {1, {0, 0, 0}}})
        .Rotate(q::kLegFR, {{0, {0, 0, 0}}, {strike, {-30, 0, 0}}, {1, {0, 0, 0}}});
    addEvents(*clip, events.attack);
    return clip;
}

// Rear up and stamp down.
std::shared_ptr<AnimationClip> Skill(const QuadrupedProportions& p, const FigureEvents& events) {
    auto clip = std::make_shared<AnimationClip>("Skill", 1.2f * p.heft, false);
    // The body turns about its centre, so rearing 35 degrees drops the rump; the 0.2 lift makes up
    // part of that. The front legs are back at rest by 0.5, when the body comes down, and need no
    // later key.
    ClipKeys(*clip)
        .Rotate(q::kBody, {{0, {0, 0, 0}}, {0.35f, {-35, 0, 0}}, {0.5f, {8, 0, 0}}, {1, {0, 0, 0}}})
        .Move(q::kBody,
              {{0, Body(p)}, {0.35f, Body(p, {0, 0.2f, -0.1f})}, {0.5f, Body(p, {0, -0.05f, 0.05f})}, {1, Body(p)}})
        .Rotate(q::kLegFL, {{0, {0, 0, 0}}, {0.35f, {-60, 0, 0}}, {0.5f, {0, 0, 0}}})
        .Rotate(q::kLegFR, {{0, {0, 0, 0}}, {0.35f, {-50, 0, 0}}, {0.5f, {0, 0, 0}}})
        .Rotate(q::kHead, {{0, {0, 0, 0}}, {0.35f, {-20, 0, 0}}, {0.5f, {20, 0, 0}}, {1, {0, 0, 0}}});
    addEvents(*clip, events.skill);
    return clip;
}

std::shared_ptr<AnimationClip> Hit(const QuadrupedProportions& p, const FigureEvents& events) {
    auto clip = std::make_shared<AnimationClip>("Hit", 0.35f * p.heft, false);
    // The recoil peaks at 0.3, about a tenth of a second in at heft 1, and the rest of the clip
    // eases back to the rest pose.
    ClipKeys(*clip)
        .Move(q::kBody, {{0, Body(p)}, {0.3f, Body(p, {0, -0.03f, -0.1f})}, {1, Body(p)}})
        .Rotate(q::kHead, {{0, {0, 0, 0}}, {0.3f, {-20, 0, 0}}, {1, {0, 0, 0}}});
    addEvents(*clip, events.hit);
    return clip;
}

// Rolls onto its side, legs stiff.
std::shared_ptr<AnimationClip> Death(const QuadrupedProportions& p, const FigureEvents& events) {
    // The clip is named "Die", unlike the function.
    auto clip = std::make_shared<AnimationClip>("Die", 1.0f * p.heft, false);
    // After a quarter roll the body's width stands upright, so half of it, 0.275 by default, is
    // the height at which the side touches the ground.
    const vec3 lying(0, p.bodyWidth * 0.5f, 0);
    // The last keys keep the fallen pose instead of returning to rest, so the figure ends the clip
    // lying down.
    ClipKeys(*clip)
        .Rotate(q::kBody, {{0, {0, 0, 0}}, {0.15f, {-8, 0, 0}}, {0.6f, {0, 0, 88}}, {1, {0, 0, 90}}})
        .Move(q::kBody, {{0, Body(p)}, {0.6f, lying}, {1, lying}})
        .Rotate(q::kHead, {{0, {0, 0, 0}}, {0.6f, {10, 0, 10}}, {1, {12, 0, 12}}})
        .Rotate(q::kLegFL, {{0, {0, 0, 0}}, {0.6f, {-15, 0, 0}}, {1, {-15, 0, 0}}})
        .Rotate(q::kLegBL, {{0, {0, 0, 0}}, {0.6f, {15, 0, 0}}, {1, {15, 0, 0}}});
    addEvents(*clip, events.death);
    return clip;
}

} // namespace

FigureClips quadrupedClips(const QuadrupedProportions& p, const FigureEvents& events) {
    constexpr float kWalkStride = 22.0f; // degrees
    constexpr float kRunStride = 38.0f;
    // The clips are filled in by position, so their order matters. Bounce scales with leg length:
    // by default 0.02 for the walk and 0.072 for the run.
    return {Idle(p),
            Gait(p, "Walk", 0.7f, kWalkStride, false, p.legLength * 0.05f),
            Gait(p, "Run", 0.42f, kRunStride, true, p.legLength * 0.18f),
            Attack(p, events),
            Skill(p, events),
            Hit(p, events),
            Death(p, events)};
}

} // namespace rw
