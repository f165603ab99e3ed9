// One hero of the heroes screen: its squad card, its model template and its base stats.
#pragma once
#include "core/tuning/PlayeerSettings.h"
#include "core/tuning/SquadCardSettings.h"
#include "engine/scene/Ref.h"

namespace rw {

class RawCharacterController;

struct SquadAndRawPlayer {
    SquadCardSettings Card;
    engine::Ref<RawCharacterController> RawCharacter;
    PlayeerSettings PlayerSettings;
};

} // namespace rw
