// The Gold Drav button.
#include "interface/eventmap/GoldDravPopUpButton.h"

#include "core/enums/SceneTypes.h"
#include "core/events/EventManager.h"
#include "core/flow/GameServicesManager.h"
#include "core/flow/Loader.h"
#include "core/save/SaveManager.h"
#include "engine/scene/World.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"

#include <chrono>
#include <fmt/format.h>

namespace rw {

namespace {

engine::Clock* TheClock() {
    return engine::World::Current().GetHost().clock;
}

SaveManager* TheSave() {
    GameServicesManager* services = GameServicesManager::Instance.Get();
    return services ? services->SaveManager.Get() : nullptr;
}

int64_t FloorDiv(int64_t value, int64_t divisor) {
    int64_t quotient = value / divisor;
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

} // namespace

std::string GoldDravPopUpButton::FormatLocalTime(int64_t localSeconds) {
    using namespace std::chrono;
    int64_t days = FloorDiv(localSeconds, kSecondsPerDay);
    int64_t secondOfDay = localSeconds - days * kSecondsPerDay;
    year_month_day date{sys_days{std::chrono::days{days}}};
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), secondOfDay / 3600,
                       secondOfDay / 60 % 60, secondOfDay % 60);
}

// Only the date part decides; a text of any other shape counts as no entry yet.
std::optional<engine::LocalDate> GoldDravPopUpButton::ParseStoredDate(const std::string& text) {
    constexpr size_t kDateLength = 10;
    engine::LocalDate date;
    if (text.size() < kDateLength || !engine::LocalDate::Parse(std::string_view(text).substr(0, kDateLength), date))
        return std::nullopt;
    return date;
}

void GoldDravPopUpButton::OnEnable() {
    EventManager::RegisterEvent(EventTypes::Always, this, &GoldDravPopUpButton::UpdateVisual);
    EventManager::RegisterEvent(EventTypes::RewardedDone, this, &GoldDravPopUpButton::RewardedDone);
}

void GoldDravPopUpButton::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::Always, this, &GoldDravPopUpButton::UpdateVisual);
    EventManager::UnregisterEvent(EventTypes::RewardedDone, this, &GoldDravPopUpButton::RewardedDone);
}

void GoldDravPopUpButton::Initialize() {
    ButtonViewBase::Initialize();
    IsReady();
}

bool GoldDravPopUpButton::IsReady() {
    engine::Clock* clock = TheClock();
    SaveManager* save = TheSave();
    std::optional<engine::LocalDate> last = save ? ParseStoredDate(save->LastGoldDrav) : std::nullopt;
    engine::LocalDate today = clock ? clock->Today() : engine::LocalDate{};
    // A stored day after today (the clock set back) keeps the entry used up until after that day.
    isReady = !last || today > *last;
    shownDate_ = today;
    ShowFree(isReady);
    return isReady;
}

void GoldDravPopUpButton::ShowFree(bool free) {
    if (auto* image = Owner().GetComponent<engine::ui::Image>()) image->color = free ? kFreeColor : kUsedColor;
    if (adImage) adImage->SetActive(!free);
    if (lightIndicator) lightIndicator->SetActive(free);
    if (redDot) redDot->SetActive(free);
}

// The look follows the calendar: a new local day frees the entry even when no frame fell in the
// last second before midnight (the game was paused, in the background or closed then).
void GoldDravPopUpButton::UpdateVisual() {
    engine::Clock* clock = TheClock();
    if (!clock) return;
    if (shownDate_ && clock->Today() != *shownDate_) IsReady();
    int64_t local = clock->LocalSeconds();
    int64_t toMidnight = (FloorDiv(local, kSecondsPerDay) + 1) * kSecondsPerDay - local;
    std::string text;
    if (isReady) {
        text = kTitle;
    } else if (toMidnight > 1) {
        text = fmt::format("{:02}:{:02}:{:02}", toMidnight / 3600, toMidnight / 60 % 60, toMidnight % 60);
    } else {
        text = kTitle;
        isReady = true;
        engine::Ref<GoldDravPopUpButton> self = this;
        engine::Tweens::DelayedCall(kRefreshDelaySeconds, [self] {
            if (self) self->IsReady();
        });
    }
    if (countdownText) countdownText->SetText(std::move(text));
}

void GoldDravPopUpButton::OnClickButton() {
    ButtonViewBase::OnClickButton();
    if (IsReady()) {
        Loader::LoadScene(SceneTypes::EVENT_MAP);
    } else {
        EventManager::InvokeEvent(EventTypes::RewardedEvent, StringArgs(kAdLabel));
        productId = kAdProduct;
        EventManager::InvokeEvent(EventTypes::RewardedAd, StringArgs(kAdProduct));
    }
    // Any click uses up the day's free entry, also one that only asked for an advertisement.
    engine::Clock* clock = TheClock();
    if (SaveManager* save = TheSave(); save && clock) save->LastGoldDrav = FormatLocalTime(clock->LocalSeconds());
    IsReady();
    if (engine::PreferenceStore* store = engine::World::Current().GetHost().preferences) store->Save();
}

// A button that has asked for nothing holds an empty identifier, which no answer may match.
void GoldDravPopUpButton::RewardedDone(EventArgs& args) {
    if (!productId.empty() && dynamic_cast<StringArgs&>(args).value == productId)
        Loader::LoadScene(SceneTypes::EVENT_MAP);
}

} // namespace rw
