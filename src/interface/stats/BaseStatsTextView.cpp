// BaseStatsTextView: "value/cap" in the shortest decimal forms, coloured by the stat rule.
#include "interface/stats/BaseStatsTextView.h"

#include "characters/items/ItemSpecificEfects.h"
#include "core/flow/GameManager.h"
#include "interface/stats/StatColour.h"

#include <cmath>
#include <fmt/format.h>

namespace rw {

// Null when there is no game manager or it has no pool, so callers must test it.
const ItemSpecificEfects* BaseStatsTextView::Pool() {
    GameManager* game = GameManager::Instance.Get();
    return game ? game->ItemSpecificEfects.Get() : nullptr;
}

// Cuts toward zero: 12.9 gives 12 and -3.7 gives -3.
float BaseStatsTextView::Cut(float v) {
    return std::trunc(v);
}

void BaseStatsTextView::Initialize() {
    TextViewBase::Initialize();
    // Without a pool the value text and both colours stay as they were.
    if (Pool()) SetValue();
}

void BaseStatsTextView::Show(float statValue, float cap) {
    // Both fields must be set before SetColor, which reads them rather than taking arguments.
    value = statValue;
    capValue = cap;
    if (valueText) valueText->SetText(fmt::format("{}/{}", value, capValue));
    SetColor();
}

void BaseStatsTextView::SetColor() {
    const glm::vec4 colour = StatColour::For(value, capValue);
    if (nameText) nameText->color = colour;
    if (valueText) valueText->color = colour;
}

} // namespace rw
