// A row of the save record: whether one hero of the menu is unlocked.
#pragma once
#include "core/tuning/TuningTypes.h"

namespace rw {

struct CharacterCards {
    TuningRef Card; // the hero's SquadCardSettings
    bool IsOpened = false;
};
RW_RECORD(CharacterCards, Card, IsOpened)

} // namespace rw
