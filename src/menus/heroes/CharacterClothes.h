// One costume of a hero model on the heroes screen: the parts that make it up and whether it is worn.
#pragma once
#include "engine/scene/Ref.h"

#include <vector>

namespace engine {
class SceneObject;
}

namespace rw {

struct CharacterClothes {
    std::vector<engine::Ref<engine::SceneObject>> Skin;
    bool Selected = false;
};

} // namespace rw
