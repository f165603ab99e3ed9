// Preference keys of the run in progress: its flag, its item pool and the revive's state.
#pragma once

namespace rw {

class InGameConsts {
public:
    static constexpr const char* SAVE_ACTIVE = "Saved";
    static constexpr const char* IN_GAME_VALUES = "ItemValues";
    static constexpr const char* TAKE_ITEM_VALUES = "TakeItems";
    static constexpr const char* ADACTIVE = "AdActive";
};

} // namespace rw
