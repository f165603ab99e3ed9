// Marks the object that holds the shop's managers; it keeps no state and does no work of its own.
#pragma once
#include "engine/scene/Component.h"

namespace rw {

class ShopManager : public engine::Component {
    RW_COMPONENT(ShopManager)
};

} // namespace rw
