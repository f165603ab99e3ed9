// Where the battle screens find the run's managers: through the game manager of the scene and the
// keeper of the save record. Each answer is null when that manager is not in the scene.
#pragma once
#include "battlefield/waves/WaveManager.h"
#include "characters/draft/CardManager.h"
#include "characters/draft/InGameSaveableCards.h"
#include "characters/heroes/PlayerController.h"
#include "characters/items/ItemSpecificEfects.h"
#include "characters/squad/SquadManager.h"
#include "core/flow/GameManager.h"
#include "core/flow/GameServicesManager.h"
#include "core/presentation/AudioManager.h"
#include "core/presentation/UIManager.h"
#include "core/save/SaveManager.h"
#include "interface/views/TextViewBase.h"
#include "menus/economy/StatsManager.h"

namespace rw::battle {

inline GameManager* Game() {
    return GameManager::Instance.Get();
}
inline StatsManager* Stats() {
    return Game() ? Game()->StatsManager.Get() : nullptr;
}
inline SquadManager* Squad() {
    return Game() ? Game()->SquadManager.Get() : nullptr;
}
inline CardManager* Draft() {
    return Game() ? Game()->CardManager.Get() : nullptr;
}
inline InGameSaveableCards* Picks() {
    return Draft() ? Draft()->Cards.Get() : nullptr;
}
inline WaveManager* Waves() {
    return Game() ? Game()->WaveManager.Get() : nullptr;
}
inline ItemSpecificEfects* ItemPool() {
    return Game() ? Game()->ItemSpecificEfects.Get() : nullptr;
}
inline AudioManager* Audio() {
    return Game() ? Game()->AudioManager.Get() : nullptr;
}
inline SaveManager* Record() {
    return GameServicesManager::Record();
}
// The chapters of a run (0 without a wave manager).
inline int ChapterCount() {
    return Waves() ? static_cast<int>(Waves()->WaveSettingsArray.size()) : 0;
}
inline int WaveCount() {
    return Waves() ? Waves()->WaveCount : 0;
}
inline int RunGold() {
    return Stats() ? Stats()->goldValue : 0;
}
inline bool IsTurkish() {
    return TextViewBase::CurrentLanguage() == TextViewBase::kTurkish;
}

} // namespace rw::battle
