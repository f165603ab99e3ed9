// The sequence timeline: children start when the sequence reaches their place, so each reads
// its start value where the one before it left off.
#include "engine/tweens/SequenceCore.h"

#include "engine/base/Log.h"
#include "engine/scene/World.h"

namespace engine {

// Plays child tweens and callbacks from one clock. Insert and InsertCallback record items in call
// order and stretch the duration; Render turns the pass and its ease into a timeline time, then
// moves the items there with Forward or Backward. Replay resets them between passes that do not
// yoyo. lastTime_ and renderedLoop_ remember the previous render, which decides the direction and
// shows when a pass has ended.
void SequenceCore::Insert(float at, std::shared_ptr<TweenCore> tween) {
    if (!tween || tween->IsKilled()) return;
    if (tween->IsStarted() || tween->IsNested()) {
        Log::Warning("a tween that has started or sits in a sequence cannot join another sequence");
        return;
    }
    if (tween->loops == kInfiniteLoops) {
        Log::Warning("an endless tween inside a sequence plays one pass");
        tween->loops = 1;
    }
    tween->MarkNested();
    lastStart_ = at;
    // Delay and loops are read here, so changing them on the child later does not move the
    // sequence's end.
    ExtendTo(at + tween->delay + tween->FullDuration());
    items_.push_back({std::move(tween), {}, at, false});
}

void SequenceCore::InsertCallback(float at, Callback callback) {
    lastStart_ = at;
    ExtendTo(at);
    items_.push_back({nullptr, std::move(callback), at, false});
}

bool SequenceCore::Animates(const Object* object) const {
    if (TweenCore::Animates(object)) return true;
    for (auto& item : items_)
        if (item.tween && item.tween->Animates(object)) return true;
    return false;
}

void SequenceCore::Replay() {
    // Last to first, so that when children share a property the earliest start value is written
    // last and stays.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        it->fired = false;
        if (it->tween && !it->tween->LifeEnded())
            World::Guard("sequence rewind", [&] { it->tween->RewindForReplay(); });
    }
    lastTime_ = 0.0f;
}

void SequenceCore::Forward(float time) {
    for (auto& item : items_) {
        if (IsKilled()) return;
        if (time < item.at) continue;
        if (!item.tween) {
            // Forward passes here on every later render too; the flag holds the callback to one
            // call until Replay clears it.
            if (!item.fired) {
                item.fired = true;
                Fire(item.callback);
            }
            continue;
        }
        // A child whose target is gone is skipped while the others play on.
        if (item.tween->LifeEnded()) continue;
        item.tween->DriveTo(time - item.at);
    }
}

void SequenceCore::Backward(float time) {
    // Reverse order lets the earlier of two children on one property have the last word. Children
    // not yet started have changed nothing and are left out.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (IsKilled()) return;
        if (!it->tween || !it->tween->IsStarted() || it->tween->LifeEnded()) continue;
        it->tween->DriveTo(std::max(time - it->at, 0.0f));
    }
}

void SequenceCore::Render(float loopTime, int loop) {
    if (loop != renderedLoop_) {
        // Finish the pass that ended (its last callbacks included), then set up the next one.
        bool wasBackward = loopType == LoopType::Yoyo && renderedLoop_ % 2 == 1;
        wasBackward ? Backward(0.0f) : Forward(duration);
        if (IsKilled()) return;
        renderedLoop_ = loop;
        if (loopType != LoopType::Yoyo)
            Replay();
        else
            lastTime_ = wasBackward ? 0.0f : duration;
    }
    float t = duration > 0.0f ? loopTime / duration : 1.0f;
    if (loopType == LoopType::Yoyo && loop % 2 == 1) t = 1.0f - t;
    // The ease bends the whole timeline, so a back or elastic curve can make time run backwards
    // within a pass.
    float time = Evaluate(ease, t, shape) * duration;
    // Equal times go forward, so a first render at 0 still starts what is placed at 0.
    if (time >= lastTime_)
        Forward(time);
    else
        Backward(time);
    lastTime_ = time;
}

} // namespace engine
