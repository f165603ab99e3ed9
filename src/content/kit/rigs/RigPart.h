// What a rig tells the shapes kit about each of its parts, so that meshes can be attached
// later: the part's kind and the box its visual should fill, measured from the part's pivot.
#pragma once
#include "engine/scene/SceneObject.h"

#include <functional>
#include <string>
#include <vector>

namespace rw {

enum class PartKind { Root, Hips, Torso, Body, Head, Eye, Arm, Hand, Leg, Tail, Socket };

struct RigPart {
    std::string name;
    PartKind kind = PartKind::Body;
    glm::vec3 size{0.0f};   // extent of the visual, in the figure's units
    glm::vec3 center{0.0f}; // centre of the visual, from the part's pivot
};

// Attaches the look of one part (called once per part, parents before children). A rig built
// without one is bare: it animates all the same.
using PartDresser = std::function<void(engine::SceneObject& part, const RigPart& description)>;

// A built rig: its top object and every part by name.
struct Rig {
    engine::SceneObject* root = nullptr;
    std::vector<std::pair<engine::SceneObject*, RigPart>> parts;

    engine::SceneObject* Part(std::string_view name) const {
        for (auto& [object, part] : parts)
            if (part.name == name) return object;
        return nullptr;
    }
};

} // namespace rw
