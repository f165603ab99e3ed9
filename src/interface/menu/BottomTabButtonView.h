// A tab of the menu's bottom bar: a click announces the tab's index, and the bottom bar opens its
// panel. The five tabs differ only in what they announce after it.
#pragma once
#include "interface/menu/IconButtonView.h"

#include <cstdint>

namespace rw {

class BottomTabButtonView : public IconButtonView {
public:
    using IconButtonView::IconButtonView;
    int32_t buttonIndex = 0; // 0 map, 1 heroes, 2 shop, 3 upgrade, 4 knowledge

    // Performs the tab's click as a tap does.
    void ClickManuel() { OnClickButton(); }

protected:
    void OnClickButton() override;
    // What the tab announces after its index.
    virtual void AfterSelect() {}
};

class MapButtonView : public BottomTabButtonView {
    RW_COMPONENT(MapButtonView)
};

class ShopButtonView : public BottomTabButtonView {
    RW_COMPONENT(ShopButtonView)
};

class HeroesButtonView : public BottomTabButtonView {
    RW_COMPONENT(HeroesButtonView)
protected:
    void AfterSelect() override;
};

class UpgradeButtonView : public BottomTabButtonView {
    RW_COMPONENT(UpgradeButtonView)
protected:
    void AfterSelect() override;
};

class KnowledgeButtonView : public BottomTabButtonView {
    RW_COMPONENT(KnowledgeButtonView)
public:
    engine::Ref<engine::SceneObject> notificationObject;

    void Initialize() override;
    // Shows the marker while a knowledge gift can be claimed.
    void UpdateNotification();
    void ChangeNotification(bool visibility);

protected:
    void AfterSelect() override;
};

} // namespace rw
