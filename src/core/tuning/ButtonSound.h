// Tuning record ButtonSound: the click sounds of one class of button, one picked at random per click.
#pragma once
#include "core/enums/ButtonType.h"
#include "core/tuning/TuningTypes.h"

#include <vector>

namespace rw {

struct ButtonSound {
    rw::ButtonType ButtonType{};
    std::vector<AssetRef> AudioClip;
};
RW_RECORD(ButtonSound, ButtonType, AudioClip)

} // namespace rw
