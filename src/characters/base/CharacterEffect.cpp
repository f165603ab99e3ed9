// A character's visual effect, timed on the game clock.
#include "characters/base/CharacterEffect.h"

#include "engine/scene/World.h"

namespace rw {

void CharacterEffect::Play() {
    startTime_ = engine::World::Current().Time().time;
    playing_ = true;
    Owner().SetActive(true);
}

void CharacterEffect::Stop() {
    playing_ = false;
    Owner().SetActive(false);
}

float CharacterEffect::Elapsed() const {
    return static_cast<float>(engine::World::Current().Time().time - startTime_);
}

void CharacterEffect::Update() {
    if (!playing_ || loop || Elapsed() < duration) return;
    playing_ = false;
    Owner().SetActive(false);
}

bool CharacterEffect::IsPlaying() const {
    return playing_ && (loop || Elapsed() < duration);
}

} // namespace rw
