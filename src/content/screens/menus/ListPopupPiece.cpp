// The menu's list popups: a titled popup holding one scrolling list, closed by its own button.
#include "content/screens/battle/BattlePieces.h"
#include "content/screens/menus/MenuPieces.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "interface/menu/PopupButtonView.h"

namespace rw::menuscreen {
namespace {

// The body is 160 units wider and 450 taller than the list, which leaves the title and the frame
// their room; change the two sizes together.
constexpr glm::vec2 kBodySize{2400.0f, 3400.0f};
constexpr glm::vec2 kListSize{2240.0f, 2950.0f};

} // namespace

ListPopupParts listPopup(RectTransform& parent, const std::string& name, const std::string& english,
                         const std::string& turkish, CloseViewMaker closeView) {
    kit::PopupParts popup = kit::popup(parent, name, english, kBodySize);
    battlescreen::bilingualCaption(popup.title, english, turkish);
    PopupButtonView& close = closeView(popup.close.Owner());
    close.buttonType = ButtonType::CloseButton;
    // The dim and the body tell the close view which popup it belongs to.
    close.background = popup.dim;
    close.popupRect = popup.body;
    kit::ScrollListParts list = kit::scrollList(popup.content, "List", kListSize);
    // kit::scrollList has to leave a VerticalLayoutGroup on the content, since the result is
    // dereferenced at once.
    list.content.Owner().GetComponent<engine::ui::VerticalLayoutGroup>()->spacing = kit::Theme::Default().spacing;
    return {popup, close, list};
}

} // namespace rw::menuscreen
