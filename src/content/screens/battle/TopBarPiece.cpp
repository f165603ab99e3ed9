/*
 * Builds the battle's top bar: chapter and countdown in the middle, gold and kills on the left,
 * the pause button on the right and the level bar at the bottom. The pieces start with placeholder
 * texts and get a view component, and the GameStatsPanelView on the root collects pointers to
 * those views. The node names matter beyond this code, because FitBattleScreenToEventMap finds
 * "Body", "Chapter" and "Countdown" by name to replace the two labels.
 */
#include "content/screens/battle/BattlePieces.h"
#include "interface/battle/ChapterTextView.h"
#include "interface/battle/GameStatsPanelView.h"
#include "interface/battle/GoldGameTextView.h"
#include "interface/battle/KillTextView.h"
#include "interface/battle/LevelSliderView.h"
#include "interface/battle/LevelTextView.h"
#include "interface/battle/SettingsOpenButtonView.h"
#include "interface/battle/TimerTextView.h"

namespace rw::battlescreen {

namespace {
constexpr float kBarHeight = 700.0f;
constexpr glm::vec2 kLevelBarSize{1500.0f, 120.0f};
constexpr float kCountdownSize = 150.0f; // the heaviest number on screen
} // namespace

GameStatsPanelView& topBar(RectTransform& parent) {
    RectTransform& root = kit::node(parent, "TopBar");
    root.SetAnchors({0, 1}, {1, 1});
    root.pivot = {0.5f, 1.0f};
    // The anchors span the parent's width, so 0 means exactly that width, while 700 is the full
    // height.
    root.sizeDelta = {0.0f, kBarHeight};
    root.Owner().AddComponent<engine::ui::Image>().color = {0, 0, 0, 0};
    RectTransform& body = kit::node(root, "Body");
    body.Stretch(kit::Theme::Default().padding * 0.5f);
    auto& bar = root.Owner().AddComponent<GameStatsPanelView>();

    engine::ui::Label& chapter = kit::label(body, "Chapter", "Chapter 1", kit::TextStyle::Title);
    engine::ui::RectOf(chapter.Owner())->Place({0.5f, 1.0f}, {1400.0f, 190.0f}, {0.0f, -20.0f});
    shrinkToFit(chapter);
    bar.chapterTextView = &chapter.Owner().AddComponent<ChapterTextView>();

    engine::ui::Label& countdown = kit::label(body, "Countdown", "00:00", kit::TextStyle::Amount);
    // Has to precede shrinkToFit, which takes the size of that moment as its maximum.
    countdown.fontSize = kCountdownSize;
    shrinkToFit(countdown);
    engine::ui::RectOf(countdown.Owner())->Place({0.5f, 1.0f}, {1000.0f, 200.0f}, {0.0f, -220.0f});
    bar.timerTextView = &countdown.Owner().AddComponent<TimerTextView>();

    kit::ProgressBarParts level = kit::progressBar(body, "LevelBar", kLevelBarSize);
    level.rect.Place({0.5f, 0.0f}, kLevelBarSize, {0.0f, 30.0f});
    bar.levelSliderView = &level.rect.Owner().AddComponent<LevelSliderView>();
    engine::ui::Label& levelText = kit::label(level.rect, "Level", "1", kit::TextStyle::Amount);
    // Hangs outside the bar, off its left end.
    engine::ui::RectOf(levelText.Owner())->Place({0.0f, 0.5f}, {220.0f, 220.0f}, {-240.0f, 0.0f});
    bar.levelTextView = &levelText.Owner().AddComponent<LevelTextView>();

    kit::IconLabelParts gold = kit::iconLabel(body, "Gold", "coin", "0");
    gold.rect.Place({0.0f, 1.0f}, {600.0f, 180.0f}, {40.0f, -20.0f});
    bar.goldTextView = &gold.label.Owner().AddComponent<GoldGameTextView>();
    kit::IconLabelParts kills = kit::iconLabel(body, "Kills", "skull", "0");
    // 200 below the gold line; both are 180 high, so 20 stay free between them.
    kills.rect.Place({0.0f, 1.0f}, {600.0f, 180.0f}, {40.0f, -220.0f});
    bar.killTextView = &kills.label.Owner().AddComponent<KillTextView>();

    kit::ButtonParts pause = kit::iconButton(body, "Pause", "pause", kit::ButtonRole::Neutral);
    pause.rect.Place({1.0f, 1.0f}, glm::vec2(kit::Theme::Default().closeSize), {-40.0f, -20.0f});
    bar.settingsOpenView = &pause.rect.Owner().AddComponent<SettingsOpenButtonView>();
    return bar;
}

} // namespace rw::battlescreen
