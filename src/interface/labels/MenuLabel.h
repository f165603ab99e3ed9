// What the menu's currency labels share: the bus events they follow while enabled and the
// currencies owner they read.
#pragma once
#include "core/enums/EventTypes.h"
#include "interface/views/TextViewBase.h"

namespace rw {

class StatsManager;

class MenuLabel : public TextViewBase {
public:
    using TextViewBase::TextViewBase;

    // The base's text, then the value.
    void Initialize() override;
    virtual void UpdateVisual() = 0;

    // The menu labels follow their own events, not the change of language.
    void OnEnable() override;
    void OnDisable() override;

protected:
    // The event after which the value is read again.
    virtual EventTypes VisualEvent() const = 0;
    static StatsManager* Stats();
    void Show(const std::string& text);
};

} // namespace rw
