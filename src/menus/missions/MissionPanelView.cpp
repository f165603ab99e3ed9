// Draws a mission row: completed, in progress, or claimable, in the chosen language.
#include "menus/missions/MissionPanelView.h"

#include "core/flow/GameManager.h"
#include "engine/base/Log.h"
#include "engine/data/Reflect.h"
#include "interface/views/TextViewBase.h"
#include "menus/missions/MissionClaimButtonView.h"
#include "menus/missions/MissionManager.h"
#include "menus/missions/PlaceholderText.h"

#include <fmt/format.h>

namespace rw {
namespace {

// Fills one mission row from a mission and the live counter behind it. Initialize resets the row,
// picks the first unclaimed league and hands over to ShowComplete or ShowProgress. ShowProgress
// reads the value through the mission manager's reader map and enables claiming only when the goal
// is reached. Texts are chosen by the current language, with the goal put in place of the
// description's placeholder word.
constexpr const char* kEnglishPlaceholder = "amount";
constexpr const char* kTurkishPlaceholder = "şu kadar";

const char* Localised(int32_t language, const char* english, const char* turkish) {
    return language == TextViewBase::kTurkish ? turkish : english;
}

// Gives the position in rewardImages; -1 for other types is ignored by Show, so no reward picture
// appears.
int RewardImageOf(ShopType type) {
    switch (type) {
    case ShopType::Gold:
        return 0;
    case ShopType::Diamond:
        return 1;
    case ShopType::Energy:
        return 2;
    default:
        return -1;
    }
}

MissionManager* Missions() {
    GameManager* game = GameManager::Instance.Get();
    return game ? game->MissionManager.Get() : nullptr;
}

} // namespace

// Any language but Turkish reads the first description, and a missing entry gives an empty text.
// With a goal of 50, "Defeat amount enemies" becomes "Defeat 50 enemies". English needs the exact
// lower-case word, while Turkish matches without case.
std::string MissionPanelView::Describe(const Mission& mission, int32_t language, int32_t goal) {
    const size_t index = language == TextViewBase::kTurkish ? 1 : 0;
    if (index >= mission.descriptions.size()) return {};
    const std::string value = std::to_string(goal);
    if (language == TextViewBase::kTurkish)
        return placeholder::ReplaceIgnoringCase(mission.descriptions[index], kTurkishPlaceholder, value);
    return placeholder::Replace(mission.descriptions[index], kEnglishPlaceholder, value);
}

void MissionPanelView::Initialize(const Mission& mission) {
    const int32_t language = TextViewBase::CurrentLanguage();
    HideImages();
    // Stands for "nothing left to claim" unless the loop finds an unclaimed league. Flags of true,
    // false, false give league 1; three true flags leave 3, which is past the end of the list.
    currentLeague = kLeagueCount;
    for (int32_t i = 0; i < kLeagueCount && i < static_cast<int32_t>(mission.leagues.size()); ++i)
        if (!mission.leagues[i].isOpened) {
            currentLeague = i;
            break;
        }
    if (claimButton) {
        claimButton->Owner().SetActive(true);
        // The button starts disabled, so a row whose goal is unmet or whose mission type has no
        // reader cannot be claimed.
        SetClaimInteractable(false);
    }
    if (currentLeague >= static_cast<int32_t>(mission.leagues.size()))
        ShowComplete(mission, language);
    else
        ShowProgress(mission, language);
}

// The claim object's button itself: the claim view takes its reference only when first initialised.
void MissionPanelView::SetClaimInteractable(bool on) {
    if (!claimButton) return;
    if (auto* button = claimButton->Owner().GetComponent<engine::ui::Button>()) button->interactable = on;
}

void MissionPanelView::HideImages() {
    // The braces copy both vectors, but the copied references still point at the same scene
    // objects, so hiding works on the real images.
    for (const auto& images : {leagueImages, rewardImages})
        for (const engine::Ref<engine::SceneObject>& image : images)
            if (image) image->SetActive(false);
}

void MissionPanelView::Show(const std::vector<engine::Ref<engine::SceneObject>>& images, int index) {
    // Out-of-range indexes and empty references are skipped, so callers need not check how many
    // images are set.
    if (index >= 0 && index < static_cast<int>(images.size()) && images[index]) images[index]->SetActive(true);
}

void MissionPanelView::ShowComplete(const Mission& mission, int32_t language) {
    // An empty league list gives -1 here, and the description then shows a goal of 0.
    const int32_t last = static_cast<int32_t>(mission.leagues.size()) - 1;
    if (claimButton) claimButton->Owner().SetActive(false);
    Show(leagueImages, kLeagueCount - 1);
    if (rewardText) rewardText->SetText("");
    if (descriptionText)
        descriptionText->SetText(Describe(mission, language, last >= 0 ? mission.leagues[last].goal : 0));
    if (sliderText) sliderText->SetText(Localised(language, "COMPLETE", "TAMAMLA"));
    if (completionSlider) completionSlider->SetValueWithoutNotify(1.0f);
    Show(rewardImages, kCompleteImage);
    if (claimButton) claimButton->Initialize(false, mission, kLeagueCount - 1);
}

void MissionPanelView::ShowProgress(const Mission& mission, int32_t language) {
    const Leagues& league = mission.leagues[currentLeague];
    Show(leagueImages, currentLeague);
    Show(rewardImages, RewardImageOf(league.reward.type));
    if (rewardText) rewardText->SetText(std::to_string(league.reward.amount));
    if (descriptionText) descriptionText->SetText(Describe(mission, language, league.goal));

    MissionManager* missions = Missions();
    // The counter readers are looked up before use because at() would throw for an absent type.
    // The row then keeps its description and reward, with claiming disabled.
    if (!missions || !missions->missionValueMap.contains(mission.missionType)) {
        engine::Log::Warning("Mission type not found.");
        return;
    }
    const int32_t value = missions->missionValueMap.at(mission.missionType)();
    if (value < league.goal) {
        if (completionSlider)
            completionSlider->SetValueWithoutNotify(static_cast<float>(value) / static_cast<float>(league.goal));
        if (sliderText) sliderText->SetText(fmt::format("{0}/{1}", value, league.goal));
        return;
    }
    SetClaimInteractable(true);
    if (completionSlider) completionSlider->SetValueWithoutNotify(1.0f);
    if (sliderText) sliderText->SetText(Localised(language, "CLAIM", "ÖDÜL AL"));
    // The claim view receives the league index along with the mission, so it is told which tier
    // this row is offering.
    if (claimButton) claimButton->Initialize(true, mission, currentLeague);
}

} // namespace rw
