/*
 * Flips between the two looks on a click and then reports the slot through a Lock event; lockObj's
 * active flag is the only lock state kept here.
 */
#include "interface/battle/LockButtonView.h"
#include "core/events/EventManager.h"

#include "core/events/SceneObjectArgs.h"

namespace rw {

void LockButtonView::Initialize() {
    ButtonViewBase::Initialize();
    ShowLocked(false);
}

void LockButtonView::Lock() {
    ShowLocked(true);
}

void LockButtonView::ShowLocked(bool locked) {
    if (lockObj) lockObj->SetActive(locked);
    if (unlockObj) unlockObj->SetActive(!locked);
}

void LockButtonView::OnClickButton() {
    ButtonViewBase::OnClickButton();
    // A missing lockObj counts as unlocked.
    ShowLocked(!(lockObj && lockObj->ActiveSelf()));
    EventManager::InvokeEvent(EventTypes::Lock, SceneObjectArgs(engine::Ref<engine::SceneObject>(Owner())));
}

} // namespace rw
