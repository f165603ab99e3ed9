// The event map's home button.
#include "interface/eventmap/GoldDravHomeButtonView.h"

#include "core/enums/SceneTypes.h"
#include "core/flow/Loader.h"

namespace rw {

void GoldDravHomeButtonView::OnClickButton() {
    ButtonViewBase::OnClickButton();
    Loader::LoadScene(SceneTypes::GAME);
}

} // namespace rw
