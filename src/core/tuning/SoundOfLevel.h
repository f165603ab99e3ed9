// Tuning record SoundOfLevel: the music and ambient loop that play on a map of one colour.
#pragma once
#include "core/enums/MapType.h"
#include "core/tuning/TuningTypes.h"

#include <string>

namespace rw {

struct SoundOfLevel {
    std::string Name; // a label for the author
    MapType Type{};
    AssetRef Music;
    AssetRef Ambient;
};
RW_RECORD(SoundOfLevel, Name, Type, Music, Ambient)

} // namespace rw
