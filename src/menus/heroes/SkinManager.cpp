/*
 * Holds the skin records in memory between the save record and the heroes. Load lays the stored
 * records over the authored ones, the two event handlers change a record and write the whole list
 * back, and the lookups answer from memory. The handlers are registered only between OnEnable and
 * OnDisable.
 */
#include "menus/heroes/SkinManager.h"

#include "core/events/EventManager.h"
#include "core/events/IntTypeArgs.h"
#include "core/flow/GameServicesManager.h"
#include "core/save/SaveManager.h"

#include <algorithm>

namespace rw {

void SkinManager::OnEnable() {
    EventManager::RegisterEvent(EventTypes::SelectedSkin, this, &SkinManager::SetIndex);
    EventManager::RegisterEvent(EventTypes::EarnSkin, this, &SkinManager::SetLocked);
}

void SkinManager::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::SelectedSkin, this, &SkinManager::SetIndex);
    EventManager::UnregisterEvent(EventTypes::EarnSkin, this, &SkinManager::SetLocked);
}

// Authored flags {true, false, false} with stored {true, true} give {true, true, false}; stored
// flags past the authored count are dropped.
void SkinManager::Fit(rw::AllSkins& record, const rw::AllSkins& authored) {
    size_t count = authored.Locked.size();
    size_t stored = std::min(record.Locked.size(), count);
    std::vector<bool> locked = authored.Locked;
    for (size_t i = 0; i < stored; ++i)
        locked[i] = record.Locked[i];
    record.Locked = std::move(locked);
    // The floor of 0 keeps the clamp's bounds in order when the hero has no authored skins.
    int32_t last = std::max<int32_t>(0, static_cast<int32_t>(count) - 1);
    record.Index = std::clamp(record.Index, 0, last);
}

void SkinManager::Load() {
    // The authored list is copied once, before the first merge overwrites AllSkins, so that a
    // later Load starts from it again and not from the previous result.
    if (!authoredKept) {
        authoredSkins = AllSkins;
        authoredKept = true;
    }
    SaveManager* save = GameServicesManager::Record();
    if (!save) return;
    AllSkins = authoredSkins;
    for (rw::AllSkins& record : AllSkins) {
        auto stored = std::find_if(save->AllSkins.begin(), save->AllSkins.end(),
                                   [&](const rw::AllSkins& s) { return s.PlayerType == record.PlayerType; });
        // A hero the save does not know keeps its authored record.
        if (stored == save->AllSkins.end()) continue;
        rw::AllSkins fitted = *stored;
        Fit(fitted, record);
        record = std::move(fitted);
    }
}

void SkinManager::Save() {
    SaveManager* save = GameServicesManager::Record();
    if (!save) return;
    save->AllSkins = AllSkins;
    save->Save();
}

void SkinManager::SetIndex(EventArgs& args) {
    auto& skin = dynamic_cast<IntTypeArgs&>(args);
    for (rw::AllSkins& record : AllSkins)
        if (record.PlayerType == skin.type && skin.value >= 0 && static_cast<size_t>(skin.value) < record.Locked.size())
            record.Index = skin.value;
    Save();
}

void SkinManager::SetLocked(EventArgs& args) {
    auto& skin = dynamic_cast<IntTypeArgs&>(args);
    // True in Locked means the skin is owned, in spite of the field's name.
    for (rw::AllSkins& record : AllSkins)
        if (record.PlayerType == skin.type && skin.value >= 0 && static_cast<size_t>(skin.value) < record.Locked.size())
            record.Locked[static_cast<size_t>(skin.value)] = true;
    Save();
}

const rw::AllSkins* SkinManager::Find(ObjectType type) const {
    for (const rw::AllSkins& record : AllSkins)
        if (record.PlayerType == type) return &record;
    return nullptr;
}

int32_t SkinManager::GetAllSkin(ObjectType type) const {
    const rw::AllSkins* record = Find(type);
    return record ? record->Index : 0;
}

} // namespace rw
