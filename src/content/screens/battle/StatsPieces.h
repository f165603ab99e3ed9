// The battle's squad-stat displays: the statistics page of the pause popup with its two page tabs,
// and the block of single stat labels under the skills summary.
#pragma once
#include "content/ui/Kit.h"

namespace rw {
class PausePanelView;
}

namespace rw::battlescreen {

// Moves the popup's contents onto its settings page and adds the statistics page and both tabs; the
// popup grows, when it must, so that the page shows every stat at once.
void statsPage(PausePanelView& view, const kit::PopupParts& popup);
// The seventeen stat labels in a block of `height` at the bottom of `body`, above which `content` shrinks.
void statLabels(kit::RectTransform& body, kit::RectTransform& content, float height);

} // namespace rw::battlescreen
