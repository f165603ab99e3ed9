/*
 * Puts a map's picture on its card and swaps it for the lock images while the card is locked.
 */
#include "menus/map/MapSinglePanelView.h"

#include "engine/scene/SceneObject.h"

namespace rw {

void MapSinglePanelView::Initialize(const MapSettings& settings) {
    if (engine::ui::RawImage* picture = mapImage.Get()) picture->texture = settings.MapIcon;
}

// Any of the three images may be absent.
void MapSinglePanelView::ShowLocked(bool locked) {
    if (lockImage) lockImage->Owner().SetActive(locked);
    if (closeImage) closeImage->Owner().SetActive(locked);
    if (mapImage) mapImage->Owner().SetActive(!locked);
}

} // namespace rw
