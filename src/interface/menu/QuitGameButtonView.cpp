// QuitGameButtonView: the quit.
#include "interface/menu/QuitGameButtonView.h"

#include "engine/scene/World.h"

namespace rw {

void QuitGameButtonView::OnClickButton() {
    engine::World::Current().Quit();
}

} // namespace rw
