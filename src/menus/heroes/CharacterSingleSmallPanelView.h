// One icon cell of the heroes screen's strip: the hero's icon, its lock mark while the hero is
// locked, and the button that turns both carousels to it.
#pragma once
#include "core/enums/ObjectType.h"
#include "core/tuning/SquadCardSettings.h"
#include "engine/ui/Image.h"
#include "interface/views/PanelViewBase.h"

#include <cstdint>

namespace rw {

struct EventArgs;
class CharacterSelectButtonView;

class CharacterSingleSmallPanelView : public PanelViewBase {
    RW_COMPONENT(CharacterSingleSmallPanelView)
public:
    static constexpr int kIconPixels = 160;

    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Image> lockIcon;
    engine::Ref<CharacterSelectButtonView> selectButton;
    ObjectType type = ObjectType::Archer;

    // `condition` is whether the hero is unlocked.
    void Initialize(const SquadCardSettings& squad, int32_t index, bool condition);
    // The lock follows the unlock state, also when the hero was won while the strip was hidden.
    void SetOpened(bool opened);
    // EarnCharacter: the lock goes when this cell's hero is unlocked.
    void CheckCharacterOpened(EventArgs& args);

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace rw
