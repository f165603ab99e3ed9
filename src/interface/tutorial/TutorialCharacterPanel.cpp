// The battle tutorial's pick popup: filling the cards and opening and closing the popup.
#include "interface/tutorial/TutorialCharacterPanel.h"

#include "core/presentation/UIAnimationManager.h"
#include "engine/base/Random.h"
#include "engine/platform/Host.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "interface/tutorial/TutorialManager.h"

namespace rw {

// Either part may end up null, in which case opening and closing skip the animation.
void TutorialCharacterPanel::TakeParts() {
    image = Owner().GetComponent<engine::ui::Image>();
    rectTransform = Owner().ChildCount() > 0 ? Owner().Child(0).GetComponent<engine::ui::RectTransform>() : nullptr;
}

void TutorialCharacterPanel::OpenPanel() {
    TakeParts();
    // Cards are filled before the popup is activated, so it does not appear with the previous
    // ones.
    CreateCards();
    ++openings;
    Owner().SetActive(true);
    if (image && rectTransform) UIAnimationManager::ScaleAnimation(*image, *rectTransform, true, kFade, kSeconds);
    if (Button) Button->interactable = true;
}

// Draws from index 1 up, so entry 0, the middle card, is never used as a decoy. Erasing the drawn
// entry keeps the second side card from repeating the first.
void TutorialCharacterPanel::TakeDecoyInto(size_t view) {
    // Each opening uses up two decoys: seven entries become five, three, then one. After that the
    // side cards are left unchanged.
    if (Settings.size() < 2) return; // the scene supplies the mushroom and six decoys
    engine::Random& random = engine::World::Current().GetHost().random;
    auto index = static_cast<size_t>(random.Range(1, static_cast<int>(Settings.size())));
    if (Views[view]) Views[view]->Show(Settings[index]);
    Settings.erase(Settings.begin() + static_cast<std::ptrdiff_t>(index));
}

void TutorialCharacterPanel::CreateCards() {
    TakeDecoyInto(0);
    // Entry 0 is shown but not erased, so it is there at the next opening.
    if (!Settings.empty() && Views[1]) Views[1]->Show(Settings[0]);
    TakeDecoyInto(2);
}

void TutorialCharacterPanel::ClosePanel() {
    // Works on the parts taken by the last OpenPanel; before any opening it does nothing unless
    // they were set elsewhere.
    if (image && rectTransform) UIAnimationManager::ScaleAnimation(*image, *rectTransform, false, kFade, kSeconds);
}

void TutorialCharacterPanel::Close() {
    // Switched off before the fade so it cannot be pressed during it; OpenPanel switches it on
    // again.
    if (Button) Button->interactable = false;
    ClosePanel();
}

void TutorialCharacterPanel::SelectMushroom() {
    if (TutorialManager) TutorialManager->CreateMushroom();
}

} // namespace rw
