/*
 * Ties a label to the one event its subclass names: UpdateVisual runs once at initialization and
 * then on that event while the label is enabled.
 */
#include "interface/labels/MenuLabel.h"

#include "core/events/EventManager.h"
#include "core/flow/GameManager.h"
#include "menus/economy/StatsManager.h"

namespace rw {

StatsManager* MenuLabel::Stats() {
    GameManager* game = GameManager::Instance.Get();
    return game ? game->StatsManager.Get() : nullptr;
}

void MenuLabel::Initialize() {
    TextViewBase::Initialize();
    UpdateVisual();
}

void MenuLabel::OnEnable() {
    // UpdateVisual is virtual, so the base member pointer still reaches the subclass's version.
    EventManager::RegisterEvent(VisualEvent(), this, &MenuLabel::UpdateVisual);
}

void MenuLabel::OnDisable() {
    // VisualEvent must return the same type here as in OnEnable for the two calls to pair up.
    EventManager::UnregisterEvent(VisualEvent(), this, &MenuLabel::UpdateVisual);
}

void MenuLabel::Show(const std::string& text) {
    if (engine::ui::Label* label = textLabel.Get()) label->SetText(text);
}

} // namespace rw
