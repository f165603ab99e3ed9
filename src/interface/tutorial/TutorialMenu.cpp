// The menu tutorial's stages, one pass a frame.
#include "interface/tutorial/TutorialMenu.h"

#include "core/events/EventManager.h"
#include "core/flow/GameServicesManager.h"
#include "core/save/SaveManager.h"
#include "engine/platform/Input.h"
#include "engine/scene/World.h"
#include "interface/menu/KnowledgeButtonView.h"
#include "interface/menu/UpgradeButtonView.h"

#include <algorithm>

namespace rw {

namespace {
// TutorialCount in the save is 1 after the battle tutorial and 2 after this one; the menu stages
// run at exactly 1.
constexpr int kMenuTutorialCount = 1;
constexpr int kTutorialsDone = 2;

SaveManager* Save() {
    GameServicesManager* services = GameServicesManager::Instance.Get();
    return services ? services->SaveManager.Get() : nullptr;
}

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

bool Shown(const engine::Ref<engine::SceneObject>& object) {
    return object && object->ActiveInHierarchy();
}

bool PointerWentDown() {
    const auto& samples = engine::World::Current().Get<engine::Input>().PointerSamples();
    return std::any_of(samples.begin(), samples.end(),
                       [](const auto& s) { return s.phase == engine::PointerPhase::Down; });
}
} // namespace

void TutorialMenu::Initialize() {
    Show(LevelDark, false);
    Show(KnowledgeDark, false);
    Show(UpgradeDark, false);
    Show(BuyUpgradeDark, false);
    SaveManager* save = Save();
    // Any other count returns with the overlays hidden and neither routine nor purchase handler
    // started.
    if (!save || save->TutorialCount != kMenuTutorialCount) return;
    StartRoutine("TutorialRoutine", TutorialRoutine());
    EventManager::RegisterEvent(EventTypes::BuyWithGold, this, &TutorialMenu::SetBought);
}

void TutorialMenu::SetBought(EventArgs&) {
    bought = true;
}

// A reload of the menu before the purchase leaves no handler behind.
void TutorialMenu::OnDestroy() {
    EventManager::UnregisterEvent(EventTypes::BuyWithGold, this, &TutorialMenu::SetBought);
}

void TutorialMenu::OnClickKnowledge() {
    // Moves stage 2 to 3, where the timer starts to count.
    ++Count;
    if (KnowledgeButton) KnowledgeButton->ClickManuel();
    Show(KnowledgeDark, false);
    Show(KnowLedgeInfoDark, true);
}

void TutorialMenu::OnClickUpgrade() {
    // Moves stage 5 to 6, which points at the purchase.
    ++Count;
    if (UpgradeButton) UpgradeButton->ClickManuel();
    Show(UpgradeDark, false);
}

engine::Routine TutorialMenu::TutorialRoutine() {
    timer = 0.0f;
    while (true) {
        SaveManager* save = Save();
        // Tested on every pass, so the routine ends on the frame after the last stage has stored
        // 2.
        if (!save || save->TutorialCount != kMenuTutorialCount) co_return;
        HandleStage();
        co_await engine::NextFrame();
    }
}

void TutorialMenu::HandleStage() {
    // One stage is handled per call, so a change of Count takes effect on the next frame.
    switch (Count) {
    case 0:
        Show(LevelDark, true);
        Count = 1;
        break;
    case 1:
        if (PointerWentDown()) {
            Show(LevelDark, false);
            Show(KnowledgeDark, true);
            Count = 2;
        }
        break;
    case 3:
        timer += engine::World::Current().Time().deltaTime;
        if (Shown(Upgrade)) {
            Count = 6; // the player found the upgrade screen alone; this pass ends here
            break;
        }
        // Ends after four seconds or as soon as the map shows, whichever comes first.
        if (timer >= kKnowledgeSeconds || Shown(Map)) {
            timer = 0.0f;
            ++Count;
        }
        break;
    case 4:
        // Tested again because the player may have opened the upgrade screen since the last pass;
        // pointing at its button would then be pointless.
        if (Shown(Upgrade)) {
            Count = 6;
        } else {
            Show(KnowLedgeInfoDark, false);
            Show(UpgradeDark, true);
            Count = 5;
        }
        break;
    case 6:
        Show(KnowLedgeInfoDark, false);
        Show(BuyUpgradeDark, true);
        Count = 7;
        break;
    case 7:
        // The handler listens from Initialize on, so a purchase made during an earlier stage is
        // remembered and ends this one on its first pass.
        if (bought) {
            EventManager::UnregisterEvent(EventTypes::BuyWithGold, this, &TutorialMenu::SetBought);
            Count = kLastStage;
            Show(BuyUpgradeDark, false);
        }
        break;
    case kLastStage:
        // Reached one pass after the purchase; the stored count keeps the menu tutorial from
        // starting on later visits.
        if (SaveManager* save = Save()) {
            save->TutorialCount = kTutorialsDone;
            save->Save();
        }
        break;
    default:
        break; // 2 and 5 end through the overlay buttons
    }
}

} // namespace rw
