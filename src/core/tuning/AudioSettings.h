// Tuning record AudioSettings: every piece of music and every interface and pick-up sound the
// audio manager plays, by clip name.
#pragma once
#include "core/tuning/ButtonSound.h"
#include "core/tuning/PileSounds.h"
#include "core/tuning/SoundOfLevel.h"
#include "core/tuning/TuningTypes.h"

#include <vector>

namespace rw {

struct AudioSettings {
    std::vector<SoundOfLevel> SoundOfLevels;
    AssetRef ExperienceSound;
    AssetRef PortalMusic;
    AssetRef PortalSound;
    AssetRef CriticalTimeSound;
    float CriticalTimeFrequency = 0.0f; // seconds between warning beeps
    AssetRef PowerUpSound;
    std::vector<AssetRef> MenuMusics; // the first entry is played
    std::vector<ButtonSound> ButtonSounds;
    AssetRef CharacterFlipSound;
    AssetRef FlipUISound;
    std::vector<PileSounds> RewardPileSounds;

    void Validate(engine::TuningCheck& check) const {
        // A beep that repeats without a pause would fill the voice limit within a frame.
        check.Require(CriticalTimeFrequency > 0.0f, "CriticalTimeFrequency", "must be above 0");
    }
};
RW_RECORD(AudioSettings, SoundOfLevels, ExperienceSound, PortalMusic, PortalSound, CriticalTimeSound,
          CriticalTimeFrequency, PowerUpSound, MenuMusics, ButtonSounds, CharacterFlipSound, FlipUISound,
          RewardPileSounds)

} // namespace rw
