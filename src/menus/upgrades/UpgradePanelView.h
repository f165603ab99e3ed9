// The upgrade screen: one row per permanent upgrade card, its bought levels kept in the save record.
#pragma once
#include "core/interfaces/ISaveable.h"
#include "core/tuning/ItemCardSettings.h"
#include "engine/routines/Routine.h"
#include "interface/views/PanelViewBase.h"

#include <cstdint>
#include <vector>

namespace rw {

class UpgradePanelView : public PanelViewBase, public ISaveable {
    RW_COMPONENT(UpgradePanelView)
public:
    // An animated row starts at this share of the template's size and grows to the whole of it.
    static constexpr glm::vec2 kGrowFromShare{1590.3f / 2440.48f, 387.2f / 643.93f};
    // The next row starts growing when the one before is this far through its growth.
    static constexpr float kNextRowShare = 0.5f;

    std::vector<::rw::ItemCardSettings> ItemCardSettings;
    std::vector<int32_t> levels;
    engine::Ref<engine::SceneObject> container;
    engine::Ref<engine::SceneObject> rowTemplate; // `template` in the screen's data
    float animationDuration = 0.4f;               // seconds of one row's growth
    std::vector<glm::vec4> colors;

    void OnEnable() override;
    void OnDisable() override;

    // Takes the stored levels first, so a purchase before the first opening saves the real levels.
    void Initialize() override;
    void ClickedUpgrade();
    // The stored levels, padded or cut to one per card, each clamped to the card's maximum.
    void Load() override;
    void Save() override;
    void Reset() override {}
    void LevelUp(int32_t count);
    // Every row at once, at its full size.
    void UpdateSuddenlyVisual();
    // The rows one after another, each growing to its full size (the routine UpdateVisuals).
    void UpdateAnimationVisual();
    int32_t TotalLevels() const;

private:
    engine::Routine UpdateVisuals();
    // A shown, filled copy of the template for card i.
    engine::SceneObject& AddRow(size_t i);
};

} // namespace rw
