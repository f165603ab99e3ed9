// One good of a shop pack: its currency's icon and the amount.
#pragma once
#include "core/enums/ShopType.h"
#include "engine/base/Image.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "interface/views/PanelViewBase.h"

#include <memory>
#include <string>

namespace rw {

class ShopValuePanelView : public PanelViewBase {
    RW_COMPONENT(ShopValuePanelView)
public:
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Label> text;
    ShopType earnType = ShopType::Money;

    void Initialize(ShopType type, std::shared_ptr<const engine::Image> sprite, const std::string& amount);
};

} // namespace rw
