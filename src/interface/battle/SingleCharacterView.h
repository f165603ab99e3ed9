// A hero cell showing a card's icon.
#pragma once
#include "core/tuning/SquadCardSettings.h"
#include "engine/ui/Image.h"
#include "interface/battle/CardIcons.h"
#include "interface/views/ViewBase.h"

namespace rw {

class SingleCharacterView : public ViewBase {
    RW_COMPONENT(SingleCharacterView)
public:
    engine::Ref<engine::ui::Image> productIcon;

    void SetProductSO(const SquadCardSettings* card) {
        // A null card or an unwired image leaves the sprite untouched, so a reused cell keeps its
        // earlier icon until a card is set.
        if (productIcon && card) productIcon->sprite = CardIcons::Get(card->Icon);
    }
};

} // namespace rw
