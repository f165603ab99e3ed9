// The weekly rewards panel: six day cells in two rows and the wide seventh-day cell below, each with
// its currency pictures, hero or chest picture, highlight, tick and claim button.
#include "content/screens/battle/BattlePieces.h"
#include "content/screens/menus/MenuPieces.h"
#include "menus/rewards/WeeklyRewardsButtonView.h"
#include "menus/rewards/WeeklyRewardsPanelView.h"
#include "menus/rewards/WeeklyRewardsTemplateView.h"

#include <string>

namespace rw::menuscreen {
namespace {

// Builds the weekly rewards popup, hidden, with seven day cells whose views are stored in day
// order. A cell is made with the pictures for every kind of reward it could show, and those start
// switched off, so showing a reward means turning on the right picture and setting the text. The
// panel view gets the settings, the cells and the close button, and the close click leads back to
// its ClosePanel.
constexpr glm::vec2 kBodySize{2400.0f, 2900.0f};
constexpr glm::vec2 kCellSize{680.0f, 820.0f};
constexpr glm::vec2 kWideCellSize{2140.0f, 700.0f};
constexpr float kCellGap = 50.0f;
constexpr float kPictureSize = 300.0f;
constexpr float kTickSize = 200.0f;
constexpr glm::vec2 kTextSize{620.0f, 200.0f};
constexpr glm::vec4 kLight{1.0f, 0.93f, 0.45f, 0.35f};

// The picture starts hidden and sits 60 above the cell's middle, which leaves room for the text at
// the bottom. Callers turn on the one they need.
engine::ui::Image& picture(RectTransform& cell, const char* name, const char* icon) {
    engine::ui::Image& image = kit::icon(cell, name, icon, kPictureSize);
    image.Owner().GetComponent<RectTransform>()->anchoredPosition = {0.0f, 60.0f};
    image.Owner().SetActive(false);
    return image;
}

// The day counts from 0 while the names and titles count from 1, so day 6 gives "Day7", "Day 7"
// and "7. Gün". The position is measured from the top middle of the parent.
WeeklyRewardsTemplateView& dayCell(RectTransform& parent, int day, glm::vec2 size, glm::vec2 position) {
    const kit::Theme& theme = kit::Theme::Default();
    kit::ButtonParts face = kit::button(parent, "Day" + std::to_string(day + 1), "", kit::ButtonRole::Act, size);
    face.rect.Place({0.5f, 1.0f}, size, position);
    if (face.label) face.label->Owner().SetActive(false);
    auto& cell = face.rect.Owner().AddComponent<WeeklyRewardsTemplateView>();
    cell.frame = face.face;
    // Both faces are kept in the cell so that its frame can change between them without asking the
    // theme again. The button is built with the Act face, so a new cell starts out on the green
    // one.
    cell.green = theme.Button(kit::ButtonRole::Act).image;
    cell.gray = theme.Button(kit::ButtonRole::Neutral).image;

    // The glows are sized from the cell's height, so the wide cell gets smaller ones: 560 here for
    // a height of 700, against 656 for 820.
    engine::ui::Image& light = kit::icon(face.rect, "Light", "glow", size.y * 0.8f);
    light.color = kLight;
    cell.lightImage = light;
    engine::ui::Image& outer = kit::icon(face.rect, "OuterLight", "glow", size.y);
    outer.color = kLight;
    cell.outerLightImage = outer;
    cell.turningLightImage = kit::icon(face.rect, "TurningLight", "glow", size.y * 0.6f).Owner();

    engine::ui::Label& title = battlescreen::bilingualLabel(face.rect, "Day", "Day " + std::to_string(day + 1),
                                                            std::to_string(day + 1) + ". Gün", kit::TextStyle::Small);
    title.Owner().GetComponent<RectTransform>()->Place({0.5f, 1.0f}, {size.x - 40.0f, 110.0f}, {0.0f, -20.0f});

    cell.goldImage = picture(face.rect, "Gold", "coin");
    cell.diamondImage = picture(face.rect, "Diamond", "diamond");
    cell.energyImage = picture(face.rect, "Energy", "energy");
    RectTransform& holder = kit::node(face.rect, "CharacterHolder", glm::vec2(kPictureSize));
    holder.anchoredPosition = {0.0f, 60.0f};
    cell.rectMask = holder.Owner().AddComponent<engine::ui::Mask>();
    cell.characterImage = picture(holder, "Character", "hero");
    // The holder is already raised by 60, so the offset that picture() sets is taken back. Left
    // in, it would push the hero 60 up inside a mask of the picture's own size and cut off its
    // top.
    cell.characterImage->Owner().GetComponent<RectTransform>()->anchoredPosition = {0.0f, 0.0f};

    engine::ui::Label& text = kit::label(face.rect, "Text", "", kit::TextStyle::Body);
    text.Owner().GetComponent<RectTransform>()->Place({0.5f, 0.0f}, kTextSize, {0.0f, 30.0f});
    battlescreen::shrinkToFit(text);
    text.wrap = true;
    cell.text = text;
    engine::ui::Image& tick = kit::icon(face.rect, "Tick", "tick", kTickSize);
    tick.Owner().GetComponent<RectTransform>()->Place({1.0f, 1.0f}, glm::vec2(kTickSize), {-20.0f, -20.0f});
    cell.tickImage = tick.Owner();
    cell.button = face.rect.Owner().AddComponent<WeeklyRewardsButtonView>();
    // A new cell can't be clicked; its button has to be enabled before the day can be claimed.
    face.button.SetEnabled(false);
    return cell;
}

} // namespace

WeeklyRewardsPanelView& weeklyRewardsPopup(RectTransform& parent, const WeeklyRewardsSettings& settings) {
    kit::PopupParts popup = kit::popup(parent, "WeeklyRewards", "Weekly Rewards", kBodySize);
    battlescreen::bilingualCaption(popup.title, "Weekly Rewards", "Haftalık Ödüller");
    auto& view = popup.root.Owner().AddComponent<WeeklyRewardsPanelView>();
    view.weeklyRewardsSettings = settings;
    auto& close = popup.close.Owner().AddComponent<ButtonViewBase>();
    close.buttonType = ButtonType::CloseButton;
    view.button = close;
    // The lambda holds the view component itself and not a local of this function, so it still
    // works after the return, for as long as the view exists.
    popup.close.onClick.AddListener(
        &view, "ClosePanel", [&view] { view.ClosePanel(); }, /*persistent=*/true);
    for (int day = 0; day < 6; ++day) {
        const int column = day % 3;
        const int row = day / 3;
        // Steps are 680 + 50 = 730 across and 820 + 50 = 870 down, with column 1 in the centre.
        // Day 4 has column 1 and row 1 and lands at (0, -870); day 0 lands at (-730, 0).
        const glm::vec2 at{(column - 1) * (kCellSize.x + kCellGap), -row * (kCellSize.y + kCellGap)};
        view.weeklyRewardsTemplateView.emplace_back(dayCell(popup.content, day, kCellSize, at));
    }
    // Added last so that index 6 is the seventh day. It sits below two rows, at -1740, and its
    // width of 2140 equals three cells and two gaps, so its edges line up with theirs.
    view.weeklyRewardsTemplateView.emplace_back(
        dayCell(popup.content, 6, kWideCellSize, {0.0f, -2.0f * (kCellSize.y + kCellGap)}));
    popup.root.Owner().SetActive(false);
    return view;
}

} // namespace rw::menuscreen
