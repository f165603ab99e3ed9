// The automatic player's loop: read the screen, do what a player would do there, let time run.
#include "playtest/autoplay/AutoPlayer.h"

#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace playtest {

namespace {

constexpr float kDecisionSeconds = 0.1f;          // between two looks at the battlefield
constexpr float kSettleSeconds = 0.3f;            // for a popup to open or close after a tap
constexpr float kStickPixels = 70.0f;             // how far the finger pushes the joystick
constexpr glm::vec2 kStickCentre{270.0f, 780.0f}; // in the joystick's area, the lower part of the view
constexpr float kFightSeconds = 2.5f;             // of each turn spent standing to fight
constexpr float kGatherSeconds = 1.0f;            // of each turn spent on the orbs nearby
constexpr float kFightShotSeconds = 5.0f;         // between two photographs of a chapter
constexpr int kMergeCount = 3;                    // heroes of one kind that merge into its "Big" form
constexpr int kSquadKinds = 5;                    // hero kinds the player gathers before preferring skills

bool HasActive(const engine::SceneObject& card, std::string_view badge) {
    const engine::SceneObject* found = card.Find(badge);
    return found && found->ActiveInHierarchy();
}

} // namespace

AutoPlayer::AutoPlayer(Driver& driver, AutoPlayOptions options)
    : driver_(driver), options_(options), reader_(driver), random_(static_cast<unsigned>(driver.Seed())) {
    report_.seed = driver.Seed();
    report_.profile = options_.profile.Name();
    report_.idle = options_.idle;
}

RunReport AutoPlayer::Play() {
    options_.profile.Store(driver_);
    const int64_t startFrames = driver_.Frames();
    while (!finished_) {
        clock_ = static_cast<float>(driver_.Frames() - startFrames) * driver_.FrameSeconds();
        Screen screen = reader_.Current();
        NoteProgress(screen);
        if (clock_ - lastProgress_ > options_.stallSeconds) {
            report_.stalled =
                fmt::format("no progress for {:.0f} s on the {} screen", options_.stallSeconds, ScreenName(screen));
            break;
        }
        if (clock_ > options_.limitSeconds) {
            report_.stalled = fmt::format("the run had not ended after {:.0f} s", options_.limitSeconds);
            break;
        }
        Act(screen);
    }
    Steer(std::nullopt);
    report_.game_seconds = clock_;
    report_.errors = driver_.Errors();
    report_.error_lines = driver_.ErrorLines();
    return report_;
}

void AutoPlayer::PlayFor(float seconds) {
    endless_ = true;
    const int64_t until = driver_.Frames() + static_cast<int64_t>(std::ceil(seconds / driver_.FrameSeconds()));
    while (driver_.Running() && driver_.Frames() < until) {
        clock_ = static_cast<float>(driver_.Frames()) * driver_.FrameSeconds();
        Act(reader_.Current());
    }
    Steer(std::nullopt);
}

void AutoPlayer::NoteProgress(Screen screen) {
    if (screen != lastScreen_) {
        if (lastScreen_ == Screen::PortalRoom) ++report_.portals_taken;
        // The shop follows every chapter won but the last; an advertisement over it or a card
        // picked in it shows the shop again, which is the same chapter.
        if (screen == Screen::Fighting) chapterCounted_ = false;
        if (screen == Screen::ItemShop && !chapterCounted_) {
            Log("won, {} kills", report_.kills);
            ++report_.chapters_won;
            chapterCounted_ = true;
        }
        lastScreen_ = screen;
        lastProgress_ = clock_;
        shotPending_ = true;
    }
    if (report_.kills != lastKills_) {
        lastKills_ = report_.kills;
        lastProgress_ = clock_;
    }
}

void AutoPlayer::NoteSquad(const BattleView& view) {
    std::map<std::string, int> squad;
    for (const std::string& kind : view.heroKinds)
        ++squad[kind];
    if (squad == squad_) return;
    for (const auto& [kind, count] : squad)
        if (count > squad_[kind]) Log("{} joined, {} of its kind", kind, count);
    for (const auto& [kind, count] : squad_)
        if (count > squad[kind]) Log("{} left, {} of its kind, {} kills", kind, squad[kind], report_.kills);
    std::erase_if(squad, [](const auto& entry) { return entry.second == 0; });
    squad_ = std::move(squad);
    // The heroes that stand, not those once picked, are what a merge is built on: a fallen one
    // has to be picked again.
    heroPicks_ = squad_;
}

void AutoPlayer::Photograph(Screen screen) {
    if (!shotPending_ || options_.shotsDir.empty()) return;
    shotPending_ = false;
    std::filesystem::create_directories(options_.shotsDir);
    driver_.SaveScreenshot(options_.shotsDir / fmt::format("{:03}-{}.png", shots_++, ScreenName(screen)));
}

void AutoPlayer::Act(Screen screen) {
    // A popup is photographed once it has opened, just before it is tapped; other screens at once.
    bool popup = screen == Screen::CardPick || screen == Screen::ItemShop || screen == Screen::GameEnd;
    if (!popup) Photograph(screen);
    if (screen != Screen::Fighting && screen != Screen::PortalRoom) Steer(std::nullopt);
    switch (screen) {
    case Screen::Terms:
        TapEnding("AcceptButton");
        break;
    case Screen::MenuPopup:
        CloseTopPopup();
        break;
    case Screen::Menu:
        if (battleStarted_ && !endless_) {
            report_.menu_gold_after = MenuGold();
            finished_ = true; // back in the menu after the game-end screen
        } else {
            report_.menu_gold_before = MenuGold();
            StartBattle();
        }
        break;
    case Screen::Advert:
        // Watched to its end, then closed; the store's sheet is turned down: no money is spent.
        if (!TapEnding("AdCard/Close")) TapEnding("StoreSheet/Cancel");
        break;
    case Screen::Continue:
        TapEnding("CancelButton"); // a run left over from an earlier session: start afresh
        break;
    case Screen::CardPick:
        PickCard();
        break;
    case Screen::ItemShop:
        Shop();
        break;
    case Screen::PortalRoom:
        TakePortal();
        break;
    case Screen::Fighting:
        Fight();
        break;
    case Screen::GameEnd:
        ReadGameEnd();
        break;
    case Screen::Starting:
    case Screen::Other:
        Wait(kDecisionSeconds);
        break;
    }
}

void AutoPlayer::Wait(float seconds) {
    driver_.RunFor(seconds);
}

void AutoPlayer::TapControl(const engine::ui::UiElement& control) {
    Photograph(lastScreen_);
    driver_.Tap(control.screenRect.Center());
    Wait(kSettleSeconds);
}

bool AutoPlayer::TapEnding(std::string_view suffix) {
    std::optional<engine::ui::UiElement> control = reader_.Control(suffix);
    if (!control) {
        Wait(kDecisionSeconds);
        return false;
    }
    TapControl(*control);
    return true;
}

void AutoPlayer::CloseTopPopup() {
    // A reward shown is collected; otherwise the topmost popup's close button, the last one drawn, is used.
    if (std::optional<engine::ui::UiElement> collect = reader_.Control("/Collect")) {
        TapControl(*collect);
        return;
    }
    std::optional<engine::ui::UiElement> close;
    for (engine::ui::UiElement& control : reader_.Controls())
        if (control.path.ends_with("/Close")) close = std::move(control);
    if (close)
        TapControl(*close);
    else
        Wait(kDecisionSeconds);
}

int AutoPlayer::MenuGold() const {
    engine::SceneObject* menu = reader_.Shown("Canvas", "Menu");
    engine::SceneObject* gold = menu ? menu->Find("TopBar/Gold") : nullptr;
    return NumberIn(ScreenReader::TextIn(gold, "Label")).value_or(-1);
}

void AutoPlayer::StartBattle() {
    if (TapEnding("BattleButton")) battleStarted_ = true;
}

int AutoPlayer::CardScore(const engine::SceneObject& card) {
    std::uniform_int_distribution<int> tieBreak(0, 9);
    int score = tieBreak(random_);
    if (HasActive(card, "HeroBadge")) {
        auto found = heroPicks_.find(ScreenReader::TextIn(&card, "Title"));
        int picked = found == heroPicks_.end() ? 0 : found->second;
        bool roomForKind = static_cast<int>(heroPicks_.size()) < kSquadKinds;
        if (picked > 0 && picked < kMergeCount) return score + 100 + picked * 10; // toward a merge
        return score + (roomForKind ? 70 : 20);
    }
    if (HasActive(card, "SkillBadge")) return score + 50;
    return score + 40;
}

void AutoPlayer::PickCard() {
    std::optional<engine::ui::UiElement> best;
    int bestScore = -1;
    std::string bestName;
    std::string bestPath;
    bool bestIsHero = false;
    for (int id = 0; id < 3; ++id) {
        std::string path = fmt::format("Cards/Card{}", id);
        std::optional<engine::ui::UiElement> card = reader_.Control(path);
        if (!card || !card->object) continue;
        int score = CardScore(*card->object);
        if (score > bestScore) {
            bestScore = score;
            bestName = ScreenReader::TextIn(card->object.Get(), "Title");
            bestPath = std::move(path);
            bestIsHero = HasActive(*card->object, "HeroBadge");
            best = std::move(card);
        }
    }
    if (!best) {
        Wait(kDecisionSeconds); // still opening, or closing after a pick
        return;
    }
    TapControl(*best);
    // A picked card stops taking taps as the popup closes; one that still takes them missed the
    // tap (it came while the popup grew in) and is tried again at the next look.
    if (reader_.Control(bestPath)) return;
    Log("picked {}", bestName);
    ++report_.cards_picked;
    report_.picks.push_back(bestName);
    if (bestIsHero) ++heroPicks_[bestName];
    // The first pick opens the run; the next one is the squad's first level-up.
    if (report_.cards_picked == 2 && firstChapterStart_) report_.first_level_up_seconds = clock_ - *firstChapterStart_;
}

int AutoPlayer::ShopGold(const engine::SceneObject& shop) const {
    return NumberIn(ScreenReader::TextIn(shop.Find("Body/Content/Gold"), "Label")).value_or(0);
}

int AutoPlayer::DearestAffordableOffer(int gold, const bool (&tried)[kOffers]) const {
    int choice = -1;
    int choicePrice = -1;
    for (int i = 0; i < kOffers; ++i) {
        std::optional<engine::ui::UiElement> offer = reader_.Control(fmt::format("Offer{}/Inner/Buy", i));
        if (tried[i] || !offer || !offer->object) continue;
        std::optional<int> price = NumberIn(ScreenReader::TextIn(offer->object->Find("Price"), "Label"));
        if (price && *price <= gold && *price > choicePrice) {
            choice = i;
            choicePrice = *price;
        }
    }
    return choice;
}

void AutoPlayer::Shop() {
    engine::SceneObject* shop = reader_.Shown("Canvas", "ItemShop");
    if (!shop || !reader_.Control("ItemShop/Body/Content/Next")) {
        Wait(kDecisionSeconds); // still opening
        return;
    }
    // The dearest offer the gold pays for, then the next, each tried once.
    bool tried[kOffers] = {};
    report_.shop_gold.push_back(ShopGold(*shop));
    for (int tap = 0; tap < kOffers; ++tap) {
        int gold = ShopGold(*shop);
        int choice = DearestAffordableOffer(gold, tried);
        if (choice < 0) break;
        tried[choice] = true;
        TapEnding(fmt::format("Offer{}/Inner/Buy", choice));
        if (ShopGold(*shop) >= gold) continue;
        ++report_.items_bought;
        if (report_.first_item_chapter < 0) report_.first_item_chapter = report_.chapters_won;
    }
    TapEnding("ItemShop/Body/Content/Next");
}

void AutoPlayer::Fight() {
    // A long chapter is photographed now and then, not only as it begins.
    if (clock_ >= nextFightShot_) {
        shotPending_ = true;
        Photograph(Screen::Fighting);
        nextFightShot_ = clock_ + kFightShotSeconds;
    }
    BattleView view = reader_.Battle();
    if (!firstChapterStart_) firstChapterStart_ = clock_;
    if (view.bigHeroes > 0 && report_.first_merge_chapter < 0) report_.first_merge_chapter = report_.chapters_won + 1;
    NoteSquad(view);
    if (std::optional<int> kills = NumberIn(ScreenReader::TextIn(reader_.Shown("Canvas", "Kills"), "Label")))
        report_.kills = *kills;
    // By turns: a spell of fighting, then a short walk for the orbs around the squad.
    float turn = std::fmod(clock_, kFightSeconds + kGatherSeconds);
    Steer(options_.idle ? std::nullopt : steering_.Decide(view, turn >= kFightSeconds));
    Wait(kDecisionSeconds);
}

void AutoPlayer::TakePortal() {
    BattleView view = reader_.Battle();
    std::optional<glm::vec2> goal;
    for (glm::vec2 portal : view.portals)
        if (!goal || glm::length(portal - view.squad) < glm::length(*goal - view.squad)) goal = portal;
    Steer(goal ? Steering::Toward(view.squad, *goal, 0.0f) : std::nullopt);
    Wait(kDecisionSeconds);
}

void AutoPlayer::ReadGameEnd() {
    std::optional<engine::ui::UiElement> next = reader_.Control("GameEnd/Body/Content/Continue");
    if (!next) {
        Wait(kDecisionSeconds); // still opening
        return;
    }
    engine::SceneObject* end = reader_.Shown("Canvas", "GameEnd");
    report_.victory = reader_.Shown("Canvas", "Victory") != nullptr;
    if (std::optional<int> chapter = NumberIn(ScreenReader::TextIn(end, "Chapter"))) {
        // A won run names the last chapter; a lost one the chapter it was lost in.
        report_.chapters_won = report_.victory ? *chapter : *chapter - 1;
        if (report_.victory) report_.chapters = *chapter;
    }
    Log("{}", report_.victory ? "victory" : "the squad fell");
    TapControl(*next);
    Wait(1.0f);
}

void AutoPlayer::Steer(std::optional<glm::vec2> ground) {
    if (!ground) {
        if (stickHeld_) driver_.PointerUp(kStickCentre);
        stickHeld_ = false;
        return;
    }
    if (!stickHeld_) {
        driver_.PointerDown(kStickCentre);
        driver_.Step();
        stickHeld_ = true;
    }
    // The view looks along +z: the ground's x is the screen's right, its z the screen's up.
    driver_.PointerMove(kStickCentre + glm::vec2(ground->x, -ground->y) * kStickPixels);
}

} // namespace playtest
