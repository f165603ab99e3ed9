// The level-up card pick: up to three cards (a hero, a skill and a merged hero's upgrade) chosen from
// the card draft's offer. A squad holds heroes of at most five kinds and at most seven skills.
#pragma once
#include "core/events/IntArgs.h"
#include "core/tuning/SquadCardSettings.h"
#include "engine/platform/Host.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "interface/views/ButtonViewBase.h"
#include "interface/views/PanelViewBase.h"

#include <vector>

namespace rw {

class SquadCardButtonView;

class CharacterSelectPanelView : public PanelViewBase {
    RW_COMPONENT(CharacterSelectPanelView)
public:
    static constexpr float kFade = 0.392f;
    static constexpr float kOpenSeconds = 0.5f;
    static constexpr float kHighlightSeconds = 0.25f;
    static constexpr int kMaxHeroKinds = 5;
    static constexpr size_t kMaxSkills = 7;

    // One card slot of the popup.
    struct CardButton {
        int ButtonID = 0;
        engine::Ref<engine::ui::Image> IconImage;
        engine::Ref<engine::ui::Label> NameText;
        engine::Ref<SquadCardButtonView> Button;
        engine::Ref<engine::SceneObject> CharacterIcon;
        engine::Ref<engine::SceneObject> SkillIcon;
        engine::Ref<engine::SceneObject> SpecificIcon;
        std::vector<engine::Ref<engine::ui::Image>> SelectedImages;
        // The card's description in the chosen language, and one pip per level a skill can reach
        // (lit up to the level the pick would give). Either may be left out.
        engine::Ref<engine::ui::Label> DescriptionText;
        std::vector<engine::Ref<engine::ui::Image>> LevelPips;
    };

    std::vector<CardButton> CardButtons;
    engine::Ref<ButtonViewBase> rerollbutton;
    std::vector<const SquadCardSettings*> characterCards;
    std::vector<const SquadCardSettings*> skillCards;
    std::vector<const SquadCardSettings*> specificCards;

    void Initialize() override;
    void OpenPanel() override;
    void ClosePanel() override;
    // Fills the slots from the offer; false when no slot could be filled (nothing to pick).
    bool CreateCards(const std::vector<const SquadCardSettings*>& cards);
    void MakeAllCardsUnresponsive();
    void ShowSelectedImage(EventArgs& payload);

    void OnEnable() override;
    void OnDisable() override;

private:
    void ShuffleSlots();
    void CollectHeroCandidates(const std::vector<const SquadCardSettings*>& cards);
    void CollectSkillCandidates(const std::vector<const SquadCardSettings*>& cards);
    // Fills `slot` from the first non-empty list; hides it when all are empty. True when filled.
    bool FillSlot(size_t slot, std::initializer_list<std::vector<const SquadCardSettings*>*> lists);
    void SetButton(size_t index, const SquadCardSettings* card);
    void ShowCardText(CardButton& slot, const SquadCardSettings& card) const;
    void SetCardsInteractable(bool interactable);
    int PickedLevel(const SquadCardSettings& card) const;
};

} // namespace rw
