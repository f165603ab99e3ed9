// Rig building.
#include "content/kit/rigs/RigBuilder.h"

#include "engine/scene/World.h"

namespace rw {

RigBuilder::RigBuilder(engine::SceneObject& figure, PartDresser dresser) : dresser_(std::move(dresser)) {
    rig_.root = &engine::World::Current().CreateObject("Rig", &figure);
    rig_.root->SetLocalPosition(glm::vec3(0.0f));
}

engine::SceneObject& RigBuilder::Add(engine::SceneObject& parent, RigPart part, glm::vec3 pivot) {
    engine::SceneObject& object = engine::World::Current().CreateObject(part.name, &parent);
    object.SetLocalPosition(pivot);
    // An empty dresser must be skipped, as calling it would throw. Dressing comes before the part
    // is moved into the list, which would leave its name empty, and after the pivot is set.
    if (dresser_) dresser_(object, part);
    rig_.parts.emplace_back(&object, std::move(part));
    return object;
}

} // namespace rw
