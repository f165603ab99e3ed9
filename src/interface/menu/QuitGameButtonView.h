// The quit button: closes the game at once, without the click sound or the haptic tap. Nobody
// prepares it, so it prepares itself when created.
#pragma once
#include "interface/views/ButtonViewBase.h"

namespace rw {

class QuitGameButtonView : public ButtonViewBase {
    RW_COMPONENT(QuitGameButtonView)
public:
    void Awake() override { Initialize(); }

protected:
    void OnClickButton() override;
};

} // namespace rw
