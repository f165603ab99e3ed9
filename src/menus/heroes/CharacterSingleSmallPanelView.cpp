/*
 * Fills one hero cell of the strip and keeps its lock mark in step with the unlock state.
 * Initialize stores the hero kind that later EarnCharacter events are compared with. Those events
 * arrive only while the cell is enabled, so HeroePanelView also calls SetOpened on its cells when
 * the heroes tab is opened.
 */
#include "menus/heroes/CharacterSingleSmallPanelView.h"

#include "core/events/EventManager.h"
#include "core/events/PoolTypeArgs.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/IconCache.h"
#include "interface/menu/CharacterSelectButtonView.h"

namespace rw {

void CharacterSingleSmallPanelView::OnEnable() {
    EventManager::RegisterEvent(EventTypes::EarnCharacter, this, &CharacterSingleSmallPanelView::CheckCharacterOpened);
}

void CharacterSingleSmallPanelView::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::EarnCharacter, this,
                                  &CharacterSingleSmallPanelView::CheckCharacterOpened);
}

void CharacterSingleSmallPanelView::Initialize(const SquadCardSettings& squad, int32_t index, bool condition) {
    type = squad.SquadCardType;
    if (icon && !squad.Icon.empty()) icon->sprite = engine::ui::IconCache::Get(squad.Icon, kIconPixels);
    if (selectButton) {
        selectButton->SetIndex(index);
        selectButton->Initialize();
    }
    SetOpened(condition);
}

void CharacterSingleSmallPanelView::SetOpened(bool opened) {
    if (lockIcon) lockIcon->Owner().SetActive(!opened);
}

void CharacterSingleSmallPanelView::CheckCharacterOpened(EventArgs& args) {
    // The cast is unchecked, so EarnCharacter must carry PoolTypeArgs. Another hero's event leaves
    // this lock as it is.
    if (static_cast<PoolTypeArgs&>(args).type == type) SetOpened(true);
}

} // namespace rw
