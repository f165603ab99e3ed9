// Sizes its object to what its content wants: the layout group's preferred size, or a label's text.
// Lists in scroll views grow with their rows; badges grow with their numbers.
#pragma once
#include "engine/scene/Component.h"

namespace engine::ui {

enum class FitMode { Unconstrained, PreferredSize };

class ContentSizeFitter final : public Component {
    RW_COMPONENT(ContentSizeFitter)

public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    // Sets the owner's size; called by layout.
    void Fit();
    // The interface keeps its list of what lays out; it is told when a fitter comes or goes.
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine::ui
