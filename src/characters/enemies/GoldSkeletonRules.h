// The rules both gold skeletons share: a random size per life, an orb in 36 deaths of 100, and a
// level-up in place that keeps speed, size and state.
#pragma once

namespace rw {

class EnemyController;
class CharacterEffect;

namespace goldskeleton {
inline constexpr float kMinScale = 1.0f;
inline constexpr float kMaxScale = 1.5f;
inline constexpr int kOrbChance = 35; // a draw of 0-99 at or below this drops the orb

void DrawScale(EnemyController& enemy);
bool DrawsOrb();
void LevelUpInPlace(EnemyController& enemy, CharacterEffect* particle);
} // namespace goldskeleton

} // namespace rw
