// Ground, obstacles, markers and templates as scene objects with their navigation shapes, and meshes shown on them.
#include "content/maps/MapPieces.h"

#include "engine/navigation/NavShape.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"

namespace content::maps {

// Creates named objects under a given parent and returns them by reference for the caller to dress
// further. Obstacle starts from a Marker and adds a box agents can't enter, while WalkableGround
// adds a flat plane they can. Navigation and look stay separate: ShowMesh adds only a renderer, so
// an object may have either without the other.
engine::SceneObject& WalkableGround(engine::World& world, engine::SceneObject& parent, std::string name, float size) {
    engine::SceneObject& ground = world.CreateObject(std::move(name), &parent);
    auto& shape = ground.AddComponent<engine::NavShape>();
    shape.kind = engine::NavShapeKind::Plane;
    shape.size = {size, 0.0f, size};
    shape.area = engine::NavigationSystem::kWalkableArea;
    return ground;
}

engine::SceneObject& Obstacle(engine::World& world, engine::SceneObject& parent, std::string name, glm::vec3 at,
                              glm::vec3 size) {
    engine::SceneObject& obstacle = Marker(world, parent, std::move(name), at);
    auto& shape = obstacle.AddComponent<engine::NavShape>();
    shape.kind = engine::NavShapeKind::Box;
    // The object's origin is on the ground, so the box is raised by half its height: a 6.5 tall
    // Oak gets its centre at 3.25 and spans 0 to 6.5.
    shape.center = {0.0f, size.y * 0.5f, 0.0f};
    shape.size = size;
    shape.area = engine::NavigationSystem::kNotWalkableArea;
    return obstacle;
}

engine::SceneObject& Marker(engine::World& world, engine::SceneObject& parent, std::string name, glm::vec3 at) {
    engine::SceneObject& marker = world.CreateObject(std::move(name), &parent);
    marker.SetLocalPosition(at);
    return marker;
}

engine::SceneObject& Template(engine::World& world, engine::SceneObject& shelf, std::string name) {
    engine::SceneObject& piece = world.CreateObject(std::move(name), &shelf);
    piece.SetActive(false);
    return piece;
}

void ShowMesh(engine::SceneObject& object, engine::MeshPtr mesh, bool shadow, glm::vec3 emission) {
    auto& renderer = object.AddComponent<engine::MeshRenderer>(std::move(mesh), engine::Material(glm::vec4(1.0f)));
    renderer.blobShadow = shadow;
    // Exactly zero leaves the material's emission unset; any other value, however faint, is
    // written.
    if (emission != glm::vec3(0.0f)) renderer.material.SetColor(engine::Material::kEmission, glm::vec4(emission, 1.0f));
}

} // namespace content::maps
