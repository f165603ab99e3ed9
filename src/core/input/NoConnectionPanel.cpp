/*
 * Picks the message and plays the opening animation whenever the panel is enabled.
 */
#include "core/input/NoConnectionPanel.h"

#include "core/presentation/UIAnimationManager.h"
#include "interface/views/TextViewBase.h"

namespace rw {

void NoConnectionPanel::OnEnable() {
    Initialize();
    if (message && !messages.empty()) {
        int language = TextViewBase::CurrentLanguage();
        // A language outside the list uses the first message: with two messages, 2 or -1 gives
        // index 0.
        size_t index = language > 0 && static_cast<size_t>(language) < messages.size() ? language : 0;
        message->SetText(messages[index]);
    }
    if (image && rectTransform) UIAnimationManager::ScaleAnimation(*image, *rectTransform, true, kDim, kOpenSeconds);
}

} // namespace rw
