// The services library's ad card and store sheet in the interface's one theme, so that these
// screens look like the rest of the game: a deep blue card with a title band, rounded bevelled
// buttons (green to buy, red to close or cancel) and heavy white outlined text.
#pragma once
#include "services/local/ModalLook.h"

namespace rw::kit {

Trelmore::ModalLook servicesModalLook();

} // namespace rw::kit
