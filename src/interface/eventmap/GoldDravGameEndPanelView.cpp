// The event map's end panel.
#include "interface/eventmap/GoldDravGameEndPanelView.h"

#include "core/flow/GameManager.h"
#include "core/presentation/UIManager.h"
#include "core/save/PreferenceKeys.h"
#include "engine/base/Log.h"
#include "engine/platform/Host.h"
#include "engine/scene/World.h"
#include "interface/eventmap/EventTimerTextView.h"
#include "interface/views/TextViewBase.h"

#include <fmt/format.h>

namespace rw {

namespace {

// Through the interface manager's battle display; a scene without one reads its timer label itself.
float RemainingSeconds() {
    GameManager* game = GameManager::Instance.Get();
    if (::rw::UIManager* ui = game ? game->UIManager.Get() : nullptr) return ui->GetEventTimer();
    auto* timer = engine::World::Current().FindObjectOfType<EventTimerTextView>();
    return timer ? timer->chapterTimer : EventTimerTextView::kEventSeconds;
}

} // namespace

// Read as the timer reads: to the nearest millisecond, so that 95 s counted down in frames shows 01:35
// however the frames' float sum fell.
std::string GoldDravGameEndPanelView::TimeText(float playedSeconds, int language) {
    return (language == TextViewBase::kTurkish ? "Toplam Süre: " : "Total Time: ") +
           EventTimerTextView::FormatRemaining(playedSeconds);
}

std::string GoldDravGameEndPanelView::GoldText(int gold, int language) {
    return language == TextViewBase::kTurkish ? fmt::format("Toplanan Altın: {}", gold)
                                              : fmt::format("Collected Gold: {}", gold);
}

void GoldDravGameEndPanelView::Initialize() {
    PanelViewBase::Initialize();
    if (button) button->Initialize();
    engine::Log::Info("AÇILDIM MI ");
    int language = TextViewBase::CurrentLanguage();
    float played = EventTimerTextView::kEventSeconds - RemainingSeconds();
    engine::PreferenceStore* store = engine::World::Current().GetHost().preferences;
    int gold = store ? store->GetInt(PreferenceKeys::GOLD_DRAV_GOLD, 0) : 0;
    if (timeText) timeText->SetText(TimeText(played, language));
    if (goldText) goldText->SetText(GoldText(gold, language));
}

} // namespace rw
