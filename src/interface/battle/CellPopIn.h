// The pop-in of a summary cell: after a pause by its place in the list it grows past full size while
// its image and then its child's image fade in, and settles back with a little overshoot.
#pragma once
#include "engine/routines/Routine.h"
#include "engine/scene/SceneObject.h"

namespace rw {

// The default length of a pop-in, in seconds.
inline constexpr float kCellPopInSeconds = 0.75f;

engine::Routine CellPopIn(engine::Ref<engine::SceneObject> cell, float timer, int id);

} // namespace rw
