#include "interface/battle/LevelTextView.h"
#include "core/events/EventManager.h"

#include "interface/battle/BattleRefs.h"

namespace rw {

void LevelTextView::ShowLevel() {
    if (textLabel && battle::Game()) textLabel->SetText(std::to_string(battle::Game()->squadLevel));
}

// The game manager's own LevelUp handler, registered earlier, has raised the level by now.
void LevelTextView::OnEnable() {
    EventManager::RegisterEvent(EventTypes::LevelUp, this, &LevelTextView::ShowLevel);
    EventManager::RegisterEvent(EventTypes::GameStart, this, &LevelTextView::ShowLevel);
}

void LevelTextView::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::LevelUp, this, &LevelTextView::ShowLevel);
    EventManager::UnregisterEvent(EventTypes::GameStart, this, &LevelTextView::ShowLevel);
}

} // namespace rw
