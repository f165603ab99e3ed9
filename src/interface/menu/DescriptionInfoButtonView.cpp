/*
 * Shows one popup page and hides the other, chosen by the button's index.
 */
#include "interface/menu/DescriptionInfoButtonView.h"

#include "engine/scene/SceneObject.h"

namespace rw {

namespace {

void Show(engine::Ref<engine::SceneObject>& page, bool shown) {
    if (page) page->SetActive(shown);
}

} // namespace

void DescriptionInfoButtonView::OnClickButton() {
    ButtonViewBase::OnClickButton();
    // An index other than 0 or 1 changes nothing; without this check both pages would be hidden.
    if (index != kInfoPage && index != kSkinPage) return;
    Show(infoParent, index == kInfoPage);
    Show(skinParent, index == kSkinPage);
}

} // namespace rw
