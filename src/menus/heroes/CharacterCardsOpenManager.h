// The hero unlocks of the menu. Only what the draft reads and the run manager calls, until the class itself is built.
#pragma once
#include "core/save/CharacterCards.h"
#include "engine/scene/Component.h"

#include <vector>

namespace rw {

class CharacterCardsOpenManager : public engine::Component {
    RW_COMPONENT(CharacterCardsOpenManager)
public:
    std::vector<CharacterCards> Cards;
    // Takes the unlocks from the save record.
    void Initialize() {}
};

} // namespace rw
