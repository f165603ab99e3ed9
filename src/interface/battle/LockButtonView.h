// An item shop slot's lock: a locked offer survives rerolls and carries over to the next shop.
#pragma once
#include "interface/views/ButtonViewBase.h"

namespace rw {

class LockButtonView : public ButtonViewBase {
    RW_COMPONENT(LockButtonView)
public:
    engine::Ref<engine::SceneObject> lockObj;
    engine::Ref<engine::SceneObject> unlockObj;

    // Shows the unlocked look.
    void Initialize() override;
    // Shows the locked look.
    void Lock();

protected:
    void OnClickButton() override;

private:
    void ShowLocked(bool locked);
};

} // namespace rw
