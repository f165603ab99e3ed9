// The claim button of one mission row: pays the row's current league once and redraws the row.
#pragma once
#include "core/enums/ShopType.h"
#include "core/save/Mission.h"
#include "interface/views/ButtonViewBase.h"

#include <cstdint>

namespace rw {

class MissionPanelView;

class MissionClaimButtonView : public ButtonViewBase {
    RW_COMPONENT(MissionClaimButtonView)
public:
    engine::Ref<MissionPanelView> panelView;
    bool claimable = false;
    int32_t currentLeague = 0;
    Mission mission;

    using ButtonViewBase::Initialize;
    void Initialize(bool isClaimable, const Mission& shown, int32_t league);
    // Raises the currency event that pays `amount` of `type`; other types pay nothing.
    static void EarnWhatYouBuy(ShopType type, int32_t amount);

protected:
    // A claim pays only this row's own mission, and only while its league is still unclaimed in the
    // live list, so a second tap or a second row of the same type cannot pay again.
    void OnClickButton() override;
};

} // namespace rw
