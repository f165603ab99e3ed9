// The ultimate's area hit of the mages: one roll for the whole blast (ultimate power, berserker
// doubling, the critical step), then every enemy struck in order, each hit followed by the hero's
// life-steal heal.
#pragma once
#include <vector>

namespace rw {

class PlayerController;
class EnemyController;

class HeroAreaHit {
public:
    // Strikes every victim that is still alive with one roll of the hero's ultimate power. A hit
    // may end the chapter (a boss's death) and with it the others, so each is tested before its turn.
    static void Strike(PlayerController& hero, const std::vector<EnemyController*>& victims);
};

} // namespace rw
