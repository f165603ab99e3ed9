// Checks the weekly rewards table as it loads.
#include "menus/rewards/WeeklyRewardsRules.h"

#include "engine/data/TuningLoader.h"

namespace rw {

// Walks the table day by day and row by row and hands each rule to the check with the name of the
// field it concerns.
void ValidateTuningTable(const WeeklyRewardsSettings& settings, engine::TuningCheck& check) {
    constexpr size_t kWeekDays = 8;
    // Days count from 0, so days 6 and 7 must hold chests: a chest on day 5 gives true against
    // false and fails.
    constexpr size_t kFirstSeventh = 6;
    check.Require(settings.WeekDays.size() == kWeekDays, "WeekDays", "needs 8 days");
    // Runs to the table's real length, not kWeekDays, so a short table is not read past its end.
    for (size_t day = 0; day < settings.WeekDays.size(); ++day) {
        const auto& rows = settings.WeekDays[day].PossibleRewards;
        check.Require(!rows.empty(), "WeekDays.PossibleRewards", "needs a reward on every day");
        for (const DailyRewards& row : rows) {
            const bool chest = row.EarnType == ShopType::Chest;
            check.Require(chest == (day >= kFirstSeventh), "WeekDays.PossibleRewards.EarnType",
                          "the seventh days are chests and only they are");
            if (chest) check.Require(!row.ChestShopSettings.empty(), "ChestShopSettings", "a chest needs its record");
            if (row.EarnType == ShopType::Gold || row.EarnType == ShopType::Diamond || row.EarnType == ShopType::Energy)
                check.Require(row.Amount > 0, "Amount", "must be above 0");
        }
    }
}

} // namespace rw
