// Builds a rig's part hierarchy one part at a time, dressing each as it is made.
#pragma once
#include "content/kit/rigs/RigPart.h"

namespace rw {

class RigBuilder {
public:
    // The rig's top object, "Rig", goes under `figure` at its origin.
    RigBuilder(engine::SceneObject& figure, PartDresser dresser);

    // A part under `parent` with its pivot at `pivot` (parent space).
    engine::SceneObject& Add(engine::SceneObject& parent, RigPart part, glm::vec3 pivot);
    engine::SceneObject& Root() const { return *rig_.root; }
    Rig Finish() { return std::move(rig_); }

private:
    Rig rig_;
    PartDresser dresser_;
};

} // namespace rw
