// The seven-day login calendar: each day opened in a row moves one cell on, each cell pays once on
// its own day, and a missed day starts the week over. The date is kept in one fixed text form.
#pragma once
#include "core/tuning/WeeklyRewardsSettings.h"
#include "interface/views/ButtonViewBase.h"
#include "interface/views/PanelViewBase.h"

#include <cstdint>
#include <vector>

namespace rw {

struct EventArgs;
class WeeklyRewardsTemplateView;

class WeeklyRewardsPanelView : public PanelViewBase {
    RW_COMPONENT(WeeklyRewardsPanelView)
public:
    static constexpr int32_t kDayCount = 7;
    static constexpr size_t kChosenCount = 8; // six days, the first week's seventh, later weeks' seventh

    WeeklyRewardsSettings weeklyRewardsSettings;
    std::vector<engine::Ref<WeeklyRewardsTemplateView>> weeklyRewardsTemplateView;
    std::vector<bool> Streaks;
    std::vector<DailyRewards> ChosenRewards;
    bool isFirstWeek = false;
    engine::Ref<ButtonViewBase> button;

    void OnEnable() override;
    void OnDisable() override;

    // Moves the calendar to today, saves it, and tells whether today's cell is still unclaimed.
    bool IsRewardReady();
    void Initialize() override;
    void ClosePanel() override;
    void GiveTodaysReward(EventArgs& args);

    void LoadStreaks();
    void SaveStreaks();
    void SetWeeklyRewards();
    // Every row present and of a kind it can pay: currencies with an amount, heroes, skins and
    // chests with their record.
    bool ValidateChosenRewards(const std::vector<DailyRewards>& rewards) const;
    // The row cell 6 shows this week.
    const DailyRewards* SeventhDayReward() const;

private:
    void RestartWeek(int32_t& rewardDay);
    void Grant(const DailyRewards& reward, int32_t cell);
    void Fly(const char* type, int32_t amount, int32_t cell);
};

} // namespace rw
