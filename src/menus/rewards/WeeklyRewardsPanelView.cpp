// The weekly calendar's update by local date, its cells, and the claim of today's cell.
#include "menus/rewards/WeeklyRewardsPanelView.h"

#include "core/events/EventManager.h"
#include "core/events/IntArgs.h"
#include "core/events/IntTypeArgs.h"
#include "core/events/PoolTypeArgs.h"
#include "core/flow/GameManager.h"
#include "core/flow/GameServicesManager.h"
#include "core/presentation/UIManager.h"
#include "core/save/SaveManager.h"
#include "engine/base/Log.h"
#include "engine/data/Reflect.h"
#include "engine/platform/Host.h"
#include "engine/scene/World.h"
#include "menus/rewards/RewardPileView.h"
#include "menus/rewards/WeeklyRewardsTemplateView.h"

#include <string>

namespace rw {
namespace {

// Keeps a seven-cell calendar in the save record: the current day, seven claim flags, the drawn
// rewards and the last login date. IsRewardReady loads these, repairs them, moves the day by the
// calendar gap and saves; Initialize calls it before drawing the cells. A claim event reaches
// GiveTodaysReward, which marks and saves today's flag, pays through events, flies the icons and
// redraws.
constexpr int32_t kFirstWeekSeventh = 6;
// Index into WeekDays, like the constant above, which also marks the first cell that takes its row
// from SeventhDayReward instead of ChosenRewards.
constexpr int32_t kLaterWeeksSeventh = 7;

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
int64_t DayNumber(const engine::LocalDate& date) {
    // Years are counted from March, so a leap day falls at the end of its year and needs no
    // special case. 2024-02-28 gives 19781 and 2024-03-01 gives 19783, two days apart across the
    // 29th.
    const int64_t y = date.year - (date.month <= 2 ? 1 : 0);
    // Integer division truncates toward zero, so negative years are shifted by 399 to round down
    // instead.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yearOfEra = y - era * 400;
    const int64_t dayOfYear = (153 * (date.month + (date.month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

bool HasRecord(const TuningRef& ref) {
    return !ref.empty();
}

} // namespace

void WeeklyRewardsPanelView::OnEnable() {
    // Claims are heard only while the panel is enabled; OnDisable must undo exactly this
    // registration.
    EventManager::RegisterEvent(EventTypes::ClaimDailyReward, this, &WeeklyRewardsPanelView::GiveTodaysReward);
}

void WeeklyRewardsPanelView::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::ClaimDailyReward, this, &WeeklyRewardsPanelView::GiveTodaysReward);
}

// --- the save slice

void WeeklyRewardsPanelView::LoadStreaks() {
    SaveManager* save = GameServicesManager::Record();
    if (!save) return;
    ChosenRewards = save->ChosenRewards;
    isFirstWeek = save->isFirstWeek;
    // A short or long text is padded or cut to seven flags.
    Streaks.assign(kDayCount, false);
    size_t flag = 0;
    size_t start = 0;
    const std::string& text = save->Streaks;
    while (!text.empty() && flag < Streaks.size()) {
        const size_t comma = text.find(',', start);
        // Only an exact "1" sets a flag. "1,0,1" gives true, false, true and four false. Without a
        // further comma the length is oversized and substr stops at the end of the text.
        Streaks[flag++] = text.substr(start, comma - start) == "1";
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
}

// This call writes the whole record out, so other fields changed in it must be set beforehand.
void WeeklyRewardsPanelView::SaveStreaks() {
    SaveManager* save = GameServicesManager::Record();
    if (!save) return;
    std::string text;
    for (size_t i = 0; i < Streaks.size(); ++i)
        text += (i > 0 ? "," : "") + std::string(Streaks[i] ? "1" : "0");
    save->isFirstWeek = isFirstWeek;
    save->Streaks = text;
    save->Save();
}

// Draws one row for each of the eight slots and puts them in the record without saving; in
// IsRewardReady the closing SaveStreaks does that. A slot without possible rewards keeps a default
// row.
void WeeklyRewardsPanelView::SetWeeklyRewards() {
    engine::Random& random = engine::World::Current().GetHost().random;
    ChosenRewards.assign(kChosenCount, DailyRewards{});
    for (size_t k = 0; k < kChosenCount && k < weeklyRewardsSettings.WeekDays.size(); ++k) {
        const auto& possible = weeklyRewardsSettings.WeekDays[k].PossibleRewards;
        if (!possible.empty()) ChosenRewards[k] = possible[random.Range(0, static_cast<int>(possible.size()))];
    }
    if (SaveManager* save = GameServicesManager::Record()) save->ChosenRewards = ChosenRewards;
}

// One bad row rejects the whole set. An empty list passes, which is why IsRewardReady checks the
// size as well.
bool WeeklyRewardsPanelView::ValidateChosenRewards(const std::vector<DailyRewards>& rewards) const {
    for (const DailyRewards& row : rewards) {
        switch (row.EarnType) {
        case ShopType::Energy:
        case ShopType::Diamond:
        case ShopType::Gold:
            if (row.Amount <= 0) return false;
            break;
        case ShopType::Character:
            if (!HasRecord(row.SquadCardSettings)) return false;
            break;
        case ShopType::Skin:
            if (!HasRecord(row.SkinShopSettings)) return false;
            break;
        case ShopType::Chest:
            if (!HasRecord(row.ChestShopSettings)) return false;
            break;
        default:
            return false;
        }
    }
    return true;
}

// --- the calendar

void WeeklyRewardsPanelView::RestartWeek(int32_t& rewardDay) {
    // Clears the flags and the caller's day only; the drawn rewards and isFirstWeek stay as they
    // are.
    Streaks.assign(kDayCount, false);
    rewardDay = 0;
}

bool WeeklyRewardsPanelView::IsRewardReady() {
    SaveManager* save = GameServicesManager::Record();
    if (!save) return false;
    const engine::LocalDate today = engine::World::Current().GetHost().clock->Today();
    int32_t rewardDay = save->RewardDay;
    LoadStreaks();

    engine::LocalDate last;
    const bool known = engine::LocalDate::Parse(save->LastLoginDate, last);
    // A date that cannot be parsed, as on a first start, begins a new calendar with newly drawn
    // rewards.
    if (!known) {
        isFirstWeek = true;
        save->isFirstWeek = true;
        SetWeeklyRewards();
        RestartWeek(rewardDay);
    }
    if (ChosenRewards.size() < kChosenCount || !ValidateChosenRewards(ChosenRewards)) {
        SetWeeklyRewards();
        RestartWeek(rewardDay);
    }
    // A stored day outside 0 to 6 is reset, because it later indexes the seven flags.
    if (rewardDay < 0 || rewardDay >= kDayCount) RestartWeek(rewardDay);

    // An unknown last date becomes the largest gap and so takes the restart branch. A gap of 0, a
    // second opening on the same day, leaves day and flags alone.
    const int64_t days = known ? DayNumber(today) - DayNumber(last) : INT64_MAX;
    if (days >= 2) {
        RestartWeek(rewardDay);
    } else if (days == 1 && ++rewardDay >= kDayCount) {
        isFirstWeek = false;
        RestartWeek(rewardDay);
    }

    // Date and day go into the record before SaveStreaks, which is the call that stores them.
    save->LastLoginDate = today.ToString();
    save->RewardDay = rewardDay;
    SaveStreaks();
    return !Streaks[rewardDay];
}

// Points at the first possible reward in the settings, not at a drawn row; null when the entry is
// absent or empty.
const DailyRewards* WeeklyRewardsPanelView::SeventhDayReward() const {
    const size_t entry = isFirstWeek ? kFirstWeekSeventh : kLaterWeeksSeventh;
    if (entry >= weeklyRewardsSettings.WeekDays.size()) return nullptr;
    const auto& possible = weeklyRewardsSettings.WeekDays[entry].PossibleRewards;
    return possible.empty() ? nullptr : &possible.front();
}

void WeeklyRewardsPanelView::Initialize() {
    PanelViewBase::Initialize();
    if (button) button->Initialize();
    // Called for its effect, not its answer: it brings the day, flags and rows up to date for the
    // loop below.
    IsRewardReady();
    SaveManager* save = GameServicesManager::Record();
    const int32_t today = save ? save->RewardDay : 0;
    for (int32_t i = 0; i < kDayCount && i < static_cast<int32_t>(weeklyRewardsTemplateView.size()); ++i) {
        WeeklyRewardsTemplateView* cell = weeklyRewardsTemplateView[i].Get();
        const DailyRewards* row = i < kFirstWeekSeventh ? &ChosenRewards[i] : SeventhDayReward();
        if (!cell || !row) continue;
        const bool isToday = i == today;
        const bool available = isToday && !Streaks[i];
        // Earlier cells count as taken without a look at their flags, since only today's cell can
        // still be paid. With today at 2, cells 0 and 1 are taken, cell 2 depends on its flag, and
        // 3 to 6 are neither.
        const bool taken = i < today || (isToday && Streaks[i]);
        cell->Initialize(*row, taken, available, i);
    }
}

void WeeklyRewardsPanelView::ClosePanel() {
    Owner().SetActive(false);
}

// --- the claim

void WeeklyRewardsPanelView::Fly(const char* type, int32_t amount, int32_t cell) {
    // Only the visual part; the payout is a separate event, so a missing pile costs the animation
    // alone.
    GameManager* game = GameManager::Instance.Get();
    RewardPileView* pile = game && game->UIManager ? game->UIManager->rewardPileView.Get() : nullptr;
    if (!pile) return;
    // Stays null when the cell cannot be found, and the icons then start from their template's
    // place.
    engine::ui::RectTransform* start = nullptr;
    if (cell >= 0 && cell < static_cast<int32_t>(weeklyRewardsTemplateView.size()) && weeklyRewardsTemplateView[cell])
        start = weeklyRewardsTemplateView[cell]->Owner().GetComponent<engine::ui::RectTransform>();
    pile->GetSingleReward(type, amount, start);
}

void WeeklyRewardsPanelView::Grant(const DailyRewards& reward, int32_t cell) {
    switch (reward.EarnType) {
    case ShopType::Energy:
        EventManager::InvokeEvent(EventTypes::EarnEnergy, IntArgs(reward.Amount));
        Fly("Energy", reward.Amount, cell);
        break;
    case ShopType::Diamond:
        EventManager::InvokeEvent(EventTypes::EarnDiamond, IntArgs(reward.Amount));
        Fly("Diamond", reward.Amount, cell);
        break;
    case ShopType::Gold:
        EventManager::InvokeEvent(EventTypes::EarnGold, IntArgs(reward.Amount));
        Fly("Gold", reward.Amount, cell);
        break;
    case ShopType::Character:
        if (auto kind = engine::EnumFromName<ObjectType>(reward.SquadCardSettings))
            EventManager::InvokeEvent(EventTypes::EarnCharacter, PoolTypeArgs(*kind));
        break;
    case ShopType::Chest:
        // A chest pays fixed amounts of gold and diamonds, each with its own event and flight.
        EventManager::InvokeEvent(EventTypes::EarnGold, IntArgs(WeeklyRewardsTemplateView::kChestGold));
        Fly("Gold", WeeklyRewardsTemplateView::kChestGold, cell);
        EventManager::InvokeEvent(EventTypes::EarnDiamond, IntArgs(WeeklyRewardsTemplateView::kChestDiamonds));
        Fly("Diamond", WeeklyRewardsTemplateView::kChestDiamonds, cell);
        break;
    default:
        // Skins are granted by the hero screen's skin records, which this calendar does not hold.
        engine::Log::Warning("A weekly reward of kind {} pays nothing here.", engine::EnumName(reward.EarnType));
        break;
    }
}

// The claim always pays today's cell, the row that cell shows, and only while its flag is clear:
// a chest's claim number marks today's flag, not a seventh one, and a second claim pays nothing.
void WeeklyRewardsPanelView::GiveTodaysReward(EventArgs&) {
    SaveManager* save = GameServicesManager::Record();
    if (!save) return;
    LoadStreaks();
    const int32_t today = save->RewardDay;
    if (today < 0 || today >= kDayCount || Streaks[today]) return;
    const DailyRewards* row =
        today < kFirstWeekSeventh
            ? (today < static_cast<int32_t>(ChosenRewards.size()) ? &ChosenRewards[today] : nullptr)
            : SeventhDayReward();
    if (!row) return;
    // Copied because the row may point into ChosenRewards, which LoadStreaks reassigns, and event
    // handlers run during the payout.
    const DailyRewards shown = *row;
    Streaks[today] = true;
    // The flag is stored before anything is paid, so a claim raised during the payout reloads it
    // as set and stops.
    SaveStreaks();
    Grant(shown, today);
    // Redraws the cells, so today's changes from available to taken.
    Initialize();
}

} // namespace rw
