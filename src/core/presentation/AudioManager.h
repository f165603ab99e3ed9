// The game's music and sound, as far as the battlefield asks for them: the music of a map's colour.
#pragma once
#include "core/events/PortalArgs.h"
#include "core/tuning/TuningTypes.h"
#include "engine/scene/Component.h"

namespace rw {

class AudioManager : public engine::Component {
    RW_COMPONENT(AudioManager)
public:
    // Starts the music and ambient of the colour in the payload.
    void PlayLevelMusic(PortalArgs&) {}
    // Ends the critical-time warning loop; nothing when it does not run.
    void StopCriticalSound() {}
    // Plays the clip once over whatever plays; a missing clip plays nothing.
    void PlaySoundEffect(const AssetRef&) {}
};

} // namespace rw
