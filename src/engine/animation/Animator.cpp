// Playing states, firing clip events and writing poses.
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/ClipEventReceiver.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"

#include <cmath>
#include <set>

namespace engine {

namespace {
// A frame that skips over more passes than this (a huge speed) fires the events of the last ones.
constexpr int kMaxPassesPerStep = 8;
} // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) {
    SetController(std::move(controller));
}

// Parameters and part bindings outlive the change of controller, so values already set and the
// rest poses first read still hold. The per-clip index cache goes, since it is keyed by clip
// address and the old clips may be freed with their controller.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    state_.clear();
    current_ = nullptr;
    started_ = false;
    dirty_ = true;
    fadeSeconds_ = 0.0f;
    clipBindings_.clear();
    if (!controller_) return;
    // A default fills in only a missing parameter; a value set before the controller arrived wins.
    for (auto& [name, value] : controller_->FloatDefaults())
        if (!FindParameter(floats_, name)) floats_.emplace_back(name, value);
}

// The pointer leads into the list, so it holds only until the next parameter is added.
template <class V> V* Animator::FindParameter(Parameters<V>& list, std::string_view name) {
    for (auto& [key, value] : list)
        if (key == name) return &value;
    return nullptr;
}

template <class V> const V* Animator::FindParameter(const Parameters<V>& list, std::string_view name) {
    for (auto& [key, value] : list)
        if (key == name) return &value;
    return nullptr;
}

void Animator::OnEnable() {
    // Forces one pose to be written at the next Advance even when the speed is 0.
    dirty_ = true;
    World::Current().Get<AnimationSystem>().Register(*this);
}

void Animator::OnDisable() {
    // The world or the system may already be gone when an object is disabled, so neither is
    // created or assumed here.
    if (World* world = World::CurrentOrNull())
        if (auto* system = world->Find<AnimationSystem>()) system->Unregister(*this);
}

// ---------------------------------------------------------------- states

const AnimatorState* Animator::State() const {
    return controller_ ? current_ : nullptr;
}

const std::string& Animator::CurrentState() const {
    return state_;
}

// Play and CrossFade call this too, so a request made before the first Advance starts from the
// default state, and an unknown name leaves that state playing.
void Animator::EnsureStarted() {
    if (started_ || !controller_) return;
    started_ = true;
    if (state_.empty())
        if (const AnimatorState* first = controller_->DefaultState()) Enter(*first, 0.0f);
}

// The state must belong to controller_, since its address is kept. Re-entering the same state also
// bumps generation_, which is how FireEvents learns that a handler restarted the clip it was
// walking.
void Animator::Enter(const AnimatorState& state, float normalizedTime) {
    state_ = state.name;
    current_ = &state;
    normalizedTime_ = std::max(0.0f, normalizedTime);
    ++generation_;
    dirty_ = true;
}

void Animator::Play(std::string_view name) {
    EnsureStarted();
    const AnimatorState* s = controller_ ? controller_->Find(name) : nullptr;
    if (!s) {
        Log::Warning("Animator on '{}' has no state '{}'", Owner().Name(), name);
        return;
    }
    // A one-shot at 0.6 goes on, while at 1.2 it starts again from 0. During a cross-fade the call
    // ends the fade and restarts the state.
    if (name == state_ && !IsInTransition() && (s->Loop() || normalizedTime_ < 1.0f)) return;
    fadeSeconds_ = 0.0f;
    Enter(*s, 0.0f);
}

void Animator::Play(std::string_view name, float normalizedTime) {
    EnsureStarted();
    const AnimatorState* s = controller_ ? controller_->Find(name) : nullptr;
    if (!s) {
        Log::Warning("Animator on '{}' has no state '{}'", Owner().Name(), name);
        return;
    }
    fadeSeconds_ = 0.0f;
    Enter(*s, normalizedTime);
}

void Animator::CrossFade(std::string_view name, float seconds) {
    EnsureStarted();
    if (seconds <= 0.0f) return Play(name);
    const AnimatorState* s = controller_ ? controller_->Find(name) : nullptr;
    if (!s) {
        Log::Warning("Animator on '{}' has no state '{}'", Owner().Name(), name);
        return;
    }
    if (name == state_ && !IsInTransition() && (s->Loop() || normalizedTime_ < 1.0f)) return;
    // Before the first Advance no pose exists yet, so the current state is evaluated to have
    // something to fade from. This must come before Enter, which would make it the new state's
    // pose.
    if (pose_.empty() && State()) EvaluatePose();
    // During an earlier fade pose_ already holds the mixed result, so a new fade starts from that
    // mix without a jump.
    fadeFrom_ = pose_; // the pose on show now, held still while the new state fades in
    fadeSeconds_ = seconds;
    fadeElapsed_ = 0.0f;
    Enter(*s, 0.0f);
}

// ---------------------------------------------------------------- parameters

void Animator::SetFloat(std::string_view name, float value) {
    if (float* known = FindParameter(floats_, name))
        *known = value;
    else
        floats_.emplace_back(std::string(name), value);
}

float Animator::GetFloat(std::string_view name) const {
    const float* known = FindParameter(floats_, name);
    return known ? *known : 0.0f;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (bool* known = FindParameter(bools_, name))
        *known = value;
    else
        bools_.emplace_back(std::string(name), value);
}

// ---------------------------------------------------------------- time

Animator::Mix Animator::Blend(const AnimatorState& state) const {
    // Yields at most two clips, the capacity of Mix. Values outside the thresholds hold the end
    // clip; thresholds 0 and 2 with a value of 0.5 give weights 0.75 and 0.25.
    Mix mix;
    if (state.clip) {
        mix.Add(state.clip.get(), 1.0f);
        return mix;
    }
    const auto& points = state.blend;
    if (points.empty()) return mix;
    float v = GetFloat(state.blendParameter);
    if (v <= points.front().threshold || points.size() == 1) {
        mix.Add(points.front().clip.get(), 1.0f);
        return mix;
    }
    if (v >= points.back().threshold) {
        mix.Add(points.back().clip.get(), 1.0f);
        return mix;
    }
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const BlendPoint& a = points[i];
        const BlendPoint& b = points[i + 1];
        // Each interval includes its lower threshold and excludes its upper one, so a pair of
        // equal thresholds is passed over.
        if (v < a.threshold || v >= b.threshold) continue;
        float span = b.threshold - a.threshold;
        float w = span > 0.0f ? (v - a.threshold) / span : 1.0f;
        mix.Add(a.clip.get(), 1.0f - w);
        mix.Add(b.clip.get(), w);
        break;
    }
    return mix;
}

float Animator::LengthOf(const AnimatorState& state) const {
    Mix parts = Blend(state);
    float length = 0.0f;
    for (auto& p : parts)
        if (p.clip) length += p.clip->Length() * p.weight;
    return length > 0.0f ? length : 1.0f;
}

// Passes per second: speed 1.5, parameter 2 and length 0.5 give 6. A negative product stops the
// state instead of running it backwards.
float Animator::StateRate(const AnimatorState& state) const {
    float multiplier = 1.0f;
    if (!state.speedParameter.empty()) {
        // Looked up directly because GetFloat gives 0 for an unset parameter, which would freeze
        // the state; here unset means 1.
        const float* known = FindParameter(floats_, state.speedParameter);
        multiplier = known ? *known : 1.0f;
    }
    return std::max(0.0f, state.speed * multiplier) / LengthOf(state);
}

void Animator::Advance(float seconds) {
    EnsureStarted();
    const AnimatorState* s = State();
    if (!s) return;
    float dt = std::max(0.0f, seconds * speed);
    // A frozen figure costs nothing further, yet a state entered at speed 0 still gets its first
    // pose through dirty_.
    if (dt <= 0.0f && !dirty_) return;
    if (fadeSeconds_ > 0.0f) {
        // The fade advances by the scaled step, so speed 0 holds it too.
        fadeElapsed_ += dt;
        if (fadeElapsed_ >= fadeSeconds_) {
            fadeSeconds_ = 0.0f;
            fadeFrom_.clear();
        }
    }
    float from = normalizedTime_;
    normalizedTime_ += dt * StateRate(*s);
    // Events fire after the time has moved and before the pose is built. A handler that calls Play
    // therefore has its new state shown in this same step.
    FireEvents(from, normalizedTime_);
    // A handler may have called SetController, which leaves no current state until the next
    // Advance.
    if (!State()) return;
    EvaluatePose();
    dirty_ = false;
}

// ---------------------------------------------------------------- events

void Animator::FireEvents(float from, float to) {
    const AnimatorState* s = State();
    // The step covers times from `from` up to but not including `to`, so an event on the border of
    // two steps is left to the later one.
    if (!s || to <= from) return;
    Mix parts = Blend(*s);
    const AnimationClip* clip = nullptr;
    float heaviest = -1.0f;
    // In a blend only the heaviest clip fires events, the first one on a tie; otherwise both clips
    // would report the same step or hit.
    for (auto& p : parts)
        if (p.clip && p.weight > heaviest) {
            clip = p.clip;
            heaviest = p.weight;
        }
    if (!clip || clip->Events().empty()) return;
    const float length = clip->Length();
    const uint64_t generation = generation_;
    // Tested after every handler: one that changes the state or disables the animator ends the
    // remaining events of this step.
    auto stillHere = [&] { return generation_ == generation && IsActiveAndEnabled(); };

    if (!s->Loop()) {
        if (from >= 1.0f) return;
        for (auto& e : clip->Events()) {
            float at = e.time / length;
            // An event at the very end, 1.0, is taken by the step that reaches the end, since
            // later steps return above. From 0.9 to 1.05 it fires.
            bool reached = at >= from && (at < to || (to >= 1.0f && at <= 1.0f));
            if (!reached) continue;
            Dispatch(e.name);
            if (!stillHere()) return;
        }
        return;
    }
    // A step can cross the end of a pass. From 1.9 to 2.1, an event at 0.05 of the clip is tried
    // at 1.05 and at 2.05, and only the second lies inside.
    int firstPass = static_cast<int>(std::floor(from));
    int lastPass = static_cast<int>(std::floor(to));
    // A step from 0 to 20.5 looks at passes 12 to 20 only.
    firstPass = std::max(firstPass, lastPass - kMaxPassesPerStep);
    for (int pass = firstPass; pass <= lastPass; ++pass)
        for (auto& e : clip->Events()) {
            float at = static_cast<float>(pass) + e.time / length;
            if (at < from || at >= to) continue;
            Dispatch(e.name);
            if (!stillHere()) return;
        }
}

void Animator::Dispatch(const std::string& name) {
    // Collected as references first, because a handler may add, remove or destroy components while
    // the event is handed round. Each one is checked again just before its call.
    std::vector<Ref<Component>> receivers;
    for (auto& c : Owner().Components())
        if (c.get() != this && dynamic_cast<ClipEventReceiver*>(c.get())) receivers.emplace_back(c.get());
    bool taken = false;
    for (auto& ref : receivers) {
        Component* c = ref.Get();
        if (!c || !c->IsActiveAndEnabled()) continue;
        auto* receiver = dynamic_cast<ClipEventReceiver*>(c);
        bool ran = World::Guard("clip event", [&] {
            // Taking the event does not stop the round; later receivers still get it.
            if (receiver->OnClipEvent(name)) taken = true;
        });
        if (!ran) taken = true; // it was found, and failed
    }
    // Warned about once per name: a horde sharing one clip would otherwise repeat it hundreds of times.
    static std::set<std::string, std::less<>> unheard;
    if (!taken && unheard.insert(name).second)
        Log::Warning("clip event '{}' on '{}' has no receiver", name, Owner().Name());
}

// ---------------------------------------------------------------- poses

int Animator::Bind(const std::string& path) {
    // Each path is looked up once, and curves of one part share its index.
    for (size_t i = 0; i < bindings_.size(); ++i)
        if (bindings_[i].path == path) return static_cast<int>(i);
    SceneObject* part = path.empty() ? &Owner() : Owner().Find(path);
    Binding binding{path, Ref<SceneObject>(part), {}};
    // The rest pose is read at the first binding, before this animator writes the part, so it is
    // the pose the rig came with at that moment. A path with no part still gets an entry, to keep
    // indices in step with the curves, and WritePose skips it.
    if (part) binding.rest = {part->LocalPosition(), part->LocalRotation(), part->LocalScale()};
    bindings_.push_back(std::move(binding));
    partsStale_ = true;
    return static_cast<int>(bindings_.size()) - 1;
}

// Gives one index into bindings_ per curve, in curve order. The reference holds only until another
// clip is added to the cache.
const std::vector<int>& Animator::BindingsOf(const AnimationClip& clip) {
    for (auto& [known, indices] : clipBindings_)
        if (known == &clip) return indices;
    std::vector<int> indices;
    for (auto& curve : clip.Curves())
        indices.push_back(Bind(curve.path));
    return clipBindings_.emplace_back(&clip, std::move(indices)).second;
}

void Animator::SampleInto(const AnimationClip& clip, float time, std::vector<PartPose>& pose) {
    const std::vector<int>& indices = BindingsOf(clip);
    const auto& curves = clip.Curves();
    for (size_t i = 0; i < curves.size(); ++i)
        AnimationClip::Write(curves[i], time, pose[indices[i]]);
}

void Animator::EvaluatePose() {
    const AnimatorState* s = State();
    if (!s) return;
    Mix parts = Blend(*s);
    // Binds all clips before any pose is sized, because binding can lengthen bindings_ and
    // SampleInto indexes the pose without a check.
    for (auto& p : parts)
        if (p.clip) BindingsOf(*p.clip);
    auto clipTime = [&](const AnimationClip& clip) {
        // A loop uses the fraction of its pass, so 2.25 in a 0.8 s clip samples 0.2 s. A one-shot
        // stays on its last frame.
        float cycle = s->Loop() ? normalizedTime_ - std::floor(normalizedTime_) : std::min(normalizedTime_, 1.0f);
        return cycle * clip.Length();
    };
    auto restPose = [&](std::vector<PartPose>& pose) {
        pose.resize(bindings_.size());
        for (size_t i = 0; i < bindings_.size(); ++i)
            pose[i] = bindings_[i].rest;
    };
    // Starting from rest returns parts that the previous state moved and this one leaves alone.
    restPose(pose_);
    if (parts.count >= 1 && parts.items[0].clip)
        SampleInto(*parts.items[0].clip, clipTime(*parts.items[0].clip), pose_);
    if (parts.count == 2 && parts.items[1].clip) {
        restPose(scratch_);
        SampleInto(*parts.items[1].clip, clipTime(*parts.items[1].clip), scratch_);
        // The two weights add up to 1, so the second alone sets the mix.
        for (size_t i = 0; i < pose_.size(); ++i)
            pose_[i] = PartPose::Blend(pose_[i], scratch_[i], parts.items[1].weight);
    }
    if (fadeSeconds_ > 0.0f) {
        // The new state may have bound parts that did not exist in the held pose; those fade in
        // from rest.
        while (fadeFrom_.size() < pose_.size())
            fadeFrom_.push_back(bindings_[fadeFrom_.size()].rest);
        // 0.1 s into a fade of 0.4 s shows a quarter of the new state.
        float w = std::clamp(fadeElapsed_ / fadeSeconds_, 0.0f, 1.0f);
        for (size_t i = 0; i < pose_.size(); ++i)
            pose_[i] = PartPose::Blend(fadeFrom_[i], pose_[i], w);
    }
    WritePose(pose_);
}

// Parts inside the figure are held as plain pointers: none can go while the figure's tree version
// stands. One moved out of the figure could be destroyed without the figure knowing, so it is
// reached through its reference every time.
void Animator::RefreshParts() {
    parts_.clear();
    for (const Binding& binding : bindings_) {
        SceneObject* part = binding.part.Get();
        bool inside = part && (part == &Owner() || part->IsChildOf(Owner()));
        parts_.push_back(inside ? part : nullptr);
    }
    partsTreeVersion_ = Owner().TreeVersion();
    partsStale_ = false;
}

void Animator::WritePose(const std::vector<PartPose>& pose) {
    // Must come before the loop, which relies on parts_ and bindings_ having the same order and
    // length.
    if (partsStale_ || partsTreeVersion_ != Owner().TreeVersion()) RefreshParts();
    for (size_t i = 0; i < parts_.size() && i < pose.size(); ++i) {
        SceneObject* part = parts_[i] ? parts_[i] : bindings_[i].part.Get();
        if (!part) continue;
        part->SetLocalPosition(pose[i].position);
        part->SetLocalRotation(pose[i].rotation);
        part->SetLocalScale(pose[i].scale);
    }
}

} // namespace engine
