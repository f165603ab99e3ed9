// A battle held at full strength for measuring: the real game scene, a squad of ten heroes and
// every skill at its top level, fighting a horde that is topped up to a fixed size after each
// frame. Heroes are healed and the chapter clock and level-ups are held still between frames,
// so that every measured frame is a frame of the same fight.
#pragma once
#include "playtest/driver/Driver.h"

#include <vector>

namespace rw {
class GameManager;
}

namespace bench {

class BattleStage {
public:
    static constexpr int kHeroes = 10;

    explicit BattleStage(int enemies);

    playtest::Driver& Driver() { return driver_; }
    rw::GameManager& Game() const;
    // Restores the fight after a frame: the horde refilled, the heroes healed, no popup waiting.
    void KeepFighting();
    // One simulated frame.
    void Frame() { driver_.Step(1); }
    int LiveEnemies() const;
    int Heroes() const;

private:
    void StartRun();
    void HoldTheChapter();
    void RaisePoolLimits();
    void FillSquad();
    void MaxSkills();

    playtest::Driver driver_;
    int enemies_;
    std::vector<int> hordeKinds_;
    size_t nextKind_ = 0;
};

// Milliseconds at the given share (0-1) of sorted frame times.
double Percentile(std::vector<double> samples, double share);

} // namespace bench
