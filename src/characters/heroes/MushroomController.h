// The mushroom hero, small and "Big" on two templates: a sturdy melee fighter whose swing is the
// hero base's melee hit. Its spinning ultimate and the shadows of the "Big" form are added to
// this class with the heroes' ultimates.
#pragma once
#include "characters/heroes/PlayerController.h"

namespace rw {

class MushroomController : public PlayerController {
    RW_COMPONENT(MushroomController)
public:
    MushroomController() = default;
};

} // namespace rw
