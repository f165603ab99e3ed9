// A tween of one value reached through a getter and a setter: floats, 2-, 3- and 4-vectors
// (positions, sizes, anchored positions, colours). The start is read at the first update.
#pragma once
#include "engine/tweens/TweenCore.h"

#include <functional>

namespace engine {

template <class T> class PropertyTween final : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    PropertyTween(Getter get, Setter set, T end) : get_(std::move(get)), set_(std::move(set)), end_(end) {}

    // Starts from `from` instead of the value found at the first update.
    void SetFrom(T from) {
        from_ = from;
        hasFrom_ = true;
    }

private:
    void Begin() override {
        start_ = hasFrom_ ? from_ : get_();
        if (relative) end_ = start_ + end_;
    }
    void Apply(float eased, int loop) override { set_(start_ + (end_ - start_) * (static_cast<float>(loop) + eased)); }

    Getter get_;
    Setter set_;
    T end_;
    T start_{};
    T from_{};
    bool hasFrom_ = false;
};

} // namespace engine
