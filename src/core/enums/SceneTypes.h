// SceneTypes: the four scenes: the boot scene, the game scene (menu and battle), the battle tutorial, the event map.
// Numbered from 0 in declaration order; the numbers are stored and the names are used as text.
#pragma once
#include "engine/data/Reflect.h"

namespace rw {

// clang-format off
RW_ENUM(SceneTypes,
    LOAD,
    GAME,
    TUTORIAL,
    EVENT_MAP)
// clang-format on

} // namespace rw
