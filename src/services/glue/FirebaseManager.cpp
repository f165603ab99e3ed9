/*
 * Turns game events into analytics events while the component is enabled. The handlers build an
 * event name or a parameter from the run's state or the event's arguments and pass it to LogEvent,
 * which sends it to the Firebase target. Start sets up the analytics facade and gives the
 * parameter writer a way to ask for the chapter count.
 */
#include "services/glue/FirebaseManager.h"

#include "battlefield/waves/WaveManager.h"
#include "core/events/EventManager.h"
#include "core/events/StringArgs.h"
#include "core/flow/GameManager.h"
#include "menus/economy/StatsManager.h"
#include "services/analytics/GeneralAnalytics.h"
#include "services/bridge/Jsoner.h"

#include <fmt/format.h>

namespace rw {

namespace {

::rw::WaveManager* Waves() {
    GameManager* game = GameManager::Instance.Get();
    return game ? game->WaveManager.Get() : nullptr;
}

// The chapter being played, counted from 1.
int32_t ChapterNumber() {
    ::rw::WaveManager* waves = Waves();
    // No run reads as 0, hence chapter 1; a WaveCount of 4 gives 5.
    return (waves ? waves->WaveCount : 0) + 1;
}

bool OnEventMap() {
    GameManager* game = GameManager::Instance.Get();
    ::rw::StatsManager* stats = game ? game->StatsManager.Get() : nullptr;
    return stats && stats->isEventMap;
}

} // namespace

void FirebaseManager::Listen(bool on) {
    // One list serves both directions, so whatever is registered is also removed. The operation is
    // auto because some handlers take EventArgs and others take nothing.
    auto bind = [on, this](EventTypes type, auto operation) {
        if (on)
            EventManager::RegisterEvent(type, this, operation);
        else
            EventManager::UnregisterEvent(type, this, operation);
    };
    bind(EventTypes::GameStart, &FirebaseManager::LogGameStart);
    bind(EventTypes::ChapterUp, &FirebaseManager::LogChapterUp);
    bind(EventTypes::Lose, &FirebaseManager::LogGameLose);
    bind(EventTypes::RewardedEvent, &FirebaseManager::LogRewarded);
    bind(EventTypes::InAppEvent, &FirebaseManager::LogInApp);
}

void FirebaseManager::OnEnable() {
    Listen(true);
}

void FirebaseManager::OnDisable() {
    Listen(false);
}

void FirebaseManager::Start() {
    // A label of "[]" is written as the chapter being played; the writer counts it from the counter.
    Trelmore::Jsoner::SetChapterSource([]() -> std::optional<int> {
        ::rw::WaveManager* waves = Waves();
        // An empty answer keeps "no run" apart from a run whose count is 0.
        if (!waves) return std::nullopt;
        return waves->WaveCount;
    });
    Trelmore::GeneralAnalytics::Initialize();
}

void FirebaseManager::LogEvent(const std::string& eventName, const std::vector<Trelmore::ParamValue>& pairs) {
    Trelmore::GeneralAnalytics::LogEvent(Trelmore::GeneralAnalytics::Firebase, eventName, pairs);
}

void FirebaseManager::LogChapterUp() {
    LogEvent(fmt::format("{}{}", kChapterWon, ChapterNumber()), {});
}

void FirebaseManager::LogGameLose() {
    // Without a stats manager the map counts as a normal one and the defeat is reported.
    if (OnEventMap()) return;
    LogEvent(fmt::format("{}{}", kChapterLost, ChapterNumber()), {});
}

// The cast to a reference throws std::bad_cast if the event carries anything but StringArgs.
void FirebaseManager::LogRewarded(EventArgs& args) {
    LogEvent(kRewarded, {kLevelKey, dynamic_cast<StringArgs&>(args).value});
}

// InAppManager::PayOut raises InAppEvent before it branches on the product, so the removal of
// advertisements is reported as well as the packs.
void FirebaseManager::LogInApp(EventArgs& args) {
    LogEvent(kInApp, {kLevelKey, dynamic_cast<StringArgs&>(args).value});
}

void FirebaseManager::LogGameStart() {
    // A run's start is not reported.
}

} // namespace rw
