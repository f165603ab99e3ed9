// The game's sound clips by name, as the tuning records and templates name them. The content fills
// it once per process (the clips are made in the background and outlive every world); the audio
// manager and anyone that plays a named clip look them up here.
#pragma once
#include "core/tuning/TuningTypes.h"
#include "engine/audio/AudioClip.h"

#include <map>
#include <vector>

namespace rw {

class SoundBank {
public:
    // The process's bank.
    static SoundBank& Shared();

    // Adds or replaces a clip under its name.
    void Add(const AssetRef& name, engine::AudioClipPtr clip);
    // The clip of that name; empty for an empty or unknown name.
    engine::AudioClipPtr Find(const AssetRef& name) const;
    bool Has(const AssetRef& name) const { return clips_.contains(name); }
    std::vector<AssetRef> Names() const;
    void Clear() { clips_.clear(); }

private:
    std::map<AssetRef, engine::AudioClipPtr, std::less<>> clips_;
};

} // namespace rw
