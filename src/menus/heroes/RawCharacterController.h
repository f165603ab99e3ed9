// A hero model shown on the heroes screen: wears one of its costumes at a time, at first the skin
// the player chose for that hero.
#pragma once
#include "core/enums/ObjectType.h"
#include "engine/scene/Component.h"
#include "menus/heroes/CharacterClothes.h"

#include <vector>

namespace rw {

class RawCharacterController : public engine::Component {
    RW_COMPONENT(RawCharacterController)
public:
    std::vector<CharacterClothes> Skins; // indexed like the hero's skin list
    rw::ObjectType ObjectType = rw::ObjectType::Archer;

    // Puts on the skin chosen for this hero.
    void Initialize();
    // Wears costume `index` alone; an index outside the list wears the default costume.
    void ChangeCostume(int index);
    // The costume now worn.
    int WornCostume() const;
};

} // namespace rw
