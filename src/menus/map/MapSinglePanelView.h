// One card of the map carousel: the map's picture, or a lock while the map is closed.
#pragma once
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "interface/views/PanelViewBase.h"
#include "menus/map/MapSettings.h"

namespace rw {

class MapSinglePanelView : public PanelViewBase {
    RW_COMPONENT(MapSinglePanelView)
public:
    engine::Ref<engine::ui::RawImage> mapImage;
    engine::Ref<engine::ui::Image> closeImage;
    engine::Ref<engine::ui::Image> lockImage;
    bool isOpened = false;

    void Initialize(const MapSettings& settings);
    void OpenLockImage() { ShowLocked(true); }
    void CloseLockImage() { ShowLocked(false); }
    void SetIsOpened(bool opened) { isOpened = opened; }
    bool GetIsOpened() const { return isOpened; }

private:
    void ShowLocked(bool locked);
};

} // namespace rw
