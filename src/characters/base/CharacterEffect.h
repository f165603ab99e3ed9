// A one-shot or looping visual effect of a character (death burst, spawn glow, stun stars, run
// dust): played and stopped by the behaviour, shown by its object while it plays, and playing the
// particle system on that object when it has one.
#pragma once
#include "engine/scene/Component.h"

namespace rw {

class CharacterEffect : public engine::Component {
    RW_COMPONENT(CharacterEffect)
public:
    CharacterEffect() : Component(engine::Ticks::Update) {}
    float duration = 1.0f; // seconds of one play
    bool loop = false;

    // Starts from the beginning and switches the effect's object on.
    void Play();
    void Stop();
    bool IsPlaying() const;
    // Seconds since the last Play, in game time.
    float Elapsed() const;
    // A finished one-shot hides its object again.
    void Update() override;

private:
    double startTime_ = 0.0;
    bool playing_ = false;
};

} // namespace rw
