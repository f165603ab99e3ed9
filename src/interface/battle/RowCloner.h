// Rebuilding a list panel from scratch: the old clones go and one clone of the hidden template is
// made per entry, shown, under the container.
#pragma once
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace rw {

inline void DestroyClones(engine::SceneObject& container, const engine::SceneObject* rowTemplate) {
    for (const auto& child : container.Children())
        if (child.get() != rowTemplate) engine::World::Current().Destroy(*child);
}

inline engine::SceneObject& CloneRow(const engine::SceneObject& rowTemplate, engine::SceneObject& container) {
    engine::SceneObject& row = engine::World::Current().Instantiate(rowTemplate, &container, false);
    row.SetActive(true);
    return row;
}

} // namespace rw
