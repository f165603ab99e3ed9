// Has the whole sound set made in the background and filed by name. Effects are queued before
// music, so that the first clicks are ready within moments while the long loops follow.
#include "content/sound/SoundCatalogue.h"
#include "core/presentation/SoundBank.h"
#include "engine/audio/synth/ClipBaker.h"

#include <mutex>

namespace rw::sound {

namespace {

void QueueEffects(const std::vector<NamedRecipe>& effects) {
    engine::synth::ClipBaker& baker = engine::synth::ClipBaker::Shared();
    for (const NamedRecipe& effect : effects)
        SoundBank::Shared().Add(effect.name, baker.Bake(effect.name, effect.recipe));
}

void QueueLoops(const std::vector<NamedScore>& loops) {
    engine::synth::ClipBaker& baker = engine::synth::ClipBaker::Shared();
    for (const NamedScore& loop : loops)
        SoundBank::Shared().Add(loop.name, baker.Bake(loop.name, loop.score));
}

} // namespace

void PrepareGameSounds() {
    static std::once_flag prepared;
    std::call_once(prepared, [] {
        QueueEffects(InterfaceSounds());
        QueueEffects(BattleSounds());
        QueueEffects(SkillSounds());
        QueueLoops(MusicScores());
        QueueLoops(AmbientLoops());
    });
}

} // namespace rw::sound
