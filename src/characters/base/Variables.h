// The references authored on a character's template that its behaviour works with: body
// renderer, footprint corners, kind, attack points, death effect, navigation agent and animator.
#pragma once
#include "characters/base/CharacterEffect.h"
#include "characters/base/CharacterRenderer.h"
#include "core/enums/ObjectType.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/SceneObject.h"

#include <vector>

namespace rw {

class Variables : public engine::Component {
    RW_COMPONENT(Variables)
public:
    engine::Ref<CharacterRenderer> MeshRenderer;
    std::vector<engine::Ref<engine::SceneObject>> Corners; // the first three span the footprint
    rw::ObjectType ObjectType = rw::ObjectType::Archer;    // the pool key
    std::vector<engine::Ref<engine::SceneObject>> AttackPositions;
    engine::Ref<CharacterEffect> DeadParticle;
    engine::Ref<CharacterEffect> BloodParticle;
    engine::Ref<engine::NavAgent> NavigationAgent;
    engine::Ref<engine::Animator> Animator;
};

} // namespace rw
