// The menu's heroes screen: a large carousel with one live model per hero, an icon strip with lock
// marks, the hero's name, class and prices with its unlock or skin offer, and the description
// popup with its information and skin pages. It reads the unlock and skin records and never
// changes them: purchases go through the offer buttons, skin choices through the skin buttons.
#pragma once
#include "core/enums/ShopType.h"
#include "core/tuning/SkinShopSettings.h"
#include "engine/ui/Carousel.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "interface/views/PanelViewBase.h"
#include "menus/heroes/SquadAndRawPlayer.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace rw {

struct EventArgs;
class ButtonViewBase;
class CharacterSingleSmallPanelView;
class CharacterStatPanel;
class DescriptionInfoButtonView;
class OpenBuyPanelButtonView;

class HeroePanelView : public PanelViewBase {
    RW_COMPONENT(HeroePanelView)
public:
    static constexpr float kPopupFade = 0.5f;
    static constexpr float kPopupSeconds = 0.25f;
    // The name of every hero's first skin, the one it comes with (English, Turkish).
    static constexpr const char* kDefaultSkinNames[] = {"Classic", "Klasik"};

    std::vector<SquadAndRawPlayer> characters;
    std::vector<SkinShopSettings> skinShopSettings;
    engine::Ref<engine::SceneObject> bigContainer, bigTemplate;
    engine::Ref<engine::SceneObject> smallContainer, smallTemplate;
    engine::Ref<ButtonViewBase> closeButton;
    engine::Ref<engine::ui::Label> titleText, classText, diamondText, goldText, skinBuyText, descriptionText,
        descNameText;
    engine::Ref<CharacterStatPanel> characterStatPanel;
    engine::Ref<engine::ui::Image> descImage, descBanner;
    engine::Ref<engine::SceneObject> avaliableText;
    engine::Ref<engine::SceneObject> handleImages;
    std::vector<engine::Ref<engine::ui::Image>> selectImages;
    float fadeDuration = 0.25f;
    engine::Ref<engine::ui::Carousel> bigScrollRect, smallScrollRect;
    engine::Ref<OpenBuyPanelButtonView> payGoldButton, payDiamondButton, buySkinButton;
    engine::Ref<engine::ui::Image> descriptionBlackPanel;
    engine::Ref<engine::ui::RectTransform> descriptionBG;
    engine::Ref<DescriptionInfoButtonView> infoButton, skinButton;
    engine::Ref<engine::SceneObject> skinContainer, skinTemplate;
    std::shared_ptr<const engine::Image> moneyIcon, energyIcon, diamondIcon, goldIcon, adIcon;
    int32_t currentIndex = 0;
    std::vector<engine::Ref<engine::SceneObject>> rawCharacters;

    void Initialize() override;
    void OnSelectionChange(int element);
    void CheckCharacterOpened();
    void CheckCharacterOpened(EventArgs&) { CheckCharacterOpened(); }
    void BuySkinButtonEnable() { CheckCharacterOpened(); }
    void BuySkinButtonEnable(EventArgs&) { CheckCharacterOpened(); }
    void SelectFirstCharacter();
    void ClickCharacter();
    void ClickCharacter(EventArgs& args);
    void AddCharacterToList(EventArgs& args);
    void OpenCharacter();
    void UpdateCharacterVisual();
    std::shared_ptr<const engine::Image> GetIconForShopType(ShopType shopType) const;
    void FadeSelectionImage();
    void NonFadeSelectionImage();

    // The class line: the enumeration's name in English, the Turkish names in Turkish.
    static std::string ClassName(ClassType type, int32_t language);
    // A skin's name by language: the first skin's own, the others' from their shop product (none
    // when no product sells that skin).
    std::vector<std::string> SkinNames(ObjectType hero, int32_t skin) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateBigVisual();
    void UpdateSmallVisual();
    void RefreshLocks();
    // Texts, picture, stats and skin buttons of the popup; the opening adds the banner and stats.
    void FillDescription(bool opening);
    void RebuildSkinButtons();
    void ShowUnlockOffer(const SquadCardSettings& card, bool opened);
    void ShowSkinOffer(const SkinShopSettings& product, ObjectType hero);
    void HideOffers();
    SquadAndRawPlayer* Current();
    engine::SceneObject* CurrentModel() const;

    std::vector<engine::Ref<CharacterSingleSmallPanelView>> smallCells;
};

} // namespace rw
