// The game's sound clips by name, as the tuning records and templates name them. Only the lookup
// the traps call, until the class itself is built.
#pragma once
#include "core/tuning/TuningTypes.h"
#include "engine/audio/AudioClip.h"

namespace rw {

class SoundBank {
public:
    static SoundBank& Shared() {
        static SoundBank bank;
        return bank;
    }
    // The clip of that name; empty for an empty or unknown name.
    engine::AudioClipPtr Find(const AssetRef& name) const {
        (void)name;
        return {};
    }
};

} // namespace rw
