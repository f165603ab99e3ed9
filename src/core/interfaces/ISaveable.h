// An owner of a slice of the save record: copies its slice in and out and clears it.
#pragma once

namespace rw {

class ISaveable {
public:
    virtual ~ISaveable() = default;
    // Takes the slice from the save record.
    virtual void Load() = 0;
    // Copies the slice into the save record and writes the record.
    virtual void Save() = 0;
    // Clears the slice (the run state on ResetSave; progress stays).
    virtual void Reset() = 0;
};

} // namespace rw
