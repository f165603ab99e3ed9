// ChestTimer: the chest's cool-down, stored as its start in Unix seconds.
#include "menus/shop/ChestTimer.h"

#include "core/flow/GameServicesManager.h"
#include "core/save/SaveManager.h"
#include "engine/platform/Host.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <charconv>

namespace rw {

namespace {
std::string emptyField; // the field of a chest when no save record is loaded

} // namespace

int64_t ChestTimer::Now() {
    return engine::World::Current().GetHost().clock->UnixSeconds();
}

std::string& ChestTimer::SaveField() const {
    SaveManager* save = GameServicesManager::Record();
    if (!save) {
        emptyField.clear();
        return emptyField;
    }
    return settings.ChestType == ObjectType::SilverChest ? save->SilverChestTimer : save->GoldChestTimer;
}

void ChestTimer::Initialize() {
    const std::string& text = SaveField();
    startSeconds.reset();
    if (!text.empty()) {
        int64_t parsed = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
        // An unreadable start runs the full cool-down from now.
        startSeconds = (error == std::errc() && end == text.data() + text.size()) ? parsed : Now();
    }
    UpdateTimer();
}

void ChestTimer::UpdateTimer() {
    if (!startSeconds) {
        elapsedTime = settings.Timer;
    } else {
        // A start in the future (clock set back) leaves more than Timer to count down.
        elapsedTime = std::min(static_cast<float>(Now() - *startSeconds), settings.Timer);
    }
    timer = std::max(settings.Timer - elapsedTime, 0.0f);
}

void ChestTimer::ResetTimer() {
    startSeconds = Now();
    UpdateTimer();
    SaveLastAdTime();
}

void ChestTimer::SaveLastAdTime() {
    SaveField() = startSeconds ? std::to_string(*startSeconds) : std::string();
    if (SaveManager* save = GameServicesManager::Record()) save->Save();
}

} // namespace rw
