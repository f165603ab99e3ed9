/*
 * Stores the player's acceptance of the terms: the AcceptedTerms event sets the flag and saves it
 * at once, and Load brings it back from the record.
 */
#include "core/save/SavesTerm.h"

#include "core/events/EventManager.h"
#include "core/flow/GameServicesManager.h"
#include "core/save/SaveManager.h"

namespace rw {

void SavesTerm::OnEnable() {
    EventManager::RegisterEvent(EventTypes::AcceptedTerms, this, &SavesTerm::SetTerm);
}

void SavesTerm::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::AcceptedTerms, this, &SavesTerm::SetTerm);
}

// Without a record the member simply keeps its current value.
void SavesTerm::Load() {
    if (SaveManager* save = GameServicesManager::Record()) AcceptTerm = save->AcceptTerm;
}

void SavesTerm::SetTerm() {
    AcceptTerm = true;
    Save();
}

void SavesTerm::Save() {
    SaveManager* save = GameServicesManager::Record();
    if (!save) return;
    save->AcceptTerm = AcceptTerm;
    save->Save();
}

} // namespace rw
