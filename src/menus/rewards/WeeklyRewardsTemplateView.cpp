// Fills one weekly-rewards cell; every look a cell can take is undone first, so a week that restarts
// while the menu is open shows fresh cells.
#include "menus/rewards/WeeklyRewardsTemplateView.h"

#include "engine/ui/IconCache.h"
#include "interface/views/TextViewBase.h"
#include "menus/rewards/WeeklyRewardsButtonView.h"

#include <fmt/format.h>

namespace rw {
namespace {

// Builds a cell in a fixed order: ResetLook clears what the last reward left, RewardText fills the
// label, Picture picks and prepares one image, and the available and taken looks are laid on top.
// Heroes, skins and chests share characterImage, which is why its icon, scale, mask and backing
// image change with the kind. Scene references are tested before use, so a cell that lacks a part
// is filled without it.
constexpr const char* kChestIcon = "chest";
constexpr const char* kHeroIcon = "hero";

// A language other than Turkish gets the English word: 50 with Gold gives "50 Gold".
std::string Amount(int32_t amount, const char* english, const char* turkish, int32_t language) {
    return fmt::format("{0} ", amount) + (language == TextViewBase::kTurkish ? turkish : english);
}

void Show(engine::ui::Image* image, bool on) {
    if (image) image->Owner().SetActive(on);
}

void SetAlpha(engine::ui::Image* image, float alpha) {
    if (image) image->color.a = alpha;
}

void ShowIcon(engine::ui::Image& image, const char* icon) {
    // The size must be read before the sprite is replaced: the new icon is requested at the old
    // sprite's width, or at 128 when there was none.
    const int pixels = image.sprite ? image.sprite->Width() : 128;
    image.sprite = engine::ui::IconCache::Get(icon, pixels);
}

} // namespace

std::string WeeklyRewardsTemplateView::RewardText(const DailyRewards& reward, int32_t language) {
    switch (reward.EarnType) {
    case ShopType::Energy:
        return Amount(reward.Amount, "Energy", "Enerji", language);
    case ShopType::Diamond:
        return Amount(reward.Amount, "Diamond", "Elmas", language);
    case ShopType::Gold:
        return Amount(reward.Amount, "Gold", "Altın", language);
    case ShopType::Character:
        return reward.SquadCardSettings;
    case ShopType::Skin:
        return reward.SkinShopSettings;
    // A chest's text comes from the class constants, not from the row's Amount: "1000 Gold", a
    // line break, then "3 Diamond" in English.
    case ShopType::Chest:
        return Amount(kChestGold, "Gold", "Altın", language) + "\n" +
               Amount(kChestDiamonds, "Diamond", "Elmas", language);
    default:
        return {};
    }
}

void WeeklyRewardsTemplateView::ResetLook(int32_t number) {
    for (engine::ui::Image* image : {goldImage.Get(), diamondImage.Get(), energyImage.Get(), characterImage.Get()}) {
        Show(image, false);
        SetAlpha(image, 1.0f);
    }
    // Undoes the chest look from Picture, which shrinks this image to 0.75 and turns off the image
    // on its parent; a hero shown after a chest would otherwise stay small and without that
    // backing.
    if (characterImage) {
        characterImage->Owner().SetLocalScale(1.0f);
        if (auto* parent = characterImage->Owner().Parent())
            if (auto* back = parent->GetComponent<engine::ui::Image>()) back->SetEnabled(true);
    }
    if (lightImage) lightImage->SetEnabled(false);
    if (outerLightImage) outerLightImage->SetEnabled(false);
    if (turningLightImage) turningLightImage->SetActive(false);
    if (tickImage) tickImage->SetActive(false);
    if (button)
        if (auto* own = button->Owner().GetComponent<engine::ui::Button>()) own->SetEnabled(false);
    // Only the starting state: Picture turns the mask back on for a hero or skin, even in cell 6.
    if (rectMask) rectMask->SetEnabled(number != kSeventhCell);
    // The seventh cell keeps its own frame, but not the taken one of an earlier week.
    if (frame && (number != kSeventhCell || (frame->sprite == gray && gray))) frame->sprite = green;
}

engine::ui::Image* WeeklyRewardsTemplateView::Picture(const DailyRewards& reward) {
    switch (reward.EarnType) {
    case ShopType::Energy:
        return energyImage.Get();
    case ShopType::Diamond:
        return diamondImage.Get();
    case ShopType::Gold:
        return goldImage.Get();
    case ShopType::Character:
    case ShopType::Skin:
        if (rectMask) rectMask->SetEnabled(true);
        if (characterImage) ShowIcon(*characterImage, kHeroIcon);
        return characterImage.Get();
    case ShopType::Chest:
        if (!characterImage) return nullptr;
        if (auto* parent = characterImage->Owner().Parent())
            if (auto* back = parent->GetComponent<engine::ui::Image>()) back->SetEnabled(false);
        characterImage->Owner().SetLocalScale(kChestScale);
        ShowIcon(*characterImage, kChestIcon);
        return characterImage.Get();
    default:
        return nullptr;
    }
}

void WeeklyRewardsTemplateView::Initialize(const DailyRewards& dailyRewards, bool isTaken, bool isAvailable,
                                           int32_t number) {
    ResetLook(number);
    if (text) text->SetText(RewardText(dailyRewards, TextViewBase::CurrentLanguage()));
    // Changed only after ResetLook has used the real cell number; a chest in cell 6 passes 7 to
    // the button.
    if (dailyRewards.EarnType == ShopType::Chest) number = kChestClaim;
    // Null for a kind without a picture, which Show and SetAlpha accept.
    rewardImage = Picture(dailyRewards);
    Show(rewardImage.Get(), true);
    if (isAvailable) {
        if (button) {
            if (auto* own = button->Owner().GetComponent<engine::ui::Button>()) own->SetEnabled(true);
            button->Initialize(number);
        }
        if (lightImage) lightImage->SetEnabled(true);
        if (outerLightImage) outerLightImage->SetEnabled(true);
        if (turningLightImage) turningLightImage->SetActive(true);
    }
    // A test of its own, not an else: a cell flagged both available and taken gets both looks.
    if (isTaken) {
        if (frame && gray) frame->sprite = gray;
        SetAlpha(rewardImage.Get(), kTakenAlpha);
        if (tickImage) tickImage->SetActive(true);
    }
}

} // namespace rw
