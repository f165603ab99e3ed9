// The claim of one mission league: mark it claimed, pay it, fly it in, save, redraw the row.
#include "menus/missions/MissionClaimButtonView.h"

#include "core/events/EventManager.h"
#include "core/events/IntArgs.h"
#include "core/flow/GameManager.h"
#include "core/presentation/UIManager.h"
#include "engine/data/Reflect.h"
#include "menus/missions/MissionManager.h"
#include "menus/missions/MissionPanelView.h"
#include "menus/rewards/RewardPileView.h"

namespace rw {

void MissionClaimButtonView::Initialize(bool isClaimable, const Mission& shown, int32_t league) {
    claimable = isClaimable;
    mission = shown;
    currentLeague = league;
    ButtonViewBase::Initialize();
}

void MissionClaimButtonView::EarnWhatYouBuy(ShopType type, int32_t amount) {
    switch (type) {
    case ShopType::Energy:
        EventManager::InvokeEvent(EventTypes::EarnEnergy, IntArgs(amount));
        break;
    case ShopType::Diamond:
        EventManager::InvokeEvent(EventTypes::EarnDiamond, IntArgs(amount));
        break;
    case ShopType::Gold:
        EventManager::InvokeEvent(EventTypes::EarnGold, IntArgs(amount));
        break;
    default:
        break;
    }
}

void MissionClaimButtonView::OnClickButton() {
    // No base click sound or haptic: the reward's fly-in is the feedback.
    if (!claimable) return;
    GameManager* game = GameManager::Instance.Get();
    MissionManager* missions = game ? game->MissionManager.Get() : nullptr;
    if (!missions) return;
    // The row's own mission in the live list (same type and texts), never every mission of its type.
    Mission* live = nullptr;
    for (Mission& candidate : missions->Missions)
        if (candidate.missionType == mission.missionType && candidate.descriptions == mission.descriptions) {
            live = &candidate;
            break;
        }
    if (!live || currentLeague < 0 || currentLeague >= static_cast<int32_t>(live->leagues.size())) return;
    Leagues& league = live->leagues[currentLeague];
    if (league.isOpened || missions->GetMissionValue(live->missionType) < league.goal) return;

    claimable = false;
    league.isOpened = true;
    EventManager::InvokeEvent(EventTypes::OnMissionRewardClaimed);
    const MissionReward reward = league.reward;
    EarnWhatYouBuy(reward.type, reward.amount);
    if (game->UIManager && game->UIManager->rewardPileView)
        game->UIManager->rewardPileView->GetSingleReward(std::string(engine::EnumName(reward.type)), reward.amount,
                                                         rectTransform.Get());
    missions->Save();
    if (panelView) panelView->Initialize(*live);
}

} // namespace rw
