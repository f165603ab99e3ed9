// A card cell of the game-end summary and of the inventory: the card's icon, popping in by its place
// in the list, with a red frame once a skill has reached its last level.
#pragma once
#include "core/events/IntArgs.h"
#include "core/tuning/SquadCardSettings.h"
#include "engine/base/Image.h"
#include "engine/ui/Image.h"
#include "interface/battle/CellPopIn.h"
#include "interface/views/ViewBase.h"

#include <memory>

namespace rw {

class SingleSkillView : public ViewBase {
    RW_COMPONENT(SingleSkillView)
public:
    engine::Ref<engine::ui::Image> productIcon;
    std::shared_ptr<const engine::Image> RedFrame;
    int ID = 0;
    float timer = kCellPopInSeconds;
    const SquadCardSettings* cardSO = nullptr;

    void SetProductSO(const SquadCardSettings* card);
    void SetMaxLevelFrame(EventArgs& payload);
    void SetID(int id) { ID = id; }

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace rw
