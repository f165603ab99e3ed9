// The tween handle: forwards to the tween while it lives.
#include "engine/tweens/Tween.h"

namespace engine {

// Passes settings and commands from a handle to the shared core. Setters and commands go through
// Live, so on an empty handle or a killed tween they do nothing, and setters still return the
// handle for chaining. Queries such as IsComplete and Duration read the core directly and keep
// answering after a kill.
Tween& Tween::SetEase(Ease ease) {
    if (auto* t = Live()) {
        t->ease = ease;
        t->shape = DefaultShape(ease);
    }
    return *this;
}

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude) {
    // Goes first because it resets the whole shape and would wipe out the custom value.
    SetEase(ease);
    if (auto* t = Live()) t->shape.overshootOrAmplitude = overshootOrAmplitude;
    return *this;
}

Tween& Tween::SetEase(Ease ease, float amplitude, float period) {
    SetEase(ease, amplitude);
    if (auto* t = Live()) t->shape.period = period;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (auto* t = Live()) t->delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto* t = Live()) {
        // Any negative count means endless, and 0 becomes a single pass.
        t->loops = loops < 0 ? TweenCore::kInfiniteLoops : std::max(loops, 1);
        t->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
    if (auto* t = Live()) t->unscaledTime = unscaledTime;
    return *this;
}

Tween& Tween::SetId(std::string id) {
    if (auto* t = Live()) t->id = std::move(id);
    return *this;
}

Tween& Tween::SetOwner(Ref<Object> owner) {
    if (auto* t = Live()) {
        t->owner = std::move(owner);
        // Tells an owner that is gone from one never set. An empty owner given here therefore
        // counts as gone.
        t->hasOwner = true;
    }
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (auto* t = Live()) t->relative = relative;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (auto* t = Live()) t->autoKill = autoKill;
    return *this;
}

// Each event holds one callback, so a second call replaces the first.
Tween& Tween::OnStart(TweenCore::Callback callback) {
    if (auto* t = Live()) t->onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(TweenCore::Callback callback) {
    if (auto* t = Live()) t->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnStepComplete(TweenCore::Callback callback) {
    if (auto* t = Live()) t->onStepComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(TweenCore::Callback callback) {
    if (auto* t = Live()) t->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(TweenCore::Callback callback) {
    if (auto* t = Live()) t->onKill = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    if (auto* t = Live()) t->Kill(complete);
}

void Tween::Complete() {
    if (auto* t = Live()) t->Complete();
}

void Tween::Pause() {
    if (auto* t = Live()) t->Pause();
}

void Tween::Play() {
    if (auto* t = Live()) t->Play();
}

void Tween::Restart(bool includeDelay) {
    if (auto* t = Live()) t->Restart(includeDelay);
}

void Tween::Rewind() {
    if (auto* t = Live()) t->Rewind();
}

// Also false when the target or owner is gone but the tween has not been killed yet.
bool Tween::IsActive() const {
    return Live() && !core_->LifeEnded();
}

bool Tween::IsPlaying() const {
    return IsActive() && !core_->IsPaused() && !core_->IsComplete();
}

// Stays true after an auto-kill, since killing leaves the completion flag set. A tween killed
// before its end reports false.
bool Tween::IsComplete() const {
    return core_ && core_->IsComplete();
}

// The delay is not counted. With loops included, an endless tween of nonzero length reports
// infinity.
float Tween::Duration(bool includeLoops) const {
    if (!core_) return 0.0f;
    return includeLoops ? core_->FullDuration() : core_->duration;
}

float Tween::Elapsed() const {
    return core_ ? core_->Position() : 0.0f;
}

int Tween::CompletedLoops() const {
    return core_ ? core_->CompletedLoops() : 0;
}

// The view points into the core's own string, so it must not be kept past a change of id or the
// end of the core.
std::string_view Tween::Id() const {
    return core_ ? std::string_view(core_->id) : std::string_view();
}

} // namespace engine
