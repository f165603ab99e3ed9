// The hero unlocks of the menu. Only what the draft reads, until the class itself is built.
#pragma once
#include "core/tuning/TuningTypes.h"
#include "engine/scene/Component.h"

#include <vector>

namespace rw {

struct CharacterCards {
    TuningRef Card; // the hero's SquadCardSettings
    bool IsOpened = false;
};

class CharacterCardsOpenManager : public engine::Component {
    RW_COMPONENT(CharacterCardsOpenManager)
public:
    std::vector<CharacterCards> Cards;
};

} // namespace rw
