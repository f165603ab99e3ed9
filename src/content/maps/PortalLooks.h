// The portal room's looks: the plaza the squad arrives on, and the colour portals with the emblem
// of what each grants.
#pragma once
#include "core/enums/MapType.h"

namespace engine {
class SceneObject;
}

namespace content::maps {

void DressPlaza(engine::SceneObject& plaza, float size);
// Portals stand tall enough to read from the battle camera.
inline constexpr float kPortalScale = 1.6f;
// A colour portal; `scale` 1 is a ring about 3.8 units across on a 3.6-unit base.
void DressPortal(engine::SceneObject& portal, rw::MapType type, float scale = kPortalScale);

} // namespace content::maps
