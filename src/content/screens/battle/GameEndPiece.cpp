/*
 * Builds the popup that ends a run, lost or won, and wires its parts into two views.
 * GameEndPanelView, added to the popup's root, gets the revive and continue buttons, while the
 * GamePanelView passed in gets the titles, texts, rows and cell templates. Nothing here decides
 * the outcome or fills in results: the popup is left switched off with its pointers set.
 */
#include "content/screens/battle/BattlePieces.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "interface/battle/AdThenContinue.h"
#include "interface/battle/GameEndPanelView.h"
#include "interface/battle/GamePanelView.h"
#include "interface/battle/HomeButtonView.h"
#include "interface/battle/ItemSinglePanelView.h"
#include "interface/battle/SingleSkillView.h"

namespace rw::battlescreen {

engine::SceneObject& skillCell(RectTransform& parent); // InventoryPiece

namespace {
constexpr glm::vec2 kCellSize{300.0f, 300.0f};
constexpr glm::vec2 kBodySize{2400.0f, 2500.0f}; // fitted to the summary: no empty middle
// Warm red for a lost run, hot gold for a won one: both bright over the ribbon's blue.
constexpr glm::vec4 kDefeatColour{1.0f, 0.45f, 0.4f, 1.0f};
constexpr glm::vec4 kVictoryColour{1.0f, 0.86f, 0.25f, 1.0f};

engine::SceneObject& itemCell(RectTransform& parent) {
    return summaryCell<ItemSinglePanelView>(parent, kCellSize, "gift").Owner();
}

// A row hung from the top centre of its parent, so a lower row has a more negative y. Six 300-unit
// cells with their 24-unit gaps take 1920 of its 2100 units; a seventh would need 2244.
RectTransform& cellRow(RectTransform& parent, const std::string& name, float y) {
    RectTransform& row = kit::node(parent, name, {2100.0f, kCellSize.y});
    row.Place({0.5f, 1.0f}, {2100.0f, kCellSize.y}, {0.0f, y});
    auto& layout = row.Owner().AddComponent<engine::ui::HorizontalLayoutGroup>();
    layout.spacing = 24.0f;
    layout.childAlignment = engine::ui::ChildAlignment::MiddleCenter;
    return row;
}

// How the run ended, on the popup's own ribbon as every popup's title is, in its own colour.
engine::SceneObject& title(engine::ui::Label& ribbon, const std::string& name, const std::string& english,
                           const std::string& turkish, glm::vec4 colour) {
    // The new label goes beside the ribbon's own label, under the same parent. As a child of that
    // label it would be hidden with it, since gameEnd switches the label off.
    RectTransform& header = *engine::ui::RectOf(*ribbon.Owner().Parent());
    engine::ui::Label& label = bilingualLabel(header, name, english, turkish, kit::TextStyle::Title);
    label.color = colour;
    RectTransform& rect = *engine::ui::RectOf(label.Owner());
    const RectTransform& like = *engine::ui::RectOf(ribbon.Owner());
    rect.anchorMin = like.anchorMin;
    rect.anchorMax = like.anchorMax;
    rect.sizeDelta = like.sizeDelta;
    rect.anchoredPosition = like.anchoredPosition;
    rect.pivot = like.pivot;
    shrinkToFit(label);
    return label.Owner();
}
} // namespace

void gameEnd(RectTransform& parent, GamePanelView& panel) {
    kit::PopupParts popup = kit::popup(parent, "GameEnd", "", kBodySize);
    withoutClose(popup);
    popup.title.Owner().SetActive(false); // the two titles below take its place
    auto& view = popup.root.Owner().AddComponent<GameEndPanelView>();
    panel.gameEndPanel = &view;
    panel.endPanelBG = &popup.dim;
    panel.endPanelPanel = &popup.body;
    // The dim starts clear, so activating the popup darkens nothing until its alpha is raised
    // through endPanelBG.
    popup.dim.color.a = 0.0f;
    // Both titles copy the ribbon's rectangle and would print over each other, so the panel holds
    // each object separately to show one alone.
    panel.gameEndTitle = &title(popup.title, "Defeat", "Defeated", "Yenildin", kDefeatColour);
    panel.gameWinTitle = &title(popup.title, "Victory", "Victory!", "Zafer!", kVictoryColour);
    engine::ui::Label& chapter = kit::label(popup.content, "Chapter", "Chapter 1", kit::TextStyle::Button);
    engine::ui::RectOf(chapter.Owner())->Place({0.5f, 1.0f}, {2000.0f, 180.0f}, {0.0f, -40.0f});
    shrinkToFit(chapter);
    panel.chapterText = &chapter;
    engine::ui::Label& record = kit::label(popup.content, "Record", "", kit::TextStyle::Amount);
    engine::ui::RectOf(record.Owner())->Place({0.5f, 1.0f}, {2000.0f, 170.0f}, {0.0f, -220.0f});
    shrinkToFit(record);
    panel.recordText = &record;

    RectTransform& squad = cellRow(popup.content, "Squad", -440.0f);
    panel.squadContainer = &squad.Owner();
    panel.squadTemplate = &skillCell(squad);
    // The rows start 340 units apart: the 300-unit row height and a gap of 40.
    RectTransform& items = cellRow(popup.content, "Items", -780.0f);
    panel.itemContainer = &items.Owner();
    panel.itemTemplate = &itemCell(items);

    kit::PriceButtonParts revive =
        kit::priceButton(popup.content, "Revive", "ad", "Revive", kit::ButtonRole::Act, {1400.0f, 360.0f});
    revive.rect.Place({0.5f, 0.0f}, {1400.0f, 360.0f}, {0.0f, 450.0f});
    // This button is paid by an advertisement, not a number, so its amount label carries the
    // caption beside the ad icon.
    bilingualCaption(revive.amount, "Revive", "Diril");
    view.reviveButton = &revive.rect.Owner().AddComponent<AdThenContinue>();
    view.reviveButton->buttonType = ButtonType::RewardButton;
    panel.reviewButton = &revive.rect.Owner();
    kit::ButtonParts home =
        kit::button(popup.content, "Continue", "Continue", kit::ButtonRole::Neutral, {1400.0f, 360.0f});
    // Measured up from the bottom: this button starts at 40 and is 360 high, so it ends at 400, 50
    // units below the revive button at 450. A change of height must move the other button too.
    home.rect.Place({0.5f, 0.0f}, {1400.0f, 360.0f}, {0.0f, 40.0f});
    bilingualCaption(*home.label, "Continue", "Devam");
    view.continueButton = &home.rect.Owner().AddComponent<HomeButtonView>();
    popup.root.Owner().SetActive(false);
}

} // namespace rw::battlescreen
