// Preference keys that the game scene's start reads: the settings' first save and the automatic restart.
#pragma once

namespace rw {

class GameStartConsts {
public:
    static constexpr const char* FIRST = "First";
    static constexpr const char* RESTART = "Restart";
};

} // namespace rw
