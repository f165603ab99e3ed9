// The floater: its parts and its clips. "Hover" carries the bob and the lunges, so the body's
// own turn stays free for leaning and spinning.
#include "content/kit/rigs/FloaterRig.h"

#include "content/kit/rigs/ClipKeys.h"
#include "content/kit/rigs/RigBuilder.h"

namespace rw {

using engine::AnimationClip;
using glm::vec3;
namespace f = floater;

// Builds a hover node with the body under it, hangs eyes, hands and wisp on the body, and keys the
// clips that move them. Moving the hover node carries everything, while turning or scaling the
// body leaves its height alone. Rig and clips need the same proportions, because the position keys
// repeat the rig's own pivots. Clip lengths grow with heft.
Rig floaterRig(engine::SceneObject& figure, const FloaterProportions& p, const PartDresser& dress) {
    RigBuilder b(figure, dress);
    auto& hover = b.Add(b.Root(), {"Hover", PartKind::Root, vec3(0.0f)}, {0, p.hoverHeight, 0});
    auto& body = b.Add(hover, {"Body", PartKind::Body, vec3(p.bodySize)}, {0, 0, 0});
    const float front = p.bodySize * 0.45f;
    // A count of 0 also gives the single eye; anything above 1 gives a pair.
    if (p.eyes <= 1) {
        b.Add(body, {"Eye", PartKind::Eye, vec3(p.eyeSize)}, {0, p.bodySize * 0.08f, front});
    } else {
        for (float side : {-1.0f, 1.0f})
            b.Add(body, {side < 0 ? "EyeL" : "EyeR", PartKind::Eye, vec3(p.eyeSize)},
                  {side * p.bodySize * 0.2f, p.bodySize * 0.1f, front});
    }
    // A size of 0 leaves the part out, for the hands here and for the wisp below.
    if (p.handSize > 0.0f)
        for (float side : {-1.0f, 1.0f})
            b.Add(body, {side < 0 ? "HandL" : "HandR", PartKind::Hand, vec3(p.handSize)},
                  {side * p.bodySize * 0.6f, -p.bodySize * 0.1f, p.bodySize * 0.1f});
    if (p.wispLength > 0.0f)
        b.Add(body,
              {"Wisp",
               PartKind::Tail,
               vec3(p.bodySize * 0.5f, p.wispLength, p.bodySize * 0.5f),
               {0, -p.wispLength * 0.5f, 0}},
              {0, -p.bodySize * 0.4f, 0});
    return b.Finish();
}

namespace {

// Position keys are whole places, so each adds the hover height; without it the figure would drop
// to the ground.
vec3 Hover(const FloaterProportions& p, vec3 offset = vec3(0.0f)) {
    return vec3(0, p.hoverHeight, 0) + offset;
}

std::shared_ptr<AnimationClip> Drift(const FloaterProportions& p, const char* name, float seconds, float lean,
                                     float bob) {
    auto clip = std::make_shared<AnimationClip>(name, seconds * p.heft, true);
    // The wisp takes back the body's lean (10 - 10 = 0 in the walk), so it hangs straight while
    // the body tips. The hands repeat their pivots from floaterRig, 0.6 out and 0.1 down, so
    // change both together; they bob half a cycle apart, one up while the other is down.
    ClipKeys(*clip)
        .Move(f::kHover, {{0, Hover(p)}, {0.5f, Hover(p, {0, bob, 0})}, {1, Hover(p)}})
        .Rotate(f::kBody, {{0, {lean, 0, -4}}, {0.5f, {lean, 0, 4}}, {1, {lean, 0, -4}}})
        .Rotate(f::kWisp, {{0, {-lean, 0, 10}}, {0.5f, {-lean, 0, -10}}, {1, {-lean, 0, 10}}})
        .Move(f::kHandL, {{0, {-p.bodySize * 0.6f, -p.bodySize * 0.1f, p.bodySize * 0.1f}},
                          {0.5f, {-p.bodySize * 0.62f, -p.bodySize * 0.02f, p.bodySize * 0.1f}},
                          {1, {-p.bodySize * 0.6f, -p.bodySize * 0.1f, p.bodySize * 0.1f}}})
        .Move(f::kHandR, {{0, {p.bodySize * 0.6f, -p.bodySize * 0.02f, p.bodySize * 0.1f}},
                          {0.5f, {p.bodySize * 0.62f, -p.bodySize * 0.1f, p.bodySize * 0.1f}},
                          {1, {p.bodySize * 0.6f, -p.bodySize * 0.02f, p.bodySize * 0.1f}}});
    return clip;
}

std::shared_ptr<AnimationClip> Attack(const FloaterProportions& p, const FigureEvents& events) {
    auto clip = std::make_shared<AnimationClip>("Attack", 0.8f * p.heft, true);
    // The lunge is furthest forward, 0.35, at the fraction the default ApplyAttackEvent uses,
    // after drawing back 0.2 at 0.42.
    const float strike = FigureEvents::kStrike;
    ClipKeys(*clip)
        .Move(
            f::kHover,
            {{0, Hover(p)}, {0.42f, Hover(p, {0, 0.1f, -0.2f})}, {strike, Hover(p, {0, -0.05f, 0.35f})}, {1, Hover(p)}})
        .Rotate(f::kBody, {{0, {0, 0, 0}}, {0.42f, {-15, 0, 0}}, {strike, {20, 0, 0}}, {1, {0, 0, 0}}})
        .Scale(f::kBody, {{0, vec3(1)}, {0.42f, {0.92f, 1.1f, 0.92f}}, {strike, {1.12f, 0.9f, 1.12f}}, {1, vec3(1)}});
    addEvents(*clip, events.attack);
    return clip;
}

// A whole spin while swelling, then a pulse.
std::shared_ptr<AnimationClip> Skill(const FloaterProportions& p, const FigureEvents& events) {
    auto clip = std::make_shared<AnimationClip>("Skill", 1.2f * p.heft, false);
    // The turn reaches 360 at 0.5 and stays there; that faces the same way as 0, so no key has to
    // turn it back. The scale dips to 0.9 at the same moment, where the default SkillEffect fires.
    ClipKeys(*clip)
        .Rotate(f::kBody, {{0, {0, 0, 0}}, {0.5f, {0, 360, 0}}, {1, {0, 360, 0}}})
        .Scale(f::kBody, {{0, vec3(1)}, {0.4f, vec3(1.3f)}, {0.5f, vec3(0.9f)}, {0.6f, vec3(1.1f)}, {1, vec3(1)}})
        .Move(f::kHover, {{0, Hover(p)}, {0.4f, Hover(p, {0, 0.3f, 0})}, {1, Hover(p)}});
    addEvents(*clip, events.skill);
    return clip;
}

std::shared_ptr<AnimationClip> Hit(const FloaterProportions& p, const FigureEvents& events) {
    auto clip = std::make_shared<AnimationClip>("Hit", 0.35f * p.heft, false);
    ClipKeys(*clip)
        .Move(f::kHover, {{0, Hover(p)}, {0.3f, Hover(p, {0, 0.05f, -0.15f})}, {1, Hover(p)}})
        .Rotate(f::kBody, {{0, {0, 0, 0}}, {0.3f, {-18, 0, 8}}, {1, {0, 0, 0}}});
    addEvents(*clip, events.hit);
    return clip;
}

// Sinks to the ground while shrinking away.
std::shared_ptr<AnimationClip> Death(const FloaterProportions& p, const FigureEvents& events) {
    auto clip = std::make_shared<AnimationClip>("Die", 1.0f * p.heft, false);
    // The last position is given without Hover(), so the figure ends near the ground whatever its
    // hover height. The scale stops at 0.05, since 0 would leave a matrix that can't be inverted.
    ClipKeys(*clip)
        .Move(f::kHover, {{0, Hover(p)}, {0.2f, Hover(p, {0, 0.15f, 0})}, {1, {0, p.bodySize * 0.2f, 0}}})
        .Rotate(f::kBody, {{0, {0, 0, 0}}, {1, {40, 180, 25}}})
        .Scale(f::kBody, {{0, vec3(1)}, {0.2f, vec3(1.1f)}, {1, vec3(0.05f)}});
    addEvents(*clip, events.death);
    return clip;
}

} // namespace

FigureClips floaterClips(const FloaterProportions& p, const FigureEvents& events) {
    // Idle, walk and run are one motion, told apart by a shorter cycle, a deeper lean and a
    // slightly higher bob; the list's order must match the fields of FigureClips.
    return {Drift(p, "Idle", 1.8f, 0.0f, 0.08f),
            Drift(p, "Walk", 1.0f, 10.0f, 0.1f),
            Drift(p, "Run", 0.6f, 22.0f, 0.12f),
            Attack(p, events),
            Skill(p, events),
            Hit(p, events),
            Death(p, events)};
}

} // namespace rw
