// Authored tweens.
#include "engine/tweens/TweenPlayer.h"

namespace engine {

TweenPlayer::TweenPlayer(const TweenPlayer& other)
    : Component(other), recipe(other.recipe), duration(other.duration), delay(other.delay), loops(other.loops),
      loopType(other.loopType), ease(other.ease), autoPlay(other.autoPlay) {}

void TweenPlayer::Rebuild() {
    tween_.Kill();
    tween_ = Tween();
    if (!recipe) return;
    tween_ = recipe(Owner(), duration);
    tween_.SetEase(ease).SetDelay(delay).SetLoops(loops, loopType).SetAutoKill(false).SetOwner(*this);
}

void TweenPlayer::Play() {
    if (!tween_.IsActive()) Rebuild();
    tween_.Play();
}

void TweenPlayer::Pause() {
    tween_.Pause();
}

void TweenPlayer::Restart() {
    if (!tween_.IsActive()) Rebuild();
    tween_.Restart();
}

void TweenPlayer::Rewind() {
    tween_.Rewind();
}

void TweenPlayer::Complete() {
    tween_.Complete();
}

void TweenPlayer::Kill() {
    tween_.Kill();
}

void TweenPlayer::OnEnable() {
    if (autoPlay) Play();
}

void TweenPlayer::OnDisable() {
    tween_.Pause();
}

void TweenPlayer::OnDestroy() {
    tween_.Kill();
}

} // namespace engine
