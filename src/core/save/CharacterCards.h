// A row of the save record: whether one hero of the menu is unlocked.
#pragma once
#include "core/tuning/TuningTypes.h"

namespace rw {

struct CharacterCards {
    TuningRef Card;         // the hero's SquadCardSettings
    AssetRef HeroeRenderer; // the hero's preview in the menu
    bool IsOpened = false;
};
RW_RECORD(CharacterCards, Card, HeroeRenderer, IsOpened)

} // namespace rw
