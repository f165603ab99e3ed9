// StatsPanelOpenView: the page switch and the rows of the squad's stats.
#include "interface/stats/StatsPanelOpenView.h"

#include "characters/items/ItemSpecificEfects.h"
#include "core/flow/GameManager.h"
#include "interface/battle/RowCloner.h"
#include "interface/stats/StatsTemplateViewBase.h"
#include "interface/views/TextViewBase.h"

#include <cmath>
#include <fmt/format.h>

namespace rw {

namespace {

constexpr float kAttackSpeedScale = 50.0f;
constexpr float kSpeedScale = 25.0f;

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(shown);
}

// Cut toward zero, saturating, as every conversion of a stat to a whole number.
int32_t Cut(float value) {
    // std::clamp would let a NaN through, and converting it to an integer is undefined.
    if (std::isnan(value)) return 0;
    // Floats this large lie 128 apart, so 2^31 - 1 itself would round up to 2^31 and overflow the
    // cast.
    constexpr float kMax = 2147483520.0f; // the largest float below 2^31
    // -3.7 becomes -3, and 1e10 becomes 2147483520.
    return static_cast<int32_t>(std::clamp(std::trunc(value), -kMax, kMax));
}

} // namespace

// The order of this list is the order of the rows on the page. Values are cut to whole numbers
// while caps keep their fraction.
std::vector<StatsPanelOpenView::Entry> StatsPanelOpenView::Entries(const ItemSpecificEfects& pool,
                                                                   const PlayerCapSettings& caps, int32_t language) {
    const bool turkish = language == TextViewBase::kTurkish;
    // Scaling is done by the caller before the cut, so an attack speed of 1.25 becomes 62.5 and
    // then 62; cutting first would give 50.
    auto entry = [turkish](const char* english, const char* turkishName, float value, float cap) {
        return Entry{turkish ? turkishName : english, Cut(value), cap};
    };
    const auto f = [](int32_t v) { return static_cast<float>(v); };
    return {
        entry("Damage", "Hasar", pool.Damage, f(caps.Attack)),
        entry("Health", "Sağlık", pool.Health, f(caps.Health)),
        entry("Armor Radius", "Zırh Yarıçapı", pool.ArmorRadius, f(caps.Armor)),
        entry("Crit Chance", "Kritik Şans", pool.CritChance, f(caps.CritChance)),
        entry("Life Steal Rate", "Hayat Çalma Oranı", pool.LifeStealRate, f(caps.LifeSteal)),
        entry("HP Regen Value", "HP Yenilenme Değeri", pool.HpRegenValue, f(caps.HPRegen)),
        entry("Dodge Chance", "Kaçınma Şansı", pool.DodgeChance, f(caps.DodgeChance)),
        entry("Harvesting", "Hasat", pool.Harvesting, f(caps.HarvestingRange)),
        entry("Attack Speed", "Saldırı Hızı", pool.AttackSpeed * kAttackSpeedScale,
              caps.AttackSpeed * kAttackSpeedScale),
        entry("Speed", "Hız", pool.Speed * kSpeedScale, caps.MoveSpeed * kSpeedScale),
        entry("Ulti Power", "Ulti Gücü", pool.UltiPower, f(caps.UltiPower)),
        entry("Ulti Timer", "Ulti Zamanlayıcısı", pool.UltiTimer, f(caps.UltiSpeed)),
        entry("Skill Power", "Yetenek Gücü", pool.SkillPower, f(caps.SkillPower)),
        entry("Skill Speed", "Yetenek Hızı", pool.SkillSpeed, f(caps.SkillSpeed)),
        entry("Melee Power", "Yakın Dövüş Gücü", f(pool.MeleePower), f(caps.ClassAttack)),
        entry("Range Power", "Menzil Gücü", f(pool.RangePower), f(caps.ClassAttack)),
        entry("Elementalist Power", "Elementalist Gücü", f(pool.ElementalistPower), f(caps.ClassAttack)),
        entry("Support Power", "Destek Gücü", f(pool.SupportPower), f(caps.ClassAttack)),
    };
}

std::string StatsPanelOpenView::RowText(const Entry& entry) {
    // A value of 62 against a cap of 87.5 reads "62/87.5".
    return fmt::format("{}/{}", entry.value, entry.cap);
}

void StatsPanelOpenView::OnClickButton() {
    // The tab switches pages without the click feedback.
    SetShown(statsPanel, true);
    // From here the on and off markers are set as opposites of each other, so the tabs agree with
    // the page shown.
    SetShown(settingsPanel, false);
    SetShown(statsOn, true);
    SetShown(settingsOff, true);
    SetShown(settingsOn, false);
    // The tab hides its own object too, while statsOn takes over as the lit one.
    Owner().SetActive(false);
    SetShown(statsTemplate, false);
    // Old rows go before the refresh, which merely appends; without this a second click would list
    // the stats twice. The template is passed along because RefreshStatsUI still has to clone it.
    if (engine::SceneObject* rows = statsContainer.Get()) DestroyClones(*rows, statsTemplate.Get());
    RefreshStatsUI();
}

// Adds a full set of rows without clearing any, so a caller must empty the container first.
void StatsPanelOpenView::RefreshStatsUI() {
    GameManager* game = GameManager::Instance.Get();
    const ItemSpecificEfects* pool = game ? game->ItemSpecificEfects.Get() : nullptr;
    engine::SceneObject* rows = statsContainer.Get();
    engine::SceneObject* templ = statsTemplate.Get();
    // With the pool, container or template missing, no row is built.
    if (!pool || !rows || !templ) return;
    // The language is read at each refresh, so a change of language shows in the names the next
    // time the rows are built.
    for (const Entry& entry : Entries(*pool, pool->PlayerCaps, TextViewBase::CurrentLanguage())) {
        engine::SceneObject& clone = CloneRow(*templ, *rows);
        // The row is coloured by the cut value, not the raw stat: 0.6 is shown as 0 and comes out
        // white rather than green when the cap is above 0.
        if (auto* row = clone.GetComponent<StatsTemplateViewBase>())
            row->Initialize(entry.name, RowText(entry), static_cast<float>(entry.value), entry.cap);
    }
}

} // namespace rw
