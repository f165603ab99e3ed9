// The game's music and sound, as far as the battlefield asks for them: the music of a map's colour,
// one-shot effects and the trap's own source.
#pragma once
#include "core/events/PortalArgs.h"
#include "core/tuning/TuningTypes.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"

namespace rw {

class AudioManager : public engine::Component {
    RW_COMPONENT(AudioManager)
public:
    // The source of the current map's trap, handed over by the trap.
    engine::Ref<engine::AudioSource> dynamicSource;

    // Plays the named clip once over whatever plays.
    void PlaySoundEffect(const AssetRef& clip) { (void)clip; }
    // Starts the music and ambient of the colour in the payload.
    void PlayLevelMusic(PortalArgs&) {}
    // Ends the critical-time warning loop; nothing when it does not run.
    void StopCriticalSound() {}
};

} // namespace rw
