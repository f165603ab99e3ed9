// The item shop's reroll: new offers for gold at a rising price, or for a rewarded advertisement when
// the gold is short.
#pragma once
#include "core/events/StringArgs.h"
#include "interface/views/ButtonViewBase.h"

#include <cstdint>
#include <string>

namespace rw {

class RerollButtonView : public ButtonViewBase {
    RW_COMPONENT(RerollButtonView)
public:
    static constexpr const char* kProductId = "ItemReroll";

    engine::Ref<engine::SceneObject> adImage;
    engine::Ref<engine::SceneObject> goldImage;
    int32_t Value = 0;
    // True: the reroll costs gold; false: an advertisement.
    bool state = true;
    std::string productId;

    void SetButtonInteractable(bool affordable);
    void RewardedDone(EventArgs& payload);

    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnClickButton() override;
};

} // namespace rw
