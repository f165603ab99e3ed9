/*
 * Keeps the experience in two places that move together: the slider's value, which decides a
 * level-up, and exp, which is what gets saved. GameStart restores both from the save record, and
 * EarnExp events then add to them until the bar is full and LevelUp empties it. The live squad
 * level sits in the game manager, from which Threshold and Save read it.
 */
#include "interface/battle/LevelSliderView.h"
#include "core/events/EventManager.h"

#include "interface/battle/BattleRefs.h"

#include <algorithm>

namespace rw {

void LevelSliderView::OnEnable() {
    EventManager::RegisterEvent(EventTypes::EarnExp, this, &LevelSliderView::EarnExp);
    EventManager::RegisterEvent(EventTypes::ResetSave, this, &LevelSliderView::Reset);
    EventManager::RegisterEvent(EventTypes::PortalJumpStart, this, &LevelSliderView::Save);
}

void LevelSliderView::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::EarnExp, this, &LevelSliderView::EarnExp);
    EventManager::UnregisterEvent(EventTypes::ResetSave, this, &LevelSliderView::Reset);
    EventManager::UnregisterEvent(EventTypes::PortalJumpStart, this, &LevelSliderView::Save);
}

// With three table entries, level 1 reads entry 1, level 5 reads entry 2 and a negative level
// reads entry 0. The empty check also keeps size() - 1 from wrapping.
float LevelSliderView::Threshold() const {
    GameManager* game = battle::Game();
    if (!game || game->LevelUpExps.empty()) return kIdleMaximum;
    size_t index = static_cast<size_t>(std::max(game->squadLevel, 0));
    return static_cast<float>(game->LevelUpExps[std::min(index, game->LevelUpExps.size() - 1)]);
}

void LevelSliderView::SetBar(float maximum, float value) {
    if (!slider) return;
    slider->SetRange(0.0f, maximum);
    slider->SetValue(value);
}

void LevelSliderView::GameStart() {
    SliderViewBase::Initialize();
    Load();
    // Load has to run first: it hands the saved level to the game manager, where Threshold looks
    // it up.
    SetBar(Threshold(), static_cast<float>(exp));
}

void LevelSliderView::Load() {
    if (SaveManager* record = battle::Record()) {
        exp = record->exp;
        squadLevel = record->squadLevel;
    }
    if (GameManager* game = battle::Game()) game->squadLevel = squadLevel;
}

void LevelSliderView::EarnExp(EventArgs& payload) {
    auto& args = dynamic_cast<IntArgs&>(payload);
    if (!slider) return;
    slider->SetValue(slider->Value() + static_cast<float>(args.value));
    exp += args.value;
    if (slider->Value() >= slider->maxValue) LevelUp();
}

// Experience beyond the threshold is dropped: one gain levels up at most once.
void LevelSliderView::LevelUp() {
    EventManager::InvokeEvent(EventTypes::LevelUp);
    EventManager::InvokeEvent(EventTypes::Pause);
    // Read after the LevelUp event, because the game manager's handler raises the level that
    // Threshold uses.
    SetBar(Threshold(), 0.0f);
    exp = 0;
}

void LevelSliderView::Save() {
    if (GameManager* game = battle::Game()) squadLevel = game->squadLevel;
    if (SaveManager* record = battle::Record()) {
        record->exp = exp;
        record->squadLevel = squadLevel;
        record->Save();
    }
}

void LevelSliderView::Reset() {
    SetBar(kIdleMaximum, 0.0f);
    exp = 0;
    if (SaveManager* record = battle::Record()) record->exp = 0;
    Save();
}

} // namespace rw
