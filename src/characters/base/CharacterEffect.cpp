// A character's visual effect, timed on the game clock.
#include "characters/base/CharacterEffect.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/World.h"

namespace rw {

// Shows an effect by switching its object on and measures its length from the start time that Play
// notes. Update switches a finished one-shot off, while a loop runs until Stop.
void CharacterEffect::Play() {
    startTime_ = engine::World::Current().Time().time;
    playing_ = true;
    Owner().SetActive(true);
    if (auto* particles = Owner().GetComponent<engine::ParticleSystem>()) {
        particles->Clear();
        particles->Play();
    }
}

void CharacterEffect::Stop() {
    playing_ = false;
    if (auto* particles = Owner().GetComponent<engine::ParticleSystem>()) particles->Stop();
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
    // Asks the clock as well as the flag, so a one-shot counts as over even before Update has
    // hidden it.
    return playing_ && (loop || Elapsed() < duration);
}

} // namespace rw
