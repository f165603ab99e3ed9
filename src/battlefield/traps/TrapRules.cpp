// The traps' shared rules.
#include "battlefield/traps/TrapRules.h"

#include "battlefield/waves/WaveManager.h"
#include "characters/heroes/PlayerController.h"
#include "characters/squad/SquadManager.h"
#include "core/flow/GameManager.h"
#include "core/presentation/AudioManager.h"
#include "core/presentation/SoundBank.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Directions.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace rw {

namespace {
// The field clamp comes first, then the band. With a band of 6, 55 becomes 40, 3 becomes 6, -2
// becomes -6, and exactly 6 stays. The band must not exceed kFieldHalfSize, or the push would
// leave the field.
float ClampCoordinate(float value, float band) {
    float clamped = std::clamp(value, -TrapRules::kFieldHalfSize, TrapRules::kFieldHalfSize);
    if (clamped > -band && clamped < band) return value < 0.0f ? -band : band;
    return clamped;
}
} // namespace

// Damage 7 in chapter 3 with divisor 10 gives 21 / 10 + 7 = 9.1; chapter 0 gives the plain 7. The
// integer product must fit in 32 bits.
float TrapRules::ScaledDamage(int32_t damage, int32_t chapter, float divisor) {
    return static_cast<float>(damage * chapter) / divisor + static_cast<float>(damage);
}

int32_t TrapRules::Steps(int32_t chapter, int32_t perStep) {
    // A step size of 0 would divide by zero; the tuning's default is 0, so it means "never".
    return perStep > 0 ? chapter / perStep : 0;
}

glm::vec3 TrapRules::ClampToRange(glm::vec3 position, float band) {
    return {ClampCoordinate(position.x, band), position.y, ClampCoordinate(position.z, band)};
}

glm::vec3 TrapRules::GetClosestPointOnLine(glm::vec3 lineStart, glm::vec3 lineEnd, glm::vec3 point) {
    return engine::ClosestPointOnFlatSegment(lineStart, lineEnd, point);
}

std::vector<PlayerController*> TrapRules::GetEnemiesInLine(glm::vec3 lineStart, glm::vec3 direction, float magnitude,
                                                           float lineThickness) {
    std::vector<PlayerController*> found;
    SquadManager* squad = Squad();
    if (!squad) return found;
    // The segment is magnitude units long only if direction has length 1.
    glm::vec3 lineEnd = lineStart + direction * magnitude;
    for (const auto& member : squad->Players) {
        PlayerController* hero = member.Get();
        if (!hero) continue;
        glm::vec3 position = hero->Owner().Position();
        // The distance is three-dimensional, so a height difference counts too. The edge is
        // included: a thickness of 2.5 takes in a hero at 1.25.
        if (glm::distance(position, GetClosestPointOnLine(lineStart, lineEnd, position)) <= lineThickness / 2.0f)
            found.push_back(hero);
    }
    return found;
}

// The fallback of 0 leaves a trap at its base damage with no added steps.
int32_t TrapRules::Chapter() {
    GameManager* game = GameManager::Instance.Get();
    WaveManager* waves = game ? game->WaveManager.Get() : nullptr;
    return waves ? waves->WaveCount : 0;
}

// False without a game manager, which holds a tentacle back from lashing and sinking.
bool TrapRules::IsRunning() {
    GameManager* game = GameManager::Instance.Get();
    return game && game->isGameStart;
}

SquadManager* TrapRules::Squad() {
    GameManager* game = GameManager::Instance.Get();
    return game ? game->SquadManager.Get() : nullptr;
}

void TrapRules::PlayOn(engine::AudioSource* source, const AssetRef& clip) {
    if (!source) return;
    // The clip is set before the test, so a name that finds nothing does not replay the previous
    // clip.
    source->SetClip(SoundBank::Shared().Find(clip));
    if (source->Clip()) source->Play();
}

void TrapRules::PlayEffect(const AssetRef& clip) {
    GameManager* game = GameManager::Instance.Get();
    // With no audio manager the effect is skipped silently.
    if (AudioManager* audio = game ? game->AudioManager.Get() : nullptr) audio->PlaySoundEffect(clip);
}

void TrapRules::SetDynamicSource(engine::AudioSource* source) {
    GameManager* game = GameManager::Instance.Get();
    if (AudioManager* audio = game ? game->AudioManager.Get() : nullptr) audio->dynamicSource = source;
}

} // namespace rw
