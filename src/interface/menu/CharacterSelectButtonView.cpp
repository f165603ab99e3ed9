/*
 * Sends the same page index to both carousels on a click, skipping one that is unset.
 */
#include "interface/menu/CharacterSelectButtonView.h"

namespace rw {

void CharacterSelectButtonView::OnClickButton() {
    ButtonViewBase::OnClickButton();
    if (bigScrollRect) bigScrollRect->SelectPage(index);
    if (smallScrollRect) smallScrollRect->SelectPage(index);
}

} // namespace rw
