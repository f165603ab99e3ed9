// A timeline of tweens and callbacks placed at given times: what a Sequence handle builds.
// The sequence drives its children itself; they are no longer updated on their own.
#pragma once
#include "engine/tweens/TweenCore.h"

#include <vector>

namespace engine {

class SequenceCore final : public TweenCore {
public:
    struct Item {
        std::shared_ptr<TweenCore> tween; // or a callback
        Callback callback;
        float at = 0.0f;
        bool fired = false;
    };

    void Insert(float at, std::shared_ptr<TweenCore> tween);
    void InsertCallback(float at, Callback callback);
    // Where Append places the next child, and where Join places one.
    float End() const { return duration; }
    float LastStart() const { return lastStart_; }
    void ExtendTo(float seconds) { duration = std::max(duration, seconds); }
    bool Animates(const Object* object) const override;

private:
    void Render(float loopTime, int loop) override;
    void Replay();
    void Forward(float time);
    void Backward(float time);

    std::vector<Item> items_;
    float lastStart_ = 0.0f;
    float lastTime_ = 0.0f;
    int renderedLoop_ = 0;
};

} // namespace engine
