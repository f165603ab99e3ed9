/*
 * Builds a level-up offer and shows it on the card slots. CreateCards shuffles the slots, sorts
 * the offer into heroes, skills and specific cards, trims the first two lists by what the squad
 * already has, and fills three slots; each card shown leaves its list, so later slots draw from
 * the rest. The lists borrow pointers to the caller's cards and are rebuilt by each CreateCards,
 * so they must not be read once those cards are gone. Enabling the panel makes the cards
 * clickable, Resume turns them off, and SelectedCard lights the chosen slot.
 */
#include "interface/battle/CharacterSelectPanelView.h"
#include "engine/scene/World.h"

#include "characters/draft/CardManager.h"
#include "characters/draft/InGameSaveableCards.h"
#include "characters/heroes/PlayerController.h"
#include "characters/squad/SquadManager.h"
#include "core/events/EventManager.h"
#include "core/flow/GameManager.h"
#include "core/presentation/UIAnimationManager.h"
#include "interface/battle/CardIcons.h"
#include "interface/battle/SquadCardButtonView.h"
#include "interface/battle/ViewTweens.h"
#include "interface/views/TextViewBase.h"

#include <algorithm>

namespace rw {

namespace {

constexpr std::string_view kBigSuffix = "Big";

// The match is by case and at the end of the name only. The size check comes first because substr
// would throw on a name shorter than the suffix.
bool EndsWithBig(std::string_view name) {
    return name.size() >= kBigSuffix.size() && name.substr(name.size() - kBigSuffix.size()) == kBigSuffix;
}

// Keeps the order of the offer and drops null entries, so the lists built from it can be read
// without a null check.
std::vector<const SquadCardSettings*> OfCategory(const std::vector<const SquadCardSettings*>& cards,
                                                 SquadObjectType category) {
    std::vector<const SquadCardSettings*> out;
    for (const SquadCardSettings* card : cards)
        if (card && card->SquadObjectType == category) out.push_back(card);
    return out;
}

bool Contains(const std::vector<const SquadCardSettings*>& list, const SquadCardSettings* card) {
    return std::find(list.begin(), list.end(), card) != list.end();
}

InGameSaveableCards* RunPicks() {
    GameManager* game = GameManager::Instance.Get();
    CardManager* draft = game ? game->CardManager.Get() : nullptr;
    return draft ? draft->Cards.Get() : nullptr;
}

} // namespace

void CharacterSelectPanelView::Initialize() {
    PanelViewBase::Initialize();
    if (rerollbutton) rerollbutton->Initialize();
    for (CardButton& slot : CardButtons) {
        if (!slot.Button) continue;
        slot.Button->Initialize();
        // The ID belongs to the slot and not to its place in the list, so slot and button still
        // agree after ShuffleSlots has moved them.
        slot.Button->ButtonID = slot.ButtonID;
    }
}

void CharacterSelectPanelView::OpenPanel() {
    if (image && rectTransform) UIAnimationManager::ScaleAnimation(*image, *rectTransform, true, kFade, kOpenSeconds);
}

void CharacterSelectPanelView::ClosePanel() {
    if (image && rectTransform) UIAnimationManager::ScaleAnimation(*image, *rectTransform, false, kFade, kOpenSeconds);
}

// Slot 0 prefers a hero, slot 1 a skill and slot 2 a specific card; each falls back to the other
// lists it names when its first is empty. The candidate lists must be complete before the first
// slot is filled, because filling takes cards out of them.
bool CharacterSelectPanelView::CreateCards(const std::vector<const SquadCardSettings*>& cards) {
    ShuffleSlots();
    CollectHeroCandidates(cards);
    CollectSkillCandidates(cards);
    specificCards = OfCategory(cards, SquadObjectType::Specific);
    bool filled = FillSlot(0, {&characterCards, &skillCards});
    // FillSlot stands to the left of the "or" so that it runs even when an earlier slot was
    // filled; the other way round, the later slots would be skipped.
    filled = FillSlot(1, {&skillCards, &characterCards}) || filled;
    filled = FillSlot(2, {&specificCards, &characterCards, &skillCards}) || filled;
    return filled;
}

// A Fisher-Yates shuffle of whole slots, so that the hero, skill and specific places fall on
// different buttons from offer to offer. With three slots, i takes the values 2 and 1, and j is
// drawn from 0 to i. With no slot or one, the loop does not run.
void CharacterSelectPanelView::ShuffleSlots() {
    engine::Random& random = engine::World::Current().GetHost().random;
    for (size_t i = CardButtons.size(); i-- > 1;) {
        size_t j = static_cast<size_t>(random.Range(0, static_cast<int>(i) + 1));
        std::swap(CardButtons[i], CardButtons[j]);
    }
}

void CharacterSelectPanelView::CollectHeroCandidates(const std::vector<const SquadCardSettings*>& cards) {
    characterCards = OfCategory(cards, SquadObjectType::Character);
    // A copy from before the trimming: the loop below may empty characterCards, and the second
    // pass still needs the heroes that were offered.
    const std::vector<const SquadCardSettings*> offeredHeroes = characterCards;
    std::vector<ObjectType> kinds;
    GameManager* game = GameManager::Instance.Get();
    SquadManager* squad = game ? game->SquadManager.Get() : nullptr;
    for (const engine::Ref<PlayerController>& hero :
         squad ? squad->Players : std::vector<engine::Ref<PlayerController>>{}) {
        if (!hero || !hero->Variables) continue;
        ObjectType kind = hero->Variables->ObjectType;
        // Summoned skeletons are not a hero kind of the squad.
        if (kind == ObjectType::NecroSkeleton) continue;
        // Counts kinds, not heroes: three heroes of one kind take one place. A merged kind and its
        // small kind count as two.
        if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) kinds.push_back(kind);
        std::string_view name = engine::EnumName(kind);
        if (EndsWithBig(name)) {
            // A merged hero rules out cards of its small kind. A squad hero whose kind is named
            // with "Big" at the end removes the cards whose kind has the same name without it.
            std::string_view small = name.substr(0, name.size() - kBigSuffix.size());
            std::erase_if(characterCards,
                          [small](const SquadCardSettings* c) { return engine::EnumName(c->SquadCardType) == small; });
        }
        // At the fifth kind no new hero may join, so the list is emptied and the rest of the squad
        // need not be looked at.
        if (static_cast<int>(kinds.size()) == kMaxHeroKinds) {
            characterCards.clear();
            break;
        }
    }
    // A full squad is offered only heroes of its own kinds, which merge.
    if (characterCards.empty())
        for (ObjectType kind : kinds) {
            // Merged kinds get no card back. A squad of five kinds, two of them merged, is thus
            // offered heroes of at most three kinds.
            if (EndsWithBig(engine::EnumName(kind))) continue;
            for (const SquadCardSettings* card : offeredHeroes)
                if (card->SquadCardType == kind) characterCards.push_back(card);
        }
    // GamePanelView reads this flag at the start of the next offer, to tell whether hero cards
    // count as something to pick. It is set before the slots are filled, since that takes cards
    // out of the list.
    if (InGameSaveableCards* picks = RunPicks()) picks->CharacterDone = characterCards.empty();
}

// Below the limit every skill in the offer stays. With seven skills owned, only cards that raise
// one of them are kept, matched by the draft's identity of the card.
void CharacterSelectPanelView::CollectSkillCandidates(const std::vector<const SquadCardSettings*>& cards) {
    skillCards = OfCategory(cards, SquadObjectType::Skill);
    InGameSaveableCards* picks = RunPicks();
    if (!picks || picks->MySkills.size() != kMaxSkills) return;
    std::erase_if(skillCards, [picks](const SquadCardSettings* card) {
        return std::none_of(picks->MySkills.begin(), picks->MySkills.end(), [card](const MySkill& owned) {
            return owned.SquadSettings == CardManager::Identity(*card);
        });
    });
}

bool CharacterSelectPanelView::FillSlot(size_t slot,
                                        std::initializer_list<std::vector<const SquadCardSettings*>*> lists) {
    if (slot >= CardButtons.size() || !CardButtons[slot].Button) return false;
    engine::SceneObject& buttonObject = CardButtons[slot].Button->Owner();
    // An earlier offer may have hidden this button, so it is shown again before the lists are
    // tried.
    buttonObject.SetActive(true);
    for (std::vector<const SquadCardSettings*>* list : lists) {
        if (list->empty()) continue;
        // The upper bound is left out of the draw, so a list of four cards gives an index from 0
        // to 3.
        int pick = engine::World::Current().GetHost().random.Range(0, static_cast<int>(list->size()));
        SetButton(slot, (*list)[static_cast<size_t>(pick)]);
        return true;
    }
    buttonObject.SetActive(false);
    return false;
}

// Expects a slot whose button is set, as FillSlot has checked. The card's category is told by the
// list that holds it, so the card may leave its list only at the very end.
void CharacterSelectPanelView::SetButton(size_t index, const SquadCardSettings* card) {
    CardButton& slot = CardButtons[index];
    if (slot.IconImage) slot.IconImage->sprite = CardIcons::Get(card->Icon);
    if (slot.NameText) slot.NameText->SetText(card->Name);
    ShowCardText(slot, *card);
    SquadCardButtonView& button = *slot.Button;
    button.Type = card->SquadCardType;
    bool hero = Contains(characterCards, card);
    bool skill = !hero && Contains(skillCards, card);
    bool specific = !hero && !skill;
    if (slot.CharacterIcon) slot.CharacterIcon->SetActive(hero);
    if (slot.SkillIcon) slot.SkillIcon->SetActive(skill);
    if (slot.SpecificIcon) slot.SpecificIcon->SetActive(specific);
    button.IsSkill = skill;
    button.IsSpecific = specific;
    // No card is shown twice in one offer.
    std::vector<const SquadCardSettings*>& from = hero ? characterCards : skill ? skillCards : specificCards;
    std::erase(from, card);
}

void CharacterSelectPanelView::ShowCardText(CardButton& slot, const SquadCardSettings& card) const {
    if (slot.DescriptionText) {
        // The language number is the index into the descriptions; a card without an entry for it
        // shows its general description.
        size_t language = static_cast<size_t>(TextViewBase::CurrentLanguage());
        slot.DescriptionText->SetText(language < card.Descriptions.size() ? card.Descriptions[language]
                                                                          : card.Description);
    }
    // Pips show a skill's levels: those owned and the one this pick adds.
    bool showsLevels = card.SquadObjectType == SquadObjectType::Skill && card.MaxLevel > 0;
    // A skill owned at level 2 with a maximum of 5 lights three pips, dims two and hides any
    // beyond the fifth. A skill not yet owned lights one, and other cards show no pips.
    int lit = showsLevels ? PickedLevel(card) + 1 : 0;
    for (size_t i = 0; i < slot.LevelPips.size(); ++i) {
        engine::ui::Image* pip = slot.LevelPips[i].Get();
        if (!pip) continue;
        pip->Owner().SetActive(showsLevels && static_cast<int>(i) < card.MaxLevel);
        SetAlpha(*pip, static_cast<int>(i) < lit ? 1.0f : 0.25f);
    }
}

// Level 0 stands for a skill not yet picked, which lets ShowCardText add one in both cases.
int CharacterSelectPanelView::PickedLevel(const SquadCardSettings& card) const {
    if (InGameSaveableCards* picks = RunPicks())
        for (const MySkill& owned : picks->MySkills)
            if (owned.SquadSettings == CardManager::Identity(card)) return owned.Level;
    return 0;
}

void CharacterSelectPanelView::SetCardsInteractable(bool interactable) {
    for (CardButton& slot : CardButtons)
        if (slot.Button)
            if (auto* button = slot.Button->Owner().GetComponent<engine::ui::Button>())
                button->interactable = interactable;
    // The reroll goes with the cards, so that a pick and a reroll cannot both count for one level.
    if (rerollbutton)
        if (auto* button = rerollbutton->Owner().GetComponent<engine::ui::Button>())
            button->interactable = interactable;
}

void CharacterSelectPanelView::MakeAllCardsUnresponsive() {
    SetCardsInteractable(false);
}

// The payload must be an IntArgs, or the cast throws. Slots are compared by ID because their order
// is shuffled; the others fade to 0, so a highlight left from an earlier choice goes out.
void CharacterSelectPanelView::ShowSelectedImage(EventArgs& payload) {
    auto& id = dynamic_cast<IntArgs&>(payload);
    for (CardButton& slot : CardButtons)
        for (engine::Ref<engine::ui::Image>& highlight : slot.SelectedImages)
            if (highlight) FadeGraphic(*highlight, slot.ButtonID == id.value ? 1.0f : 0.0f, kHighlightSeconds);
}

// Undoes what the last offer left behind: Resume turned the buttons off, and the chosen slot is
// still lit. The highlights are cleared at once, without a fade.
void CharacterSelectPanelView::OnEnable() {
    SetCardsInteractable(true);
    for (CardButton& slot : CardButtons)
        for (engine::Ref<engine::ui::Image>& highlight : slot.SelectedImages)
            if (highlight) SetAlpha(*highlight, 0.0f);
    EventManager::RegisterEvent(EventTypes::Resume, this, &CharacterSelectPanelView::MakeAllCardsUnresponsive);
    EventManager::RegisterEvent(EventTypes::SelectedCard, this, &CharacterSelectPanelView::ShowSelectedImage);
}

void CharacterSelectPanelView::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::Resume, this, &CharacterSelectPanelView::MakeAllCardsUnresponsive);
    EventManager::UnregisterEvent(EventTypes::SelectedCard, this, &CharacterSelectPanelView::ShowSelectedImage);
}

} // namespace rw
