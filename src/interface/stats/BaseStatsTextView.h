// The base of the single stat labels: each shows one squad stat against its cap, refreshed every
// time the label is enabled, its name and value coloured by where it stands.
#pragma once
#include "engine/ui/Label.h"
#include "interface/views/TextViewBase.h"

namespace rw {

class ItemSpecificEfects;
struct PlayerCapSettings;

class BaseStatsTextView : public TextViewBase {
public:
    using TextViewBase::TextViewBase;

    engine::Ref<engine::ui::Label> nameText;
    engine::Ref<engine::ui::Label> valueText;
    float value = 0.0f;
    float capValue = 0.0f;

    // The per-language name, then the value.
    void Initialize() override;
    // Each stat reads its value and cap from the pool, then the text and colours follow.
    virtual void SetValue() = 0;
    void SetColor();

protected:
    // Keeps the stat's value and cap and shows them; nothing while there is no pool.
    void Show(float statValue, float cap);
    static const ItemSpecificEfects* Pool();
    static float Cut(float v);
};

} // namespace rw
