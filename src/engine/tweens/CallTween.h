// A delayed call: a tween of no length whose end runs one function.
#pragma once
#include "engine/tweens/TweenCore.h"

namespace engine {

class CallTween final : public TweenCore {
public:
    explicit CallTween(Callback call) : call_(std::move(call)) {}

private:
    void Finished() override { Fire(call_); }
    Callback call_;
};

} // namespace engine
