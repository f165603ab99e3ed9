// The looks of a shot for each skin of the hero who fires it, in the order of the hero's skins:
// the shooter picks its skin's look, and a shot back in the pool wears the first one again, so
// that a shooter without skins (an enemy, a trap) never sends out a hero's colours.
#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

#include <vector>

namespace rw {

class ShotSkinLooks : public engine::Component {
    RW_COMPONENT(ShotSkinLooks)
public:
    ShotSkinLooks() = default;

    // Entry i holds the objects shown while skin i is worn.
    std::vector<std::vector<engine::Ref<engine::SceneObject>>> skins;

    // Shows the objects of skin `a` (the first skin's for an index the list lacks) and hides the others.
    void SetSkin(int a);
    // The skin now shown.
    int Worn() const { return worn_; }

    // `SetSkin` on the looks of `shot`, when it has any.
    static void Apply(engine::SceneObject& shot, int a);

private:
    int worn_ = 0;
};

} // namespace rw
