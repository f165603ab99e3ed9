// The statistics tab of the settings popup: shows the statistics page in place of the settings
// page, without a click sound, and builds one row per squad stat afresh against its cap.
#pragma once
#include "interface/views/ButtonViewBase.h"

#include <cstdint>
#include <string>
#include <vector>

namespace rw {

class ItemSpecificEfects;
struct PlayerCapSettings;

class StatsPanelOpenView : public ButtonViewBase {
    RW_COMPONENT(StatsPanelOpenView)
public:
    struct Entry {
        std::string name;
        int32_t value = 0;
        float cap = 0.0f;
    };

    engine::Ref<engine::SceneObject> statsOn;
    engine::Ref<engine::SceneObject> settingsOff;
    engine::Ref<engine::SceneObject> settingsOn;
    engine::Ref<engine::SceneObject> settingsPanel;
    engine::Ref<engine::SceneObject> statsPanel;
    engine::Ref<engine::SceneObject> statsContainer;
    engine::Ref<engine::SceneObject> statsTemplate;

    void RefreshStatsUI();
    // The eighteen rows of the pool against the caps, named in `language` (1 Turkish, else English).
    static std::vector<Entry> Entries(const ItemSpecificEfects& pool, const PlayerCapSettings& caps, int32_t language);
    // "{value}/{cap}", the cap in its shortest decimal form.
    static std::string RowText(const Entry& entry);

protected:
    void OnClickButton() override;
};

} // namespace rw
