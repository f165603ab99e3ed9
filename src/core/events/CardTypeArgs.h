// The item card bought in the item shop.
#pragma once
#include "core/enums/ItemCardType.h"
#include "core/events/EventArgs.h"

namespace rw {

struct CardTypeArgs : EventArgs {
    CardTypeArgs() = default;
    explicit CardTypeArgs(ItemCardType type) : type(type) {}
    ItemCardType type{ItemCardType::Berserker};
};

} // namespace rw
