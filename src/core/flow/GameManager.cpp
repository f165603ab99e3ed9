/*
 * Sets up the game scene's managers in a fixed order, decides whether a battle begins at once, and
 * then keeps the run's state from bus events. Control goes largely through EventManager:
 * DecideRunFlags and StartBattle raise GameStart, whose handler here runs the start chain before
 * the raise returns. Handlers share isGameStart, squadLevel, killCount and exp. Energy rests on
 * timeElapsedSinceLastSession and the record's LastSessionTime, which together credit time away as
 * well as time played. Load has to come before Save, because Save writes the members over the
 * record.
 */
#include "core/flow/GameManager.h"

#include "battlefield/enemies/EnemyManager.h"
#include "battlefield/maps/MapGenerator.h"
#include "battlefield/waves/WaveManager.h"
#include "characters/draft/CardManager.h"
#include "characters/draft/Level2CharacterCards.h"
#include "characters/items/ItemSpecificEfects.h"
#include "characters/squad/SquadManager.h"
#include "core/events/EventManager.h"
#include "core/events/IntArgs.h"
#include "core/events/StringArgs.h"
#include "core/flow/GameServicesManager.h"
#include "core/input/InternetController.h"
#include "core/pool/ObjectPool.h"
#include "core/presentation/UIManager.h"
#include "core/save/GameStartConsts.h"
#include "core/save/InGameConsts.h"
#include "core/save/PreferenceKeys.h"
#include "core/save/Preferences.h"
#include "core/save/SaveManager.h"
#include "core/save/SavesTerm.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "interface/battle/GamePanelView.h"
#include "interface/battle/LevelSliderView.h"
#include "interface/tutorial/TutorialMenu.h"
#include "menus/economy/StatsManager.h"
#include "menus/heroes/CharacterCardsOpenManager.h"
#include "menus/heroes/SkinManager.h"
#include "menus/missions/MissionManager.h"
#include "menus/statistics/AchievementManager.h"
#include "services/glue/AdsManager.h"
#include "services/glue/FirebaseManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace rw {

engine::Ref<GameManager> GameManager::Instance;

namespace {

constexpr const char* kRestartAdLabel = "RestartBattle";
constexpr const char* kRestartAdProduct = "restartBattleAd";

// Runs `step` on the manager when the scene has one.
template <class T, class F> void With(const engine::Ref<T>& manager, F&& step) {
    // A manager the scene lacks is passed over, and the steps after it still run.
    if (T* live = manager.Get()) step(*live);
}

int64_t Now() {
    return engine::World::Current().GetHost().clock->UnixSeconds();
}

// a - b without overflow: the difference of two extreme times is clamped.
int64_t SaturatingDifference(int64_t a, int64_t b) {
    int64_t out = 0;
    if (!__builtin_sub_overflow(a, b, &out)) return out;
    // An overflow with negative b means the true result is too large, otherwise it is too small.
    // For example, 5 minus the lowest 64-bit value gives the highest.
    return b < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

// Seconds as a whole number, truncated toward zero and saturated.
int64_t WholeSeconds(float seconds) {
    constexpr float kLimit = 9.2e18f; // just inside the 64-bit range
    // Infinity and NaN become 0 here; the clamp would let NaN through, and converting it to an
    // integer is undefined.
    if (!std::isfinite(seconds)) return 0;
    return static_cast<int64_t>(std::clamp(seconds, -kLimit, kLimit));
}

bool ParseSeconds(const std::string& text, int64_t& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, out);
    // The whole text has to be a number: "12x" stops before its end and is refused, as is a number
    // beyond 64 bits.
    return error == std::errc() && ptr == end;
}

void Raise(EventTypes type) {
    EventManager::InvokeEvent(type);
}

} // namespace

void GameManager::Awake() {
    GameManager* live = Instance.Get();
    if (live && live != this) {
        // Set before the destroy request, because OnEnable, OnDisable, Start and OnApplicationQuit
        // test it: a second manager neither registers handlers nor writes the session time.
        duplicate_ = true;
        engine::World::Current().Destroy(Owner());
        return;
    }
    Instance = this;
    auto& world = engine::World::Current();
    // The leading ::rw:: names the class, since the member of the same name hides it inside this
    // one.
    InternetController = world.FindObjectOfType<::rw::InternetController>();
    FirebaseManager = world.FindObjectOfType<::rw::FirebaseManager>();
    world.SetTargetFrameRate(kTargetFrameRate);
}

// Registration and removal share this list, so that each pair of owner and operation added is also
// the one taken out.
void GameManager::Listen(bool on) {
    auto bind = [on, this](EventTypes type, auto operation) {
        if (on)
            EventManager::RegisterEvent(type, this, operation);
        else
            EventManager::UnregisterEvent(type, this, operation);
    };
    bind(EventTypes::GameStart, &GameManager::GameStart);
    bind(EventTypes::Win, &GameManager::GameWin);
    bind(EventTypes::Lose, &GameManager::GameLose);
    bind(EventTypes::Resume, &GameManager::GameResume);
    bind(EventTypes::Pause, &GameManager::GamePause);
    bind(EventTypes::EarnExp, &GameManager::EarnExp);
    bind(EventTypes::LevelUp, &GameManager::LevelUp);
    bind(EventTypes::EnemyDead, &GameManager::KilledEnemy);
    bind(EventTypes::Portal, &GameManager::SelectedPortal);
    bind(EventTypes::TurnOffAds, &GameManager::TurnOffAds);
    bind(EventTypes::RewardedDone, &GameManager::RewardedDone);
}

void GameManager::OnEnable() {
    if (!duplicate_) Listen(true);
}

void GameManager::OnDisable() {
    if (!duplicate_) Listen(false);
}

void GameManager::Start() {
    if (duplicate_) return;
    CanDone = true;
    // Read before Initialize, which may start a run whose chain saves the session time; a save
    // made first would lose the time spent away.
    GetTime();
    Raise(EventTypes::OnMenuMusic);
    Initialize();
}

// --- the save slice

void GameManager::Load() {
    if (SaveManager* save = GameServicesManager::Record()) {
        noAds = save->NoAds;
        playerRecord = save->PlayerRecord;
    }
}

void GameManager::Save() {
    SaveManager* save = GameServicesManager::Record();
    if (!save) return;
    save->NoAds = noAds;
    save->PlayerRecord = playerRecord;
    save->Save();
}

void GameManager::Reset() {
    SaveManager* save = GameServicesManager::Record();
    if (!save) return;
    save->PlayerRecord = 0;
    save->Save();
}

// --- the set-up chain

void GameManager::Initialize() {
    // Comes first so that noAds and playerRecord hold the stored values before anything can call
    // Save.
    Load();
    With(AdsManagerr, [](AdsManager& m) { m.Initialize(); });
    isGameStart = false;
    With(ObjectPool, [](::rw::ObjectPool& m) { m.Initialize(); });
    With(StatsManager, [](::rw::StatsManager& m) { m.Initialize(); });
    With(CharacterCardsOpenManager, [](::rw::CharacterCardsOpenManager& m) { m.Initialize(); });
    With(SkinManager, [](::rw::SkinManager& m) { m.Load(); });
    With(SaveTerm, [](SavesTerm& m) { m.Load(); });
    With(MissionManager, [](::rw::MissionManager& m) { m.Initialize(); });
    With(UIManager, [](::rw::UIManager& m) { m.Initialize(); });
    With(AchievementManager, [](::rw::AchievementManager& m) {
        m.Load();
        m.OpenCharacterEvent();
    });
    // Runs after the managers above because it may start a battle on the spot, and it reads the
    // energy from StatsManager and the price from UIManager.
    DecideRunFlags();
    With(TutorialMenu, [](::rw::TutorialMenu& m) { m.Initialize(); });
}

void GameManager::DecideRunFlags() {
    auto& store = Preferences::Store();
    // Tested before the restart flag, so a revive wins. GameStart makes the same test and
    // therefore takes its branch for a continued run.
    if (store.GetString(InGameConsts::ADACTIVE) == PreferenceKeys::AD_ACTIVE) {
        // A revive was paid for: the stored run continues at once.
        With(UIManager, [](::rw::UIManager& m) {
            if (engine::SceneObject* panel = m.GetContinuePanel()) panel->SetActive(false);
        });
        Raise(EventTypes::GameStart);
        GetTime();
        if (rawCamera) rawCamera->SetActive(false);
        return;
    }
    if (store.GetInt(GameStartConsts::RESTART) != 1) return;
    // Cleared before the energy check, so one request counts once, even when the energy falls
    // short.
    store.SetInt(GameStartConsts::RESTART, 0);
    int32_t energy = StatsManager ? StatsManager->currentEnergy : 0;
    int32_t price = UIManager ? UIManager->energyCost : 0;
    // Energy equal to the price is enough: 5 against a price of 5 goes on to the battle. A missing
    // manager counts as 0.
    if (energy < price) {
        engine::Log::Info("paran yetmedi kardeşim");
        EventManager::InvokeEvent(EventTypes::RewardedEvent, StringArgs(kRestartAdLabel));
        // Set before the advertisement is asked for, because handlers run inside the raise and
        // RewardedDone compares its text with this value.
        productId = kRestartAdProduct;
        EventManager::InvokeEvent(EventTypes::RewardedAd, StringArgs(kRestartAdProduct));
        return;
    }
    if (rawCamera) rawCamera->SetActive(false);
    EventManager::InvokeEvent(EventTypes::BuyWithEnergy, IntArgs(price));
    StartBattle();
}

// Each raise finishes before the next, so squadLevel is already counted when GameStart sets up the
// managers.
void GameManager::StartBattle() {
    Raise(EventTypes::Pause);
    Raise(EventTypes::LevelUp);
    Raise(EventTypes::GameStart);
}

void GameManager::RewardedDone(EventArgs& args) {
    // The event also carries other products, and those are ignored. A record other than StringArgs
    // throws std::bad_cast.
    if (dynamic_cast<StringArgs&>(args).value != productId) return;
    if (rawCamera) rawCamera->SetActive(false);
    StartBattle();
}

// --- a run

void GameManager::GameStart() {
    auto& store = Preferences::Store();
    bool continues = store.GetInt(InGameConsts::SAVE_ACTIVE) != 0 ||
                     store.GetString(InGameConsts::ADACTIVE) == PreferenceKeys::AD_ACTIVE;
    if (continues) {
        RunStartChain();
        With(UIManager, [](::rw::UIManager& m) {
            if (GamePanelView* panel = m.GetGamePanelView()) panel->Initialize();
        });
        // A continued run goes live at once, while a new one ends its set-up with Pause and waits
        // for a later Resume.
        Raise(EventTypes::Resume);
    } else {
        // Its handlers finish before the chain loads anything, so the new run does not start from
        // the old run's state.
        Raise(EventTypes::ResetSave);
        RunStartChain();
        Raise(EventTypes::UpdateKillVisual);
        Raise(EventTypes::UpdateGameGoldVisual);
        Raise(EventTypes::Pause);
        // Written only after the chain has run, so an exception there leaves the flag unset. From
        // now on a GameStart continues this run.
        store.SetInt(InGameConsts::SAVE_ACTIVE, 1);
        store.SetString(InGameConsts::ADACTIVE, PreferenceKeys::AD_NOT_USED);
    }
    if (auto* bar = engine::World::Current().FindObjectOfType<LevelSliderView>()) bar->GameStart();
}

void GameManager::RunStartChain() {
    SaveSessionTime();
    With(Level2CharacterCards, [](::rw::Level2CharacterCards& m) { m.Initialize(); });
    // WaveManager has two turns: it loads before the map, squad and enemies are set up, and
    // initialises after all of them.
    With(WaveManager, [](::rw::WaveManager& m) { m.Load(); });
    With(UIManager, [](::rw::UIManager& m) { m.GameStart(); });
    With(MapGenerator, [](::rw::MapGenerator& m) { m.Initialize(); });
    With(ItemSpecificEfects, [](::rw::ItemSpecificEfects& m) { m.Initialize(); });
    With(SquadManager, [](::rw::SquadManager& m) { m.Initialize(); });
    With(CardManager, [](::rw::CardManager& m) { m.Initialize(); });
    With(EnemyManager, [](::rw::EnemyManager& m) {
        // Registered again, after the managers before it, for this run.
        m.OnDisable();
        m.OnEnable();
    });
    With(WaveManager, [](::rw::WaveManager& m) { m.Initialize(); });
}

void GameManager::GamePause() {
    isGameStart = false;
}

void GameManager::GameResume() {
    isGameStart = true;
}

void GameManager::LevelUp() {
    // The run stays halted from the level-up until something raises Resume.
    isGameStart = false;
    squadLevel += 1;
}

void GameManager::GameEnd() {
    // Raised on the bus instead of calling GamePause, so that other listeners to Pause stop as
    // well.
    Raise(EventTypes::Pause);
}

void GameManager::GameWin() {
    GameEnd();
    IsSelectedPortal = false;
}

void GameManager::GameLose() {
    GameEnd();
}

void GameManager::SelectedPortal(EventArgs&) {
    IsSelectedPortal = true;
}

void GameManager::KilledEnemy(EventArgs&) {
    killCount += 1;
}

void GameManager::EarnExp(EventArgs& args) {
    exp += dynamic_cast<IntArgs&>(args).value;
}

void GameManager::TurnOffAds() {
    noAds = true;
    Save();
}

// --- energy

void GameManager::GetTime() {
    SaveManager* save = GameServicesManager::Record();
    int64_t stored = 0;
    // Without a record or a readable time the elapsed time keeps its current value.
    if (!save || !ParseSeconds(save->LastSessionTime, stored)) return;
    // Negative if the clock was set back; UpdateEnergy then grants nothing and shows 0 until the
    // count has climbed above zero again.
    timeElapsedSinceLastSession = static_cast<float>(SaturatingDifference(Now(), stored));
}

// Turns elapsed seconds into energy. With an interval of 300, for instance, 650 counted seconds
// give 2 units and leave 50 towards the next.
void GameManager::UpdateEnergy() {
    int32_t energy = StatsManager ? StatsManager->currentEnergy : 0;
    float dt = engine::World::Current().Time().deltaTime;
    // At or above the cap the count is held at zero, so no time builds up while the energy is
    // full.
    float counted = energy < kMaxRegeneratedEnergy ? timeElapsedSinceLastSession + dt : 0.0f;
    timeElapsedSinceLastSession = counted;
    float remainder = std::fmod(counted, energyUpdateInterval);
    // Capped before the conversion: more units than the cap could never be granted anyway.
    float units = std::floor(counted / energyUpdateInterval);
    // Infinite time yields the cap and NaN yields 0, as neither can be converted to an integer.
    int32_t n = std::isfinite(units) ? static_cast<int32_t>(std::clamp(units, 0.0f, float(kMaxRegeneratedEnergy)))
                                     : (units > 0 ? kMaxRegeneratedEnergy : 0);
    if (n > 0) {
        // Grants only what fits under the cap: with a cap of 30, say, 29 energy and 2 units give
        // 1.
        int32_t amount = std::clamp(energy + n, 0, kMaxRegeneratedEnergy) - energy;
        timeElapsedSinceLastSession = std::isfinite(remainder) ? remainder : 0.0f;
        // The save that stores the energy also stores how much of the next unit is counted, so
        // the same time is never credited twice.
        if (SaveManager* save = GameServicesManager::Record())
            save->LastSessionTime =
                std::to_string(SaturatingDifference(Now(), WholeSeconds(timeElapsedSinceLastSession)));
        EventManager::InvokeEvent(EventTypes::EarnEnergy, IntArgs(amount));
    }
    // These are the seconds already counted towards the next unit, not the seconds still to wait.
    float shown = std::isfinite(remainder) ? std::max(remainder, 0.0f) : 0.0f;
    EventManager::InvokeEvent(EventTypes::UpdateEnergyTimer, IntArgs(static_cast<int32_t>(shown)));
}

void GameManager::SaveSessionTime() {
    SaveManager* save = GameServicesManager::Record();
    if (!save) return;
    // Stores the present moved back by the uncredited time: after 600 seconds away at time 1600 it
    // writes 1000, so the next GetTime finds those seconds again.
    save->LastSessionTime = std::to_string(SaturatingDifference(Now(), WholeSeconds(timeElapsedSinceLastSession)));
    save->Save();
}

void GameManager::OnApplicationQuit() {
    if (duplicate_) return;
    // During a run the elapsed time is taken afresh from the record, so the save below writes
    // about the same moment back and the time since then still counts.
    if (isGameStart) GetTime();
    SaveSessionTime();
}

} // namespace rw
