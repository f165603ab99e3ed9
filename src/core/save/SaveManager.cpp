/*
 * Loads and saves the record in one of two places, the device's preferences or a cloud file, with
 * IsLocal choosing where Save writes. Save does nothing until a load has set isLoaded, which keeps
 * a fresh record from replacing stored progress. Cloud calls report back through callbacks that
 * hold a Ref and first check that the manager still exists.
 */
#include "core/save/SaveManager.h"

#include "core/events/BoolArgs.h"
#include "core/events/EventManager.h"
#include "core/save/Preferences.h"
#include "core/save/SaveObjectConsts.h"
#include "engine/base/Log.h"
#include "engine/data/Json.h"
#include "services/playservices/GameServices.h"

namespace rw {

// The cast limits the text to the record's fields, so the component's own state, such as isLoaded,
// stays out.
std::string SaveManager::ToText() const {
    return engine::ToJson(static_cast<const SaveRecord&>(*this));
}

// Parses into a copy, so text that fails halfway leaves the live record untouched.
bool SaveManager::TryOverwrite(const std::string& text) {
    SaveRecord copy = *this;
    try {
        engine::FromJsonOverwrite(text, copy);
    } catch (const std::exception& e) {
        engine::Log::Warning("Kayıt okunamadı ({}); yeni bir kayıtla devam ediliyor.", e.what());
        return false;
    }
    static_cast<SaveRecord&>(*this) = std::move(copy);
    return true;
}

// There is one slot, so a later damaged text replaces an earlier one.
void SaveManager::KeepDamagedText(const std::string& text) {
    auto& store = Preferences::Store();
    store.SetString(SaveObjectConsts::SAVE_DAMAGED, text);
    store.Save();
}

void SaveManager::LoadLocal() {
    std::string text = Preferences::Store().GetString(SaveObjectConsts::SAVE_ALL, "");
    if (!text.empty() && !TryOverwrite(text)) KeepDamagedText(text);
    // Set after the overwrite: the stored key must not decide where later saves go.
    IsLocal = true;
    isLoaded = true;
    engine::Log::Info("Yükleme başarılı!");
    EventManager::InvokeEvent(EventTypes::OnDataLoadCompleted, BoolArgs(true));
}

void SaveManager::LoadCloud() {
    IsLocal = false;
    engine::Ref<SaveManager> self(this);
    Trelmore::GameServices::Load(kCloudFileName, [self](const std::optional<std::string>& text) {
        if (SaveManager* manager = self.Get()) manager->OnCloudLoaded(text);
    });
}

// Readable text is taken over, empty text means a new record that may be saved, and no text leaves
// isLoaded false.
void SaveManager::OnCloudLoaded(const std::optional<std::string>& text) {
    if (text && !text->empty()) {
        engine::Log::Info("Yükleme başarılı: {}", *text);
        if (!TryOverwrite(*text)) {
            // Left unloaded: no save may replace the cloud progress with a fresh record.
            throw std::runtime_error("the cloud save record cannot be read");
        }
        // Set again because the text just read carries its own IsLocal value.
        IsLocal = false;
        isLoaded = true;
        return;
    }
    if (!text) return; // a failed read: the boot falls back to the device's record
    engine::Log::Info("Yükleme başarısız");
    isLoaded = true;
}

void SaveManager::Save() {
    if (!isLoaded) return;
    std::string text = ToText();
    if (IsLocal) {
        auto& store = Preferences::Store();
        store.SetString(SaveObjectConsts::SAVE_ALL, text);
        store.Save();
        return;
    }
    // Raised before the request, so the indicator is up before any result can take it down.
    EventManager::InvokeEvent(EventTypes::OnDataSaveBegin);
    engine::Ref<SaveManager> self(this);
    Trelmore::GameServices::Save(kCloudFileName, text, kCloudDescription, [self](bool success) {
        if (SaveManager* manager = self.Get()) manager->OnCloudSaved(success);
    });
}

// Success is announced as a global event, failure through onCloudSaveFailed; UIManager listens to
// both.
void SaveManager::OnCloudSaved(bool success) {
    if (success) {
        engine::Log::Info("Kaydetme başarılı!");
        EventManager::InvokeEvent(EventTypes::OnDataSaveCompleted);
    } else {
        engine::Log::Info("Kaydetme başarısız!");
        onCloudSaveFailed.Invoke();
    }
}

} // namespace rw
