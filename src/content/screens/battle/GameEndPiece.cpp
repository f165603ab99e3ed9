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

engine::SceneObject& itemCell(RectTransform& parent) {
    return summaryCell<ItemSinglePanelView>(parent, kCellSize, "gift").Owner();
}

RectTransform& cellRow(RectTransform& parent, const std::string& name, float y) {
    RectTransform& row = kit::node(parent, name, {2100.0f, kCellSize.y});
    row.Place({0.5f, 1.0f}, {2100.0f, kCellSize.y}, {0.0f, y});
    auto& layout = row.Owner().AddComponent<engine::ui::HorizontalLayoutGroup>();
    layout.spacing = 24.0f;
    layout.childAlignment = engine::ui::ChildAlignment::MiddleCenter;
    return row;
}

engine::SceneObject& title(RectTransform& parent, const std::string& name, const std::string& english,
                           const std::string& turkish, glm::vec4 colour) {
    engine::ui::Label& label = bilingualLabel(parent, name, english, turkish, kit::TextStyle::Title);
    label.color = colour;
    label.fontSize *= 1.3f;
    shrinkToFit(label);
    engine::ui::RectOf(label.Owner())->Place({0.5f, 1.0f}, {2000.0f, 260.0f}, {0.0f, -150.0f});
    return label.Owner();
}
} // namespace

void gameEnd(RectTransform& parent, GamePanelView& panel) {
    kit::PopupParts popup = kit::popup(parent, "GameEnd", "", {2400.0f, 3000.0f});
    withoutClose(popup);
    popup.title.Owner().Parent()->SetActive(false); // the titles below say how the run ended
    auto& view = popup.root.Owner().AddComponent<GameEndPanelView>();
    panel.gameEndPanel = &view;
    panel.endPanelBG = &popup.dim;
    panel.endPanelPanel = &popup.body;
    popup.dim.color.a = 0.0f;
    panel.gameEndTitle = &title(popup.content, "Defeat", "Defeated", "Yenildin", {1.0f, 0.45f, 0.4f, 1.0f});
    panel.gameWinTitle = &title(popup.content, "Victory", "Victory!", "Zafer!", {1.0f, 0.86f, 0.25f, 1.0f});
    engine::ui::Label& chapter = kit::label(popup.content, "Chapter", "Chapter 1", kit::TextStyle::Button);
    engine::ui::RectOf(chapter.Owner())->Place({0.5f, 1.0f}, {2000.0f, 180.0f}, {0.0f, -420.0f});
    shrinkToFit(chapter);
    panel.chapterText = &chapter;
    engine::ui::Label& record = kit::label(popup.content, "Record", "", kit::TextStyle::Amount);
    engine::ui::RectOf(record.Owner())->Place({0.5f, 1.0f}, {2000.0f, 170.0f}, {0.0f, -600.0f});
    shrinkToFit(record);
    panel.recordText = &record;

    RectTransform& squad = cellRow(popup.content, "Squad", -820.0f);
    panel.squadContainer = &squad.Owner();
    panel.squadTemplate = &skillCell(squad);
    RectTransform& items = cellRow(popup.content, "Items", -1180.0f);
    panel.itemContainer = &items.Owner();
    panel.itemTemplate = &itemCell(items);

    kit::PriceButtonParts revive =
        kit::priceButton(popup.content, "Revive", "ad", "Revive", kit::ButtonRole::Act, {1400.0f, 360.0f});
    revive.rect.Place({0.5f, 0.0f}, {1400.0f, 360.0f}, {0.0f, 650.0f});
    bilingualCaption(revive.amount, "Revive", "Diril");
    view.reviveButton = &revive.rect.Owner().AddComponent<AdThenContinue>();
    view.reviveButton->buttonType = ButtonType::RewardButton;
    panel.reviewButton = &revive.rect.Owner();
    kit::ButtonParts home =
        kit::button(popup.content, "Continue", "Continue", kit::ButtonRole::Neutral, {1400.0f, 360.0f});
    home.rect.Place({0.5f, 0.0f}, {1400.0f, 360.0f}, {0.0f, 230.0f});
    bilingualCaption(*home.label, "Continue", "Devam");
    view.continueButton = &home.rect.Owner().AddComponent<HomeButtonView>();
    popup.root.Owner().SetActive(false);
}

} // namespace rw::battlescreen
