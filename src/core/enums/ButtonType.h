// ButtonType: sound class of a button; every click raises `ClickAnyButton` with it, which picks the click sound.
// Numbered from 0 in declaration order; the numbers are stored and the names are used as text.
#pragma once
#include "engine/data/Reflect.h"

namespace rw {

// clang-format off
RW_ENUM(ButtonType,
    DefaultButton,
    BattleButton,
    BotButton,
    CharacterButton,
    CloseButton,
    SkillButton,
    RewardButton,
    UpgradeButton,
    NullButton)
// clang-format on

} // namespace rw
