/*
 * Builds the pause popup with a centred column of Resume, Restart and Home buttons, captions them
 * in English and Turkish, and gives the buttons the view components that react to them. The
 * statistics page and its tabs are fitted around that finished column. The popup is handed back
 * switched off, through the panel view on its root.
 */
#include "content/screens/battle/BattlePieces.h"
#include "content/screens/battle/StatsPieces.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "interface/battle/HomeButtonView.h"
#include "interface/battle/PausePanelView.h"
#include "interface/battle/RestartButtonView.h"
#include "interface/battle/SettingsCloseButtonView.h"

namespace rw::battlescreen {

PausePanelView& pausePopup(RectTransform& parent) {
    kit::PopupParts popup = kit::popup(parent, "Pause", "Paused", {2000.0f, 2200.0f});
    bilingualCaption(popup.title, "Paused", "Duraklatıldı");
    popup.close.Owner().AddComponent<SettingsCloseButtonView>().buttonType = ButtonType::CloseButton;
    auto& column = popup.content.Owner().AddComponent<engine::ui::VerticalLayoutGroup>();
    column.spacing = kit::Theme::Default().spacing * 2.0f;
    column.childAlignment = engine::ui::ChildAlignment::MiddleCenter;
    kit::ButtonParts resume =
        kit::button(popup.content, "Resume", "Resume", kit::ButtonRole::Battle, {1400.0f, 360.0f});
    bilingualCaption(*resume.label, "Resume", "Devam Et");
    // Resume carries the same view as the close button; the two differ in buttonType.
    resume.rect.Owner().AddComponent<SettingsCloseButtonView>().buttonType = ButtonType::BattleButton;
    kit::ButtonParts restart =
        kit::button(popup.content, "Restart", "Restart", kit::ButtonRole::Act, {1400.0f, 360.0f});
    bilingualCaption(*restart.label, "Restart", "Yeniden Başla");
    restart.rect.Owner().AddComponent<RestartButtonView>();
    kit::ButtonParts home = kit::button(popup.content, "Home", "Home", kit::ButtonRole::Neutral, {1400.0f, 360.0f});
    bilingualCaption(*home.label, "Home", "Ana Menü");
    home.rect.Owner().AddComponent<HomeButtonView>();
    auto& view = popup.root.Owner().AddComponent<PausePanelView>();
    // Resizes popup.content and may grow the body, and stores both page buttons in the view.
    statsPage(view, popup);
    popup.root.Owner().SetActive(false);
    return view;
}

} // namespace rw::battlescreen
