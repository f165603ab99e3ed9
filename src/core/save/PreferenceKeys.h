// The other preference keys beside the record, and the values of the revive's flag.
#pragma once

namespace rw {

class PreferenceKeys {
public:
    static constexpr const char* GOLD_DRAV_GOLD = "GoldDravGold";
    static constexpr const char* MUSIC_VOLUME = "MusicVolume";
    static constexpr const char* SOUND_VOLUME = "SoundVolume";

    // What "AdActive" holds.
    static constexpr const char* AD_NOT_USED = "AdNotUsed";
    static constexpr const char* AD_ACTIVE = "AdActive";
    static constexpr const char* AD_USED = "AdUsed";
};

} // namespace rw
