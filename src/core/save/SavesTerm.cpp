#include "core/save/SavesTerm.h"

#include "core/events/EventManager.h"
#include "core/flow/GameServicesManager.h"
#include "core/save/SaveManager.h"

namespace rw {

namespace {

SaveManager* Record() {
    GameServicesManager* services = GameServicesManager::Instance.Get();
    return services ? services->SaveManager.Get() : nullptr;
}

} // namespace

void SavesTerm::OnEnable() {
    EventManager::RegisterEvent(EventTypes::AcceptedTerms, this, &SavesTerm::SetTerm);
}

void SavesTerm::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::AcceptedTerms, this, &SavesTerm::SetTerm);
}

void SavesTerm::Load() {
    if (SaveManager* save = Record()) AcceptTerm = save->AcceptTerm;
}

void SavesTerm::SetTerm() {
    AcceptTerm = true;
    Save();
}

void SavesTerm::Save() {
    SaveManager* save = Record();
    if (!save) return;
    save->AcceptTerm = AcceptTerm;
    save->Save();
}

} // namespace rw
