/*
 * Rewrites the chapter label when a run starts, a portal jump starts or the text changes. The
 * number is read afresh each time and not kept here.
 */
#include "interface/battle/ChapterTextView.h"
#include "core/events/EventManager.h"

#include "interface/battle/BattleRefs.h"

#include <fmt/format.h>

namespace rw {

void ChapterTextView::TextEvent() {
    if (!textLabel) return;
    // The wave count starts at 0, so the first chapter reads "Chapter 1"; the label reads the same
    // without a wave manager.
    textLabel->SetText(
        fmt::format(fmt::runtime(battle::IsTurkish() ? "Bölüm {0}" : "Chapter {0}"), battle::WaveCount() + 1));
}

void ChapterTextView::OnEnable() {
    EventManager::RegisterEvent(EventTypes::GameStart, this, &ChapterTextView::TextEvent);
    EventManager::RegisterEvent(EventTypes::PortalJumpStart, this, &ChapterTextView::TextEvent);
    EventManager::RegisterEvent(EventTypes::TextChange, this, &ChapterTextView::TextEvent);
    Initialize();
}

void ChapterTextView::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::GameStart, this, &ChapterTextView::TextEvent);
    EventManager::UnregisterEvent(EventTypes::PortalJumpStart, this, &ChapterTextView::TextEvent);
    EventManager::UnregisterEvent(EventTypes::TextChange, this, &ChapterTextView::TextEvent);
}

} // namespace rw
