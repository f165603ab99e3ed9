// An on/off switch: a click flips it (within a group, turning one on turns the others off), and
// onValueChanged passes the new state. The checkmark object is shown while it is on.
#pragma once
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class ToggleGroup;

class Toggle final : public Selectable, public IPointerClickHandler {
    RW_COMPONENT(Toggle)

public:
    Ref<SceneObject> checkmark;
    UiEvent<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    ToggleGroup* Group() const;
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(const PointerEvent& event) override;
    void OnEnable() override;

private:
    void Apply(bool on, bool notify);

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

} // namespace engine::ui
