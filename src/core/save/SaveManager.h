// The save record's keeper, as far as the battlefield reads and writes it: the tutorial counter, the
// chapter index and the map colour, and the write of the whole record.
#pragma once
#include "core/enums/MapType.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace rw {

class SaveManager : public engine::Component {
    RW_COMPONENT(SaveManager)
public:
    int32_t TutorialCount = 0;
    MapType mapType = MapType::Green;
    int32_t WaveCount = 0;

    // Writes the whole record.
    void Save() {}
};

} // namespace rw
