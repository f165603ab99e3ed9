// The blob: its parts and its clips, all squash, stretch and hop. The body's pivot sits on the
// ground, so scaling it keeps it standing.
#include "content/kit/rigs/BlobRig.h"

#include "content/kit/rigs/ClipKeys.h"
#include "content/kit/rigs/RigBuilder.h"

namespace rw {

using engine::AnimationClip;
using glm::vec3;

// Builds one body with the eyes and a top socket as its children, and animates it by scaling and
// moving that body alone. The pivot is at ground level with the shape raised by half its height,
// so a squash presses it down onto the ground while the eyes and socket follow. Clip lengths grow
// with heft, and events sit at fractions of them.
Rig blobRig(engine::SceneObject& figure, const BlobProportions& p, const PartDresser& dress) {
    RigBuilder b(figure, dress);
    auto& body =
        b.Add(b.Root(), {"Body", PartKind::Body, vec3(p.width, p.height, p.width), {0, p.height * 0.5f, 0}}, {0, 0, 0});
    for (float side : {-1.0f, 1.0f})
        b.Add(body, {side < 0 ? "EyeL" : "EyeR", PartKind::Eye, vec3(p.eyeSize)},
              {side * p.width * 0.2f, p.height * 0.62f, p.width * 0.44f});
    b.Add(body, {"Top", PartKind::Socket, vec3(0.0f)}, {0, p.height, 0});
    return b.Finish();
}

namespace {

// Scale keys are factors on the built size, so this is the body at rest.
const vec3 kRound(1.0f);

std::shared_ptr<AnimationClip> Idle(const BlobProportions& p) {
    auto clip = std::make_shared<AnimationClip>("Idle", 1.4f * p.heft, true);
    ClipKeys(*clip).Scale(blob::kBody, {{0, kRound}, {0.5f, {1.06f, 0.92f, 1.06f}}, {1, kRound}});
    return clip;
}

// A hop: squash, spring up stretched, land squashed.
std::shared_ptr<AnimationClip> Hop(const BlobProportions& p, const char* name, float seconds, float height) {
    auto clip = std::make_shared<AnimationClip>(name, seconds * p.heft, true);
    // The body stays down until 0.2, peaks at 0.5 and lands at 0.8, with the landing squash just
    // after. It ends in the squash it began with, so hops join up without a jump.
    ClipKeys(*clip)
        .Scale(blob::kBody, {{0, {1.15f, 0.8f, 1.15f}},
                             {0.25f, {0.9f, 1.18f, 0.9f}},
                             {0.5f, kRound},
                             {0.85f, {1.12f, 0.84f, 1.12f}},
                             {1, {1.15f, 0.8f, 1.15f}}})
        .Move(blob::kBody, {{0, vec3(0)}, {0.2f, vec3(0)}, {0.5f, {0, height, 0}}, {0.8f, vec3(0)}, {1, vec3(0)}});
    return clip;
}

std::shared_ptr<AnimationClip> Attack(const BlobProportions& p, const FigureEvents& events) {
    auto clip = std::make_shared<AnimationClip>("Attack", 0.8f * p.heft, true);
    // Shared with the default ApplyAttackEvent, so the lunge is at its furthest when the blow
    // lands.
    const float strike = FigureEvents::kStrike;
    ClipKeys(*clip)
        .Scale(blob::kBody, {{0, kRound}, {0.42f, {1.25f, 0.7f, 1.1f}}, {strike, {0.85f, 1.1f, 1.3f}}, {1, kRound}})
        .Move(blob::kBody, {{0, vec3(0)}, {0.42f, {0, 0, -0.08f}}, {strike, {0, 0.1f, 0.3f}}, {1, vec3(0)}});
    addEvents(*clip, events.attack);
    return clip;
}

std::shared_ptr<AnimationClip> Skill(const BlobProportions& p, const FigureEvents& events) {
    auto clip = std::make_shared<AnimationClip>("Skill", 1.2f * p.heft, false);
    // The body swells while rising half its height, then flattens as it lands at 0.5, where the
    // default SkillEffect fires.
    ClipKeys(*clip)
        .Scale(blob::kBody, {{0, kRound}, {0.35f, {1.35f, 1.35f, 1.35f}}, {0.5f, {1.5f, 0.6f, 1.5f}}, {1, kRound}})
        .Move(blob::kBody, {{0, vec3(0)}, {0.35f, {0, p.height * 0.5f, 0}}, {0.5f, vec3(0)}, {1, vec3(0)}});
    addEvents(*clip, events.skill);
    return clip;
}

std::shared_ptr<AnimationClip> Hit(const BlobProportions& p, const FigureEvents& events) {
    auto clip = std::make_shared<AnimationClip>("Hit", 0.3f * p.heft, false);
    // The body overshoots to 1.06 of its height at 0.7 before settling, which makes the flinch
    // wobble.
    ClipKeys(*clip).Scale(blob::kBody,
                          {{0, kRound}, {0.3f, {1.25f, 0.75f, 1.25f}}, {0.7f, {0.95f, 1.06f, 0.95f}}, {1, kRound}});
    addEvents(*clip, events.hit);
    return clip;
}

// Melts into a puddle.
std::shared_ptr<AnimationClip> Death(const BlobProportions& p, const FigureEvents& events) {
    auto clip = std::make_shared<AnimationClip>("Die", 0.8f * p.heft, false);
    // No key returns to kRound: the default body ends 0.075 tall and about 1.4 wide.
    ClipKeys(*clip).Scale(
        blob::kBody,
        {{0, kRound}, {0.2f, {0.85f, 1.2f, 0.85f}}, {0.7f, {1.5f, 0.12f, 1.5f}}, {1, {1.55f, 0.1f, 1.55f}}});
    addEvents(*clip, events.death);
    return clip;
}

} // namespace

FigureClips blobClips(const BlobProportions& p, const FigureEvents& events) {
    // The order must follow the fields of FigureClips. By default a run hop rises 0.375, twice the
    // walk's.
    return {Idle(p),
            Hop(p, "Walk", 0.7f, p.height * 0.25f),
            Hop(p, "Run", 0.45f, p.height * 0.5f),
            Attack(p, events),
            Skill(p, events),
            Hit(p, events),
            Death(p, events)};
}

} // namespace rw
