// The card pick's reroll: a rewarded advertisement buys a fresh offer.
#pragma once
#include "interface/views/ButtonViewBase.h"

#include <string>

namespace rw {

class HeroRerollButtonView : public ButtonViewBase {
    RW_COMPONENT(HeroRerollButtonView)
public:
    static constexpr const char* kProductId = "HeroReroll";
    std::string productId;

protected:
    void OnClickButton() override;
};

} // namespace rw
