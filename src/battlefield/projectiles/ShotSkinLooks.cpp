// Picking a shot's look by skin.
#include "battlefield/projectiles/ShotSkinLooks.h"

namespace rw {

// Switches a shot's parts to the look of one skin, either directly or through a static helper that
// ignores shots without this component.
void ShotSkinLooks::SetSkin(int a) {
    if (skins.empty()) return;
    worn_ = a >= 0 && a < static_cast<int>(skins.size()) ? a : 0;
    for (const auto& look : skins)
        for (const auto& part : look)
            if (part) part->SetActive(false);
    // Showing comes after all the hiding, so a part listed under several skins ends up visible.
    for (const auto& part : skins[static_cast<size_t>(worn_)])
        if (part) part->SetActive(true);
}

void ShotSkinLooks::Apply(engine::SceneObject& shot, int a) {
    if (auto* looks = shot.GetComponent<ShotSkinLooks>()) looks->SetSkin(a);
}

} // namespace rw
