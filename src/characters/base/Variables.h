// A character's data holder: the references its template authors (here its footprint corners and kind).
#pragma once
#include "core/enums/ObjectType.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

#include <vector>

namespace rw {

class Variables : public engine::Component {
    RW_COMPONENT(Variables)
public:
    // Footprint corners in order round a rectangle; the inside test uses the first three.
    std::vector<engine::Ref<engine::SceneObject>> Corners;
    ::rw::ObjectType ObjectType = ::rw::ObjectType::Archer;
};

} // namespace rw
