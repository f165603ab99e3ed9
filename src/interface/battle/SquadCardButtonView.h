// A card slot's button in the level-up pick: creates the hero, skill or upgrade of its card, then
// resumes the run and reports which slot was picked.
#pragma once
#include "core/enums/ObjectType.h"
#include "interface/views/ButtonViewBase.h"

namespace rw {

class SquadCardButtonView : public ButtonViewBase {
    RW_COMPONENT(SquadCardButtonView)
public:
    ObjectType Type = ObjectType::Archer;
    bool IsSkill = false;
    bool IsSpecific = false;
    int ButtonID = 0;

protected:
    void OnClickButton() override;
};

} // namespace rw
