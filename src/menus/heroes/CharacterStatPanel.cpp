/*
 * Writes a hero's settings into the stat box, skipping labels that are not set. Only the attack
 * time is calculated; class and range appear under their enum names, and the other numbers are
 * printed directly.
 */
#include "menus/heroes/CharacterStatPanel.h"

#include "engine/data/Reflect.h"
#include "interface/views/TextViewBase.h"

#include <array>
#include <cstdio>
#include <sstream>

namespace rw {

namespace {

void Put(engine::Ref<engine::ui::Label>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

} // namespace

std::string CharacterStatPanel::AttackSeconds(const PlayeerSettings& playerSettings, bool turkish) {
    // Frames become seconds at 24 a second, then shrink with the extra speed: 36 frames give 1.5,
    // and an ExtraAttackSpeed of 0.5 brings that down to 1.0, shown as "1.0 sec".
    float seconds =
        float(playerSettings.AttackFrameCount) / kClipFramesPerSecond / (playerSettings.ExtraAttackSpeed + 1.0f);
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.1f ", static_cast<double>(seconds));
    return std::string(text.data()) + (turkish ? "sn" : "sec");
}

void CharacterStatPanel::Initialize(const PlayeerSettings& playerSettings) {
    Put(power, std::to_string(playerSettings.Damage));
    Put(health, std::to_string(playerSettings.Health));
    Put(classType, std::string(engine::EnumName(playerSettings.ClassType)));
    Put(attackSpeed, AttackSeconds(playerSettings, TextViewBase::CurrentLanguage() == TextViewBase::kTurkish));
    // The default number form: no trailing zeros.
    std::ostringstream cooldown;
    // For a fractional value such as 7.5, std::to_string would give 7.500000.
    cooldown << playerSettings.CoolDown;
    Put(ultiTime, cooldown.str());
    Put(range, std::string(engine::EnumName(playerSettings.RangeType)));
}

} // namespace rw
