// A character's data holder. Only what the squad reads, until the class itself is built.
#pragma once
#include "core/enums/ObjectType.h"
#include "engine/scene/SceneObject.h"

#include <vector>

namespace rw {

class Variables : public engine::Component {
    RW_COMPONENT(Variables)
public:
    // Footprint corners, in order round a rectangle; the inside test uses the first three.
    std::vector<engine::Ref<engine::SceneObject>> Corners;
    ::rw::ObjectType ObjectType = ::rw::ObjectType::Archer;
};

} // namespace rw
