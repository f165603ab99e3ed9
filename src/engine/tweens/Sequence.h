// A handle to a sequence: tweens and callbacks on one timeline, which plays, loops and dies as
// one tween. Append places after everything so far, Join alongside the last placed, Insert at
// a given time.
//
//   Sequence s = Tweens::NewSequence();
//   s.Append(Tweens::Scale(card, 1.25f, 0.2f)).Append(Tweens::Scale(card, 1.0f, 0.2f)).AppendCallback(done);
#pragma once
#include "engine/tweens/Tween.h"

namespace engine {

class SequenceCore;

class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<SequenceCore> core);

    Sequence& Append(const Tween& tween);
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float atSeconds, const Tween& tween);
    Sequence& AppendCallback(TweenCore::Callback callback);
    Sequence& InsertCallback(float atSeconds, TweenCore::Callback callback);
    Sequence& AppendInterval(float seconds);

private:
    SequenceCore* Timeline() const;
};

} // namespace engine
