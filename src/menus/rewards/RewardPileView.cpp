// RewardPileView: the queue of rewards shown one by one, and the single rewards flown at once.
#include "menus/rewards/RewardPileView.h"

#include "engine/scene/SceneObject.h"
#include "engine/tweens/Tweens.h"
#include "interface/views/TextViewBase.h"

#include <algorithm>
#include <fmt/format.h>

namespace rw {

namespace {

// Runs a queue of rewards held in rewards, amounts and qNumber. GetRewardsList fills it,
// GiveNextReward shows the entry at qNumber, and ButtonIsClicked flies that entry and advances,
// until CloseEverything clears the queue. A single reward skips the queue and goes straight to the
// flight, closing whatever was being shown.
struct KindWords {
    const char* kind;
    const char* english;
    const char* turkish;
};

constexpr KindWords kWords[] = {
    {"Gold", "Gold", "Altın"},
    {"XP", "XP", "Deneyim"},
    {"Diamond", "Diamond", "Elmas"},
    {"Energy", "Energy", "Enerji"},
};

engine::SceneObject* ParentOf(engine::ui::Image* image) {
    return image ? image->Owner().Parent() : nullptr;
}

void SetParentScale(engine::ui::Image* image, float scale) {
    if (engine::SceneObject* parent = ParentOf(image)) parent->SetLocalScale(scale);
}

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(shown);
}

} // namespace

// A language other than kTurkish gets the English word: 250 of "Gold" reads "250 Altın" in Turkish
// and "250 Gold" otherwise.
std::string RewardPileView::RewardText(const std::string& kind, int32_t amount, int32_t language) {
    for (const KindWords& words : kWords)
        if (kind == words.kind)
            return fmt::format("{} {}", amount, language == TextViewBase::kTurkish ? words.turkish : words.english);
    return {};
}

IconFlight::Set RewardPileView::SetOf(const std::string& kind) const {
    if (kind == "Gold") return {goldContainer.Get(), goldTemplate.Get(), goldDestination.Get()};
    if (kind == "XP") return {xpContainer.Get(), xpTemplate.Get(), xpDestination.Get()};
    if (kind == "Diamond") return {diaContainer.Get(), diaTemplate.Get(), diaDestination.Get()};
    // Any other kind flies the energy set.
    return {energyContainer.Get(), energyTemplate.Get(), energyDestination.Get()};
}

// Null for an unknown kind makes GiveNextReward leave icon and text alone, yet the entry still
// waits for its tap.
engine::ui::Image* RewardPileView::BigIconOf(const std::string& kind) const {
    if (kind == "Gold") return goldImage.Get();
    if (kind == "XP") return xpImage.Get();
    if (kind == "Diamond") return diaImage.Get();
    if (kind == "Energy") return energyImage.Get();
    return nullptr;
}

void RewardPileView::HideBigIcons() {
    for (engine::ui::Image* icon : {goldImage.Get(), xpImage.Get(), diaImage.Get(), energyImage.Get()})
        if (icon) icon->Owner().SetActive(false);
}

void RewardPileView::SetTapInteractable(bool value) {
    if (ButtonViewBase* tap = button.Get(); tap && tap->button) tap->button->interactable = value;
}

void RewardPileView::GetRewardsList(const std::vector<std::string>& rewardList, const std::vector<int32_t>& amountList,
                                    engine::ui::RectTransform* from) {
    for (engine::ui::Image* icon : {goldImage.Get(), xpImage.Get(), diaImage.Get(), energyImage.Get()})
        SetParentScale(icon, 0.0f);
    if (rewardList.empty()) return;
    startPos = from;
    rewards = rewardList;
    amounts = amountList;
    // A queue longer than its amounts shows the missing ones as nothing to fly.
    amounts.resize(rewards.size(), 0);
    if (ButtonViewBase* tap = button.Get()) {
        tap->Owner().SetActive(true);
        tap->Initialize();
    }
    SetTapInteractable(false);
    qNumber = 0;
    SetShown(light, true);
    SetShown(shadow, true);
    GiveNextReward();
}

void RewardPileView::GiveNextReward() {
    const auto count = static_cast<int32_t>(rewards.size());
    // Entries of exactly 0 are passed over without a tap. With amounts {0, 5, 0} the first call
    // stops at index 1; after its tap, qNumber runs from 2 to 3, the count, and the view closes.
    while (qNumber < count && amounts[static_cast<size_t>(qNumber)] == 0)
        ++qNumber;
    if (qNumber >= count) {
        CloseEverything();
        return;
    }
    const std::string& kind = rewards[static_cast<size_t>(qNumber)];
    if (engine::ui::Image* icon = BigIconOf(kind)) {
        if (text)
            text->SetText(RewardText(kind, amounts[static_cast<size_t>(qNumber)], TextViewBase::CurrentLanguage()));
        icon->Owner().SetActive(true);
        if (engine::SceneObject* parent = ParentOf(icon)) {
            parent->SetLocalScale(0.0f);
            engine::Tweens::Scale(*parent, 1.0f, kBigIconSeconds);
        }
    }
    SetTapInteractable(true);
}

void RewardPileView::ButtonIsClicked() {
    const auto index = static_cast<size_t>(qNumber);
    // After CloseEverything the queue is empty and qNumber is 0, so a late tap ends here.
    if (index >= rewards.size()) return;
    const std::string kind = rewards[index];
    if (engine::ui::Image* icon = BigIconOf(kind)) icon->Owner().SetActive(false);
    // The flight must start before the queue advances, because GiveNextReward may clear both
    // lists. An amount of 100 flies 4 icons (cube root about 4.64), and 5000 flies the cap of 15.
    CountRewards(kind, IconFlight::IconCount(amounts[index]));
    ++qNumber;
    GiveNextReward();
}

void RewardPileView::CountRewards(const std::string& kind, int32_t count) {
    if (engine::SceneObject* parent = ParentOf(BigIconOf(kind)))
        engine::Tweens::Scale(*parent, 0.0f, kBigIconHideSeconds);
    // startPos is kept for the whole queue, so each tap flies from the same place.
    IconFlight::Launch(SetOf(kind), count, startPos.Get(), kind);
}

// Any queue on show is dropped, including its untapped entries. Two calls in a row still show both
// flights, since closing does not touch icons already launched.
void RewardPileView::GetSingleReward(const std::string& reward, int32_t amount, engine::ui::RectTransform* from) {
    IconFlight::Launch(SetOf(reward), IconFlight::IconCount(amount), from, reward);
    CloseEverything();
}

void RewardPileView::CloseEverything() {
    // The icons in the air finish their flight and remove themselves; the big icons go at once, so a
    // single reward during a queue leaves none of the queue's on screen.
    HideBigIcons();
    SetShown(light, false);
    SetShown(shadow, false);
    if (ButtonViewBase* tap = button.Get()) tap->Owner().SetActive(false);
    if (text) text->SetText("");
    // Emptying the lists is what makes later taps harmless; startPos keeps its old value until the
    // next queue sets it.
    qNumber = 0;
    rewards.clear();
    amounts.clear();
}

} // namespace rw
