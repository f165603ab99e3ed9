// Preference keys of the save record on the device.
#pragma once

namespace rw {

class SaveObjectConsts {
public:
    static constexpr const char* SAVE_ALL = "SaveData";
    // A stored record that could not be read is moved here before anything may overwrite it.
    static constexpr const char* SAVE_DAMAGED = "SaveData.damaged";
};

} // namespace rw
