// The sequence handle: places children on the timeline.
#include "engine/tweens/Sequence.h"

#include "engine/tweens/SequenceCore.h"

namespace engine {

// Turns chained calls into places on a SequenceCore's timeline. Timeline gives the core while it
// is not killed, and otherwise null, which makes the call do nothing. Placement rests on two
// values the core keeps: its end and the start of the last placed child.
Sequence::Sequence(std::shared_ptr<SequenceCore> core) : Tween(std::move(core)) {}

// The cast holds because the constructor takes nothing but a SequenceCore.
SequenceCore* Sequence::Timeline() const {
    return static_cast<SequenceCore*>(Live());
}

Sequence& Sequence::Append(const Tween& tween) {
    if (auto* s = Timeline()) s->Insert(s->End(), tween.Core());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (auto* s = Timeline()) s->Insert(s->LastStart(), tween.Core());
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    if (auto* s = Timeline()) s->Insert(std::max(0.0f, atSeconds), tween.Core());
    return *this;
}

Sequence& Sequence::AppendCallback(TweenCore::Callback callback) {
    if (auto* s = Timeline()) s->InsertCallback(s->End(), std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, TweenCore::Callback callback) {
    if (auto* s = Timeline()) s->InsertCallback(std::max(0.0f, atSeconds), std::move(callback));
    return *this;
}

// Adds no child, so a following Join still lines up with the last one placed. With the end at 0.4,
// an interval of 0.5 moves it to 0.9.
Sequence& Sequence::AppendInterval(float seconds) {
    if (auto* s = Timeline()) s->ExtendTo(s->End() + std::max(0.0f, seconds));
    return *this;
}

} // namespace engine
