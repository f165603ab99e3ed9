// The save record with its load and save. It lives on the boot scene's services object, which is
// kept across scene loads; every owner of a slice copies its fields in and calls Save, which writes
// the whole record as one JSON text to the device (or, for a signed-in player, the cloud file).
//
//   SaveManager& save = *GameServicesManager::Instance->SaveManager;
//   save.currentGold = currentGold;
//   save.Save();
//
// A stored text that cannot be read never replaces the record in memory, and is copied aside
// before anything could write over it.
#pragma once
#include "core/interfaces/ISaveable.h"
#include "core/save/SaveRecord.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiEvent.h"

#include <optional>
#include <string>

namespace rw {

class SaveManager : public engine::Component, public SaveRecord, public ISaveable {
    RW_COMPONENT(SaveManager)
public:
    static constexpr const char* kCloudFileName = "CloudSave";
    static constexpr const char* kCloudDescription = "Developer description";

    // Reads the record from the preference "SaveData" (boot, when sign-in failed).
    void LoadLocal();
    // Reads the record from the cloud file (boot, when signed in).
    void LoadCloud();
    // Writes the whole record; does nothing until a load has finished.
    void Save() override;
    // The record is never cleared as a whole.
    void Reset() override {}
    // Owners load their own slices; the record itself is loaded once, at boot.
    void Load() override {}

    bool IsLoaded() const { return isLoaded; }
    // The JSON form of the stored fields.
    std::string ToText() const;
    // Reads `text` over a copy of the record; the record changes only when the whole text fits.
    bool TryOverwrite(const std::string& text);

    // Told when a cloud save fails (no completion event follows then).
    engine::ui::UiEvent<> onCloudSaveFailed;

private:
    void OnCloudLoaded(const std::optional<std::string>& text);
    void OnCloudSaved(bool success);
    static void KeepDamagedText(const std::string& text);

    bool isLoaded = false;
};

} // namespace rw
