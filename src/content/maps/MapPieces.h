// The small named pieces the battlefield content is built from: walkable ground, solid obstacles,
// anchors, prop points, inactive templates, and the plain way a built mesh is shown.
#pragma once
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"

#include <glm/glm.hpp>
#include <string>

namespace engine {
class World;
}

namespace content::maps {

// A walkable square of ground, `size` units across, centred on the object.
engine::SceneObject& WalkableGround(engine::World& world, engine::SceneObject& parent, std::string name, float size);
// A solid obstacle that agents walk around: `size` across, standing on the ground at `at`.
engine::SceneObject& Obstacle(engine::World& world, engine::SceneObject& parent, std::string name, glm::vec3 at,
                              glm::vec3 size);
// An empty object at a position under `parent`.
engine::SceneObject& Marker(engine::World& world, engine::SceneObject& parent, std::string name, glm::vec3 at);
// An inactive object that is only ever copied.
engine::SceneObject& Template(engine::World& world, engine::SceneObject& shelf, std::string name);
// Shows a vertex-coloured mesh on the object: white material, a blob shadow if asked, and a glow of
// `emission` (none at zero).
void ShowMesh(engine::SceneObject& object, engine::MeshPtr mesh, bool shadow = false,
              glm::vec3 emission = glm::vec3(0.0f));

} // namespace content::maps
