// The timeline every tween shares: delay, passes, completion and the callbacks around them.
#include "engine/tweens/TweenCore.h"

#include "engine/scene/World.h"

#include <cmath>

namespace engine {

// Runs the life of a tween: delay, passes, completion and kill. Advance moves a tween on its own
// clock and DriveTo moves one inside a sequence; both start it when due and meet in MoveTo, which
// renders first and then fires callbacks. A callback may kill the tween, so killed_ is checked
// again after they run.
float TweenCore::FullDuration() const {
    if (duration <= 0.0f) return 0.0f;
    if (loops == kInfiniteLoops) return std::numeric_limits<float>::infinity();
    return duration * static_cast<float>(std::max(loops, 1));
}

int TweenCore::LoopAt(float position) const {
    if (duration <= 0.0f) return 0;
    int loop = static_cast<int>(position / duration);
    // At the very end the division gives one loop too many. With duration 2 and 3 loops, position
    // 6 gives 3, held to 2, so the last pass shows its end.
    if (loops != kInfiniteLoops) loop = std::min(loop, std::max(loops, 1) - 1);
    return loop;
}

int TweenCore::CompletedLoops() const {
    if (complete_) return loops == kInfiniteLoops ? 0 : std::max(loops, 1);
    if (duration <= 0.0f) return 0;
    return static_cast<int>(position_ / duration);
}

// The flags matter because an empty reference means death only if one was set.
bool TweenCore::LifeEnded() const {
    return (hasTarget && !target) || (hasOwner && !owner);
}

bool TweenCore::Animates(const Object* object) const {
    return hasTarget && target.Get() == object;
}

void TweenCore::Fire(const Callback& callback) {
    if (callback) World::Guard("tween callback", callback);
}

void TweenCore::Startup() {
    // Set before the callback, so completing the tween from onStart does not start it twice.
    started_ = true;
    Begin();
    Fire(onStart);
}

void TweenCore::Render(float loopTime, int loop) {
    float t = duration > 0.0f ? loopTime / duration : 1.0f;
    // Mirrored before easing, so the way back retraces the same curve.
    if (loopType == LoopType::Yoyo && loop % 2 == 1) t = 1.0f - t;
    Apply(Evaluate(ease, t, shape), loopType == LoopType::Incremental ? loop : 0);
}

void TweenCore::RenderAt(float position) {
    int loop = LoopAt(position);
    float loopTime = duration > 0.0f ? position - static_cast<float>(loop) * duration : 0.0f;
    Render(loopTime, loop);
}

void TweenCore::MoveTo(float position, bool topLevel) {
    const float full = FullDuration();
    const bool done = position >= full;
    position = std::min(position, full);
    // Must be taken before position_ changes. With duration 1, going from 0.5 to 2.5 fires
    // onStepComplete twice; moving backwards fires none.
    int before = duration > 0.0f ? static_cast<int>(position_ / duration) : 0;
    position_ = position;
    RenderAt(position);
    Fire(onUpdate);
    if (killed_) return;
    int after = duration > 0.0f ? static_cast<int>(position / duration) : 0;
    if (done && duration <= 0.0f) after = 1;
    for (int i = before; i < after && !killed_; ++i)
        Fire(onStepComplete);
    if (!done || killed_) return;
    complete_ = true;
    Finished();
    if (killed_) return;
    Fire(onComplete);
    // A sequence's child stays alive, since a later pass may play it again.
    if (topLevel && autoKill) Kill(false);
}

void TweenCore::Advance(float seconds) {
    if (killed_ || paused_ || complete_) return;
    if (!started_) {
        delayElapsed_ += seconds;
        if (delayElapsed_ < delay) return;
        // Time beyond the delay is not lost: with a delay of 0.5, steps of 0.4 and 0.2 start the
        // tween 0.1 in.
        seconds = delayElapsed_ - delay;
        Startup();
        if (killed_) return;
    }
    MoveTo(position_ + seconds, true);
}

void TweenCore::Kill(bool complete) {
    if (LifeEnded()) return Drop();
    if (killed_) return;
    if (complete) Complete();
    // Completing may already have auto-killed the tween; without this check onKill would fire
    // twice.
    if (killed_) return;
    killed_ = true;
    Fire(onKill);
}

void TweenCore::Complete() {
    if (LifeEnded()) return Drop(); // its values belong to an object that is gone
    if (killed_ || complete_ || loops == kInfiniteLoops) return;
    if (!started_) Startup();
    if (killed_) return;
    MoveTo(FullDuration(), !nested_);
}

void TweenCore::Restart(bool includeDelay) {
    if (LifeEnded()) return Drop();
    if (killed_) return;
    // Before the start there are no start values to show. started_ stays set, so Begin and onStart
    // do not run again.
    if (started_) RenderAt(0.0f);
    position_ = 0.0f;
    complete_ = false;
    paused_ = false;
    if (includeDelay) delayElapsed_ = 0.0f;
}

void TweenCore::Rewind() {
    if (LifeEnded()) return Drop();
    if (killed_) return;
    if (started_) RenderAt(0.0f);
    position_ = 0.0f;
    complete_ = false;
    paused_ = true;
    delayElapsed_ = 0.0f;
}

void TweenCore::DriveTo(float localTime) {
    if (killed_) return;
    if (localTime < delay) {
        // The sequence has gone back to before this child's place, so its start value is put back.
        if (started_ && position_ > 0.0f) RewindForReplay();
        return;
    }
    if (!started_) Startup();
    if (killed_) return;
    float position = localTime - delay;
    // Otherwise a finished child would render and fire its update and completion callbacks on
    // every later step of the sequence.
    if (complete_ && position >= FullDuration()) return;
    complete_ = false;
    MoveTo(position, false);
}

// Fires no callbacks and leaves started_ set, so the next pass reuses the start values first read.
void TweenCore::RewindForReplay() {
    if (started_) RenderAt(0.0f);
    position_ = 0.0f;
    complete_ = false;
}

} // namespace engine
